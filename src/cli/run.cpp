#include "run.h"

#include "arguments.h"
#include "commands.h"
#include "common_settings.h"
#include "help_text.h"
#include "session.h"
#include "language/translators.h"
#include "platform/system_clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <memory>
#include <cstdio>
#include <unistd.h>

namespace cli {
namespace {

int Refuse(Console& console, const Refusal& refusal)
{
    console.err << "logger-tool: " << refusal.message << '\n';
    console.err.flush();
    return int(refusal.code);
}

int Print(Console& console, const QString& text)
{
    console.out << text;
    console.out.flush();
    return int(ExitCode::Done);
}

}  // namespace

int Run(const QStringList& arguments, Console& console, const QString& defaultProgramFolder)
{
    return Run(arguments, console, platform::ProgramFolder{defaultProgramFolder, platform::FolderSource::BesideExecutable});
}

int Run(const QStringList& arguments, Console& console, const platform::ProgramFolder& defaultFolder)
{
    // The language first, so that even a wrong argument is told in it.
    const language::Asked lang = language::FromArguments(arguments);
    if (QCoreApplication* app = QCoreApplication::instance()) {
        const QString missing = language::InstallCommandLineTranslators(*app, lang.language.value_or(language::Language::English));
        if (!missing.isEmpty())
            console.err << "logger-tool: " << missing << '\n';
    }
    if (!lang.problem.isEmpty())
        return Refuse(console, UsageError(lang.problem));
    const Checked<Invocation> parsed = ParseArguments(arguments);
    if (!parsed)
        return Refuse(console, parsed.refusal());
    const Invocation& inv = *parsed;
    platform::ProgramFolder folder = defaultFolder;
    if (inv.has(QStringLiteral("program-folder")))
        folder = platform::ChooseProgramFolder({inv.value(QStringLiteral("program-folder")), {}, {}, {}});
    if (inv.version)
        return Print(console, VersionText());
    if (inv.help) {
        if (inv.command)
            return Print(console, CommandHelp(*inv.command));
        if (!inv.group.isEmpty())
            return Print(console, GroupHelp(inv.group));
        return Print(console, ToolHelp(folder));
    }
    if (!inv.group.isEmpty())
        return Refuse(console, UsageError(QCoreApplication::translate("cli", "%1 needs a subcommand; logger-tool %1 --help lists them")
                                              .arg(inv.group)));
    if (!inv.command)
        return Refuse(console, UsageError(QCoreApplication::translate("cli", "no command given; logger-tool --help lists the commands")));

    QStringList folderWarnings;
    if (folder.source != platform::FolderSource::Option) {  // --program-folder is checked with the other options
        const QString problem = platform::PrepareProgramFolder(folder, QCoreApplication::applicationDirPath());
        if (!problem.isEmpty() && folder.source == platform::FolderSource::Environment)
            return Refuse(console, UsageError(problem));
        if (!problem.isEmpty())
            folderWarnings << problem;
    }
    const Checked<CommonSettings> resolved = ResolveCommon(inv, folder.path);
    if (!resolved)
        return Refuse(console, resolved.refusal());
    CommonSettings settings = *resolved;
    settings.warnings = folderWarnings + settings.warnings;
    platform::SystemClock clock;
    const Checked<Job> job = PrepareJob(inv, settings, clock.localNow());
    if (!job)
        return Refuse(console, job.refusal());
    if (!settings.quiet)
        for (const QString& warning : settings.warnings)
            console.err << "logger-tool: " << warning << '\n';
    console.err.flush();

    Session session(console, settings, clock);
    session.source = QStringLiteral("logger-tool ") + arguments.join(u' ');
    return int((*job)(session));
}

namespace {

QtMessageHandler g_qtMessages = nullptr;

void DropRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_qtMessages)
        g_qtMessages(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The PDF report lays out its text with the fonts of a GUI application; it
// draws on no screen, so the offscreen platform serves it without a display.
// Every other command runs on the core application.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Checked<Invocation> inv = ParseArguments(arguments);
    if (inv && inv->command && inv->command->id == CommandId::Report && !inv->help) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // A service or a cron job has no runtime folder of its own; Qt then
        // takes one in /tmp and says so on stderr, which only clutters the log.
        g_qtMessages = qInstallMessageHandler(DropRuntimeFolderNote);
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

int Main(int argc, char** argv)
{
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("logger-tool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LOGGER_VERSION));
    // Standard output as a device of its own: a file named "-" goes there as
    // bytes, after the text, and a write that fails is seen.
    QFile standardOutput;
    standardOutput.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    Console console{out, err, ::isatty(STDERR_FILENO) == 1};
    return Run(QCoreApplication::arguments().mid(1), console, platform::ChooseProgramFolder(platform::ProcessClues()));
}

}  // namespace cli
