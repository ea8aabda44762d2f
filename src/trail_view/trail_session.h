#pragma once
#include "trail_filter.h"
#include "trail_rows.h"
#include "trail_worker.h"

#include "archive/archive.h"

#include <QObject>
#include <QString>
#include <QVector>
#include <optional>

namespace trail_view {

// The view of the audit trail without its window: the loggers to pick from,
// the filter the operator applied, the entries it gave (read in the
// background, trail_worker.h), what the status line says, and the CSV of
// exactly the entries shown. It only reads: nothing here adds, changes or
// removes an entry.
class TrailSession : public QObject {
    Q_OBJECT
public:
    // The archive at `address`, read through a connection of the session's own.
    TrailSession(QString address, archive::Options options, QObject* parent = nullptr);

    // The loggers the filter offers, from the window's archive (none when it
    // could not be opened: `whyNone` says why).
    void loadLoggers(archive::Archive* store, const archive::Problem& whyNone = {});
    const QVector<archive::Logger>& loggers() const { return loggers_; }

    // Checks the filter and reads its entries. A filter that is refused reads
    // nothing, empties the table and says why; answers whether a read started.
    bool apply(const TrailFilter& filter);
    // The filter last applied, read again (new entries may have come).
    bool refresh();

    TrailTableModel& model() { return model_; }
    const QVector<archive::AuditEntry>& entries() const { return model_.entries(); }
    // The filter whose entries the table holds; none while a read is under
    // way, after a refusal or a failed read.
    const std::optional<TrailFilter>& shown() const { return shown_; }
    bool reading() const { return worker_.reading(); }
    bool exporting() const { return worker_.writing(); }
    const QString& status() const { return status_; }

    // Writes the entries shown as CSV (writers::AuditCsv), the file replaced
    // only once complete. Refused, and said, while nothing is shown.
    bool exportCsv(const QString& path);

signals:
    void statusChanged(const QString& status);
    void shownChanged();  // the table's entries, or the lack of them, changed
    void exported(const QString& path, bool ok);

private:
    void setStatus(const QString& status);
    void entriesRead(const TrailWorker::Entries& answer);
    void written(const QString& path, bool ok, const QString& error, int entries);

    TrailWorker worker_;
    TrailTableModel model_;
    QVector<archive::Logger> loggers_;
    std::optional<TrailFilter> applied_;  // the last filter accepted
    std::optional<TrailFilter> shown_;
    QString status_;
};

}  // namespace trail_view
