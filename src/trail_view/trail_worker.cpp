#include "trail_worker.h"

#include "trail_csv_file.h"

#include <memory>

namespace trail_view {

// What lives in the worker's thread: the connection, opened when first needed.
class TrailWorkerInside : public QObject {
public:
    TrailWorkerInside(QString address, archive::Options options)
        : address_(std::move(address)), options_(std::move(options))
    {
    }

    TrailWorker::Entries read(const archive::AuditQuery& query)
    {
        if (!archive_) {
            archive::Opening opening = archive::Archive::open(address_, options_);
            if (!opening.archive)
                return {{}, opening.problem};
            archive_ = std::move(opening.archive);
        }
        TrailWorker::Entries answer = archive_->auditEntries(query);
        if (!answer.ok())
            archive_.reset();  // opened again at the next read: the archive may be back by then
        return answer;
    }

private:
    QString address_;
    archive::Options options_;
    std::unique_ptr<archive::Archive> archive_;
};

TrailWorker::TrailWorker(QString address, archive::Options options, QObject* parent)
    : QObject(parent), inside_(new TrailWorkerInside(std::move(address), std::move(options)))
{
    thread_.setObjectName(QStringLiteral("audit trail"));
    inside_->moveToThread(&thread_);
    // Deleted in its thread, so the connection closes where it was opened.
    connect(&thread_, &QThread::finished, inside_, &QObject::deleteLater);
    thread_.start();
}

TrailWorker::~TrailWorker()
{
    // Behind the work already asked, so that none of it is dropped.
    QMetaObject::invokeMethod(inside_, [thread = &thread_] { thread->quit(); }, Qt::QueuedConnection);
    thread_.wait();
}

void TrailWorker::read(const archive::AuditQuery& query)
{
    const quint64 ticket = ++asked_;
    latest_.store(ticket);
    QMetaObject::invokeMethod(
        inside_,
        [this, inside = inside_, query, ticket] {
            if (latest_.load() != ticket)
                return;  // a later read is waiting behind this one
            Entries answer = inside->read(query);
            QMetaObject::invokeMethod(
                this,
                [this, ticket, answer = std::move(answer)] {
                    if (ticket != asked_)
                        return;
                    answered_ = ticket;
                    emit entriesRead(answer);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void TrailWorker::write(const QString& path, const QVector<archive::AuditEntry>& entries)
{
    ++writes_;
    QMetaObject::invokeMethod(
        inside_,
        [this, path, entries] {
            QString error;
            const bool ok = WriteTrailCsv(path, entries, &error);
            QMetaObject::invokeMethod(
                this,
                [this, path, ok, error, count = int(entries.size())] {
                    --writes_;
                    emit written(path, ok, error, count);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

}  // namespace trail_view
