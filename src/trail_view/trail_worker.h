#pragma once
#include "archive/archive.h"

#include <QObject>
#include <QThread>
#include <QVector>
#include <atomic>

namespace trail_view {

class TrailWorkerInside;

// The audit trail read and its CSV written off the event loop, so that a
// long trail does not stop the window. A connection serves only the thread
// that opened it, so the worker has a thread and a connection of its own:
// opened at its first read, closed with the worker. Work is done in the
// order it was asked.
class TrailWorker : public QObject {
    Q_OBJECT
public:
    using Entries = archive::Answer<QVector<archive::AuditEntry>>;

    TrailWorker(QString address, archive::Options options, QObject* parent = nullptr);
    // Waits for the work asked before, then closes the connection.
    ~TrailWorker() override;

    // Reads the entries of `query`. Only the latest read is answered: one
    // overtaken by a later read before its answer came is dropped.
    void read(const archive::AuditQuery& query);
    // Writes `entries` to `path` as CSV (trail_csv_file.h).
    void write(const QString& path, const QVector<archive::AuditEntry>& entries);

    bool reading() const { return answered_ != asked_; }
    bool writing() const { return writes_ > 0; }

signals:
    void entriesRead(const trail_view::TrailWorker::Entries& entries);
    void written(const QString& path, bool ok, const QString& error, int entries);

private:
    QThread thread_;
    TrailWorkerInside* inside_;  // lives in thread_
    quint64 asked_ = 0;          // the latest read asked
    quint64 answered_ = 0;       // the latest read answered
    std::atomic<quint64> latest_{0};  // asked_, for the thread to skip overtaken reads
    int writes_ = 0;
};

}  // namespace trail_view
