/*
 * Builds the operator's sentences about archive problems. Reason supplies the cause in words and
 * WithDetail adds the database's text, while the public functions differ in what they say was not
 * done or was queued. NoticeText picks among them from the notice's fields; ArchiveRefusalText is
 * apart from that choice and serves direct requests.
 */
#include "archive_sentences.h"

#include <QCoreApplication>
#include <QDir>

namespace analysis_page {

namespace {

QString Reason(archive::Problem::Kind kind)
{
    using Kind = archive::Problem::Kind;
    // There is no default branch, so a compiler can warn when a new kind has no sentence here.
    // None falls through to the empty string below.
    switch (kind) {
    case Kind::None: break;
    case Kind::CannotOpen: return QCoreApplication::translate("analysis_page", "无法打开或创建");
    case Kind::ReadOnly: return QCoreApplication::translate("analysis_page", "存档或其文件夹只读，无法写入");
    case Kind::Full: return QCoreApplication::translate("analysis_page", "磁盘已满，无法写入");
    case Kind::Locked: return QCoreApplication::translate("analysis_page", "另一个程序正在使用，存档被锁定");
    case Kind::Unreadable: return QCoreApplication::translate("analysis_page", "不是可读的存档，也无法改名保留");
    case Kind::Newer: return QCoreApplication::translate("analysis_page", "由更新版本的程序建立，保持原样未改动");
    case Kind::BadInput: return QCoreApplication::translate("analysis_page", "不接受所给的数据");
    case Kind::Unsupported: return QCoreApplication::translate("analysis_page", "此版本无法访问这种地址");
    case Kind::Unreachable: return QCoreApplication::translate("analysis_page", "所在的服务器无法连接或拒绝了连接");
    case Kind::Failed: return QCoreApplication::translate("analysis_page", "数据库出错");
    }
    return {};
}

// The database's own words on a line of their own.
QString WithDetail(QString text, const archive::Problem& problem)
{
    // The detail is appended after the sentence's own placeholders are filled, so a percent sign
    // with a digit in the database's text is not taken for one of them.
    if (!problem.detail.isEmpty())
        text += QCoreApplication::translate("analysis_page", "\n（%1）").arg(problem.detail);
    return text;
}

}  // namespace

QString ArchiveProblemText(const archive::Problem& problem, const QString& setAside)
{
    if (problem.ok())
        return {};
    const QString path = QDir::toNativeSeparators(problem.path);
    // This case has to come first: the general reason for Unreadable says that renaming failed as
    // well, which would be untrue once the file was set aside. A setAside given with another kind
    // is ignored.
    if (problem.kind == archive::Problem::Kind::Unreadable && !setAside.isEmpty())
        return WithDetail(QCoreApplication::translate("analysis_page", "记录存档 %1 不是可读的存档，已改名保留为 %2，并新建了一个存档。")
                              .arg(path, QDir::toNativeSeparators(setAside)),
                          problem);
    return WithDetail(QCoreApplication::translate("analysis_page", "记录存档 %1 %2。记录未存入存档；下载、处理数据、记录文件和导出照常进行。")
                          .arg(path, Reason(problem.kind)),
                      problem);
}

QString ArchiveQueuedText(const archive::Problem& problem, const QString& outbox, int waiting)
{
    // Expects a real problem, since there is no early return for ok() and None would leave the
    // reason blank. The count is passed as text so that all four values go in with one arg call;
    // chained calls could replace a placeholder-like part of a path.
    return WithDetail(QCoreApplication::translate("analysis_page", "记录存档 %1 %2。这次下载的记录已存入本机 %3 的待发送区（共 %4 次下载），"
                                     "下次合并或执行 logger-tool archive sync 时发送到服务器；下载、处理数据、记录文件和导出照常进行。")
                          .arg(QDir::toNativeSeparators(problem.path), Reason(problem.kind),
                               QDir::toNativeSeparators(outbox), QString::number(waiting)),
                      problem);
}

QString ArchiveRefusalText(const archive::Problem& problem, const QString& notDone)
{
    if (problem.ok())
        return {};
    // The caller's phrase opens the sentence, so notDone must read as a complete statement without
    // closing punctuation.
    return WithDetail(QCoreApplication::translate("analysis_page", "%1：记录存档 %2 %3。")
                          .arg(notDone, QDir::toNativeSeparators(problem.path), Reason(problem.kind)),
                      problem);
}

QString AuditProblemText(const archive::Problem& problem)
{
    if (problem.ok())
        return {};
    return WithDetail(QCoreApplication::translate("analysis_page", "记录存档 %1 %2。审计记录未存入存档；对记录仪的写入和读取照常进行。")
                          .arg(QDir::toNativeSeparators(problem.path), Reason(problem.kind)),
                      problem);
}

QString AuditQueuedText(const archive::Problem& problem, const QString& outbox, int waiting)
{
    // Same layout as the queued download sentence, but the count is of audit entries, and one more
    // occasion for sending is named: the next audit entry that reaches the server.
    return WithDetail(QCoreApplication::translate("analysis_page", "记录存档 %1 %2。审计记录已存入本机 %3 的待发送区（共 %4 条），"
                                     "下次合并、执行 logger-tool archive sync 或下一条审计记录送达服务器时发送；"
                                     "对记录仪的写入和读取照常进行。")
                          .arg(QDir::toNativeSeparators(problem.path), Reason(problem.kind),
                               QDir::toNativeSeparators(outbox), QString::number(waiting)),
                      problem);
}

QString NoticeText(const archive::Notice& notice)
{
    // Tested before the subject and the queue, so a renamed file is reported as such even when the
    // notice is about the audit trail or something was queued.
    if (!notice.setAside.isEmpty())
        return ArchiveProblemText(notice.problem, notice.setAside);
    // For either subject, queued decides between saying that the data waits in the outbox and
    // saying that it was not stored.
    if (notice.about == archive::Notice::About::Trail)
        return notice.queued ? AuditQueuedText(notice.problem, notice.outbox, notice.waiting)
                             : AuditProblemText(notice.problem);
    return notice.queued ? ArchiveQueuedText(notice.problem, notice.outbox, notice.waiting)
                         : ArchiveProblemText(notice.problem);
}

}  // namespace analysis_page
