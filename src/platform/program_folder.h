#pragma once
#include <QString>

namespace platform {

// Where the tool keeps its settings, text files, workbooks and archive.
//
// A folder named by the operator wins: --program-folder, else the
// environment's LOGGER_PROGRAM_FOLDER (the service sets it to its state
// folder). Otherwise the executable's own folder, as scripts/install lays it
// out, when the user may write there and it is not the bin folder of an
// installation (one with share/logger-tool beside it, as the package makes
// it); else the user's folder, $XDG_DATA_HOME/logger-tool
// (~/.local/share/logger-tool).
enum class FolderSource { Option, Environment, BesideExecutable, User };

struct ProgramFolder {
    QString path;
    FolderSource source = FolderSource::BesideExecutable;
};

struct FolderClues {
    QString option;            // --program-folder; empty: not given
    QString environment;       // LOGGER_PROGRAM_FOLDER; empty: not set
    QString executableFolder;  // the folder the running program lives in
    QString userDataFolder;    // $XDG_DATA_HOME, else ~/.local/share
};

inline constexpr char kProgramFolderVariable[] = "LOGGER_PROGRAM_FOLDER";
inline constexpr char kFolderName[] = "logger-tool";

// The clues of this process (the environment, the executable, the home folder).
FolderClues ProcessClues(const QString& option = {});
ProgramFolder ChooseProgramFolder(const FolderClues& clues);

// The installation's shared files (share/logger-tool beside bin), where the
// executable is installed so; empty otherwise.
QString InstalledDataFolder(const QString& executableFolder);

// How the folder was chosen, for --help: "the executable's folder", ...
QString FolderSourceText(FolderSource source);

// The user's folder is made at its first use, with the folders the tool
// writes into and copies of the installation's default settings files (an
// existing folder is left as it is). The reason when it could not be made,
// else an empty text.
QString PrepareProgramFolder(const ProgramFolder& folder, const QString& executableFolder);

}  // namespace platform
