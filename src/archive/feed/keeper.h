#pragma once
#include "last_values.h"

#include "archive/archive.h"
#include "archive/destination.h"

#include "bus/link.h"
#include "sensors/serial_types.h"

#include <QObject>
#include <QSet>
#include <functional>
#include <memory>

namespace archive_feed {

// Keeps what the tool does to the loggers in the records archive: every
// write the link carries (audited with the value last read there), every
// serial table read and serial write of the sensors page (audited and kept
// in the serial history), every decoding's records. The archive is opened at
// the first thing to keep.
// When it cannot be opened or written, the write or read goes on as if it
// were not there, and the problem is logged once. A server archive (with the
// outbox file given) loses nothing so: what it cannot take waits in the
// outbox (destination.h), the operator is told once for the outage, and the
// next entry that reaches the server takes the waiting ones along.
class Keeper : public QObject {
    Q_OBJECT
public:
    // `outboxPath`: the local archive file that keeps a server's outbox
    // (ArchiveChoice::outboxPath); without one, a server that is away costs
    // the entries, as a file that cannot be written does.
    explicit Keeper(QString address, archive::Options options = {}, QString outboxPath = {},
                    QObject* parent = nullptr);
    ~Keeper() override;

    // Who asks, for the entries' source: "window", "logger-tool param set".
    void setSource(const QString& source) { source_ = source; }
    // The command line reads each value before it writes it: a write whose
    // read failed (or was not made) names its old value "unknown".
    void setOldValueReadFirst(bool readFirst);
    // Where problems go; qWarning when not set.
    void setLog(std::function<void(const QString&)> log) { log_ = std::move(log); }
    // Audits every write `link` carries from now on.
    void watch(bus::Link& link);
    // The archive, opened now if it is not yet; nullptr when it cannot be.
    archive::Archive* archive();

    // Merges a decoding's records (audited by the merge itself).
    void merge(const records::RecordSet& set, const QString& command);

signals:
    // After each audit entry or serial event stored: the archive's hash chain grew.
    void kept();

public slots:
    void exchanged(const bus::Exchange& exchange);
    void tableRead(const sensors::SerialTable& table);
    void serialWriteTried(const sensors::SerialWriteTried& tried);

private:
    // Logs a problem the first time one of its kind comes at this archive.
    void tell(const archive::Problem& problem);
    void say(const QString& message);
    // What storing one entry ended with: kept, or told.
    void stored(const archive::Problem& problem);
    void stored(const archive::Destination::Kept& kept);
    // The server and outbox of a server address; null for a file.
    archive::Destination* server();

    QString address_;
    archive::Options options_;
    QString source_ = QStringLiteral("window");
    std::function<void(const QString&)> log_;
    QString outboxPath_;
    std::unique_ptr<archive::Archive> archive_;
    std::unique_ptr<archive::Destination> server_;
    LastValues last_;
    bool readFirst_ = false;
    QSet<QString> told_;
};

}  // namespace archive_feed
