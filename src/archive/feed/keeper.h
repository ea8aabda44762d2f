#pragma once
#include "last_values.h"

#include "archive/archive.h"
#include "archive/destination.h"

#include "bus/link.h"
#include "sensors/serial_types.h"

#include <QObject>
#include <functional>

namespace archive_feed {

// Keeps what the tool does to the loggers in the records archive: every
// write the link carries (audited with the value last read there), every
// serial table read and serial write of the sensors page (audited and kept
// in the serial history). Into the destination the tool keeps its records
// in (archive/destination.h), which opens the archive at the first thing to
// keep. When it cannot be opened or written, the write or read goes on as
// if it were not there, and the operator hears what the destination says
// they are to hear, once; a server archive that is away loses nothing: what
// it cannot take waits in the outbox.
class Keeper : public QObject {
    Q_OBJECT
public:
    using Tell = std::function<void(const archive::Notice&)>;

    // `into` outlives the keeper.
    explicit Keeper(archive::Destination& into, QObject* parent = nullptr);
    ~Keeper() override;

    // Who asks, for the entries' source: "window", "logger-tool param set".
    void setSource(const QString& source) { source_ = source; }
    // The command line reads each value before it writes it: a write whose
    // read failed (or was not made) names its old value "unknown".
    void setOldValueReadFirst(bool readFirst);
    // Where the notices go; qWarning of their message when not set.
    void setTell(Tell tell) { tell_ = std::move(tell); }
    // Audits every write `link` carries from now on.
    void watch(bus::Link& link);

signals:
    // After each audit entry or serial event stored: the archive's hash chain grew.
    void kept();

public slots:
    void exchanged(const bus::Exchange& exchange);
    void tableRead(const sensors::SerialTable& table);
    void serialWriteTried(const sensors::SerialWriteTried& tried);

private:
    // What storing one entry ended with: kept, or told.
    void stored(const archive::Destination::Kept& kept);

    archive::Destination& into_;
    QString source_ = QStringLiteral("window");
    Tell tell_;
    LastValues last_;
    bool readFirst_ = false;
};

}  // namespace archive_feed
