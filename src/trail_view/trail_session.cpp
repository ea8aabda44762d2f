/*
 * Carries the audit trail from a filter to the table and on to a file. apply() has the filter
 * checked against loggers_ and gives its query to the worker, whose answer entriesRead() puts into
 * the model; exportCsv() sends the model's entries to the same worker, and written() reports the
 * end. applied_ is the filter last accepted, while shown_ is filled only once a read has
 * succeeded. Load the loggers before applying a filter, as the check is given that list.
 */
#include "trail_session.h"

#include "analysis_page/archive_sentences.h"

#include <QCoreApplication>
#include <QDir>

namespace trail_view {

TrailSession::TrailSession(QString address, archive::Options options, QObject* parent)
    : QObject(parent), worker_(std::move(address), std::move(options))
{
    // The worker emits both signals in the thread it lives in, after queueing the result back from
    // its background thread, so these handlers touch the model without a lock.
    connect(&worker_, &TrailWorker::entriesRead, this, &TrailSession::entriesRead);
    connect(&worker_, &TrailWorker::written, this, &TrailSession::written);
}

void TrailSession::loadLoggers(archive::Archive* store, const archive::Problem& whyNone)
{
    // Emptied first, so that a failure below leaves no loggers of an earlier load on offer.
    loggers_.clear();
    if (!store) {
        setStatus(analysis_page::ArchiveRefusalText(whyNone, QCoreApplication::translate("trail_view", "审计记录未能读出")));
        return;
    }
    const archive::Answer<QVector<archive::Logger>> known = store->loggers();
    if (!known.ok()) {
        setStatus(analysis_page::ArchiveRefusalText(known.problem, QCoreApplication::translate("trail_view", "记录仪未能读出")));
        return;
    }
    loggers_ = known.value;
}

bool TrailSession::apply(const TrailFilter& filter)
{
    const FilterCheck check = QueryOf(filter, loggers_);
    if (!check.query) {
        // `filter` may be applied_ itself, as refresh() passes it, so it must not be read after
        // this reset. With applied_ gone, refresh() answers false until a filter is accepted.
        applied_.reset();
        shown_.reset();
        model_.setEntries({});
        setStatus(check.problem);
        emit shownChanged();
        return false;
    }
    applied_ = filter;
    // The old rows stay in the model until the answer comes, but shown_ goes now: exportCsv() then
    // refuses rows that may not match the new filter.
    if (shown_) {
        shown_.reset();
        emit shownChanged();
    }
    setStatus(QCoreApplication::translate("trail_view", "正在读取审计记录…"));
    worker_.read(*check.query);
    return true;
}

bool TrailSession::refresh() { return applied_ && apply(*applied_); }

void TrailSession::entriesRead(const TrailWorker::Entries& answer)
{
    // A failed read keeps applied_, so refresh() can try the same filter again.
    if (!answer.ok()) {
        model_.setEntries({});
        shown_.reset();
        setStatus(analysis_page::ArchiveRefusalText(answer.problem, QCoreApplication::translate("trail_view", "审计记录未能读出")));
        emit shownChanged();
        return;
    }
    model_.setEntries(answer.value);
    shown_ = applied_;
    setStatus(answer.value.isEmpty() ? QCoreApplication::translate("trail_view", "没有符合条件的审计记录。")
                                     : QCoreApplication::translate("trail_view", "共 %1 条审计记录。").arg(answer.value.size()));
    emit shownChanged();
}

bool TrailSession::exportCsv(const QString& path)
{
    if (!shown_) {
        setStatus(reading() ? QCoreApplication::translate("trail_view", "审计记录正在读取，读完后再导出。")
                            : QCoreApplication::translate("trail_view", "没有按当前条件读出的审计记录，未导出。"));
        return false;
    }
    setStatus(QCoreApplication::translate("trail_view", "正在导出 %1 …").arg(QDir::toNativeSeparators(path)));
    // The worker's task keeps its own copy of the entries, so a filter applied meanwhile does not
    // change the file.
    worker_.write(path, model_.entries());
    return true;
}

void TrailSession::written(const QString& path, bool ok, const QString& error, int entries)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    setStatus(ok ? QCoreApplication::translate("trail_view", "已导出 %1 条审计记录到 %2。").arg(entries).arg(shownPath)
                 : QCoreApplication::translate("trail_view", "%1 未能导出：%2").arg(shownPath, error));
    emit exported(path, ok);
}

void TrailSession::setStatus(const QString& status)
{
    status_ = status;
    emit statusChanged(status_);
}

}  // namespace trail_view
