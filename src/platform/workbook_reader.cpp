/*
 * Reads the first sheet of a workbook by running a separate program and parsing what it prints.
 * ReadFirstSheet() starts the reader, feeds its output to a SheetListingParser as it arrives, and
 * kills the process if the output is broken or the time limit passes. Cells are returned only
 * after a complete listing and a normal exit with code 0; otherwise the result is empty and the
 * reason goes to the caller's error text, if one was given.
 */
#include "workbook_reader.h"

#include "sheet_listing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace platform {
namespace {

// After a kill the reader is gone at once; this only bounds a reader the
// system cannot stop.
constexpr int kEndAfterKillMs = 5000;

}  // namespace

WorkbookReader DefaultWorkbookReader()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    // An installed tool keeps its reader with the programs only it runs
    // (bin/../libexec/logger-tool), not among the user's commands.
    const QString installed =
        QDir::cleanPath(folder.filePath(QStringLiteral("../libexec/logger-tool/") + QLatin1String(kWorkbookReaderName)));
    // The reader beside the running program comes first; the installed one is used only when it is
    // executable and the one beside is not.
    if (!QFileInfo(folder.filePath(QLatin1String(kWorkbookReaderName))).isExecutable() &&
        QFileInfo(installed).isExecutable())
        return {installed};
    return DefaultWorkbookReader(folder.path());
}

WorkbookReader DefaultWorkbookReader(const QString& programFolder)
{
    const QString beside = QDir(programFolder).filePath(QLatin1String(kWorkbookReaderName));
#ifdef LOGGER_BUILT_WORKBOOK_READER
    if (!QFileInfo(beside).isExecutable())
        return {QStringLiteral(LOGGER_BUILT_WORKBOOK_READER)};
#endif
    return {beside};
}

std::optional<SheetCells> ReadFirstSheet(const QString& path, QString* error)
{
    return ReadFirstSheet(DefaultWorkbookReader(), path, error);
}

std::optional<SheetCells> ReadFirstSheet(const WorkbookReader& reader, const QString& path, QString* error)
{
    const auto unreadable = [&](const QString& why) -> std::optional<SheetCells> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // One deadline covers both starting and reading, so a slow start leaves less time for the
    // listing.
    const QDeadlineTimer deadline(reader.limit);
    QProcess helper;
    // The path is the program's one argument as it stands; no shell sees it.
    helper.setProgram(reader.program);
    helper.setArguments({path});
    helper.setStandardInputFile(QProcess::nullDevice());
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.start(QIODevice::ReadOnly);
    if (!helper.waitForStarted(int(deadline.remainingTime())))
        return unreadable(QCoreApplication::translate("platform", "无法读取工作簿 %1（无法启动读取）").arg(path));

    SheetListingParser listing;
    bool late = false;
    for (;;) {
        // The state is taken before the output is read, so the pass that finds the reader ended
        // still feeds its last bytes. A complete sheet does not end the loop, since later bytes or
        // a bad exit code can still spoil it.
        const bool ended = helper.state() == QProcess::NotRunning;
        if (listing.feed(helper.readAllStandardOutput()) == SheetListingParser::State::Broken || ended)
            break;
        if (deadline.hasExpired()) {
            late = true;
            break;
        }
        helper.waitForReadyRead(int(deadline.remainingTime()));  // output, the reader's end or the limit
    }
    if (helper.state() != QProcess::NotRunning) {
        helper.kill();
        helper.waitForFinished(kEndAfterKillMs);
    }

    // Late and broken are tested before the exit status, because the kill above can make both look
    // like a crash.
    if (late)
        return unreadable(QCoreApplication::translate("platform", "工作簿 %1 的内容无法读取（读取超过 %2 毫秒未完成）")
                              .arg(path, QString::number(qlonglong(reader.limit.count()))));
    if (listing.state() == SheetListingParser::State::Broken)
        return unreadable(QCoreApplication::translate("platform", "工作簿 %1 的内容无法读取（读取程序的回答无法识别）").arg(path));
    // A reader can also exit normally with its listing cut short, which leaves the parser in
    // Reading.
    if (helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0 ||
        listing.state() == SheetListingParser::State::Reading)
        return unreadable(QCoreApplication::translate("platform", "工作簿 %1 的内容无法读取（读取时出错终止）").arg(path));
    if (listing.state() == SheetListingParser::State::Refused)
        return unreadable(QCoreApplication::translate("platform", "无法读取工作簿 %1（错误 %2）").arg(path, QString::number(listing.refusal())));
    if (error)
        error->clear();
    return listing.takeCells();
}

}  // namespace platform
