#pragma once
#include <QDateTime>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <array>

namespace archive {

// Which sensor measured which value.
//
// The logger keeps one serial table per channel (one-wire bus); a position
// of that table holds the serial of the sensor that measures the point of
// the same number: the serial runs write serial k to position k for the
// points 1..point count, and a capture walks the positions 1..point count
// the same way. So point p is measured by the sensor at position p, on the
// channel whose table lists a serial there; the channel says which bus it is
// wired to. A point listed on two channels shows both.
inline int PointOfPosition(int position) { return position; }
inline int PositionOfPoint(int point) { return point; }

// A one-wire serial (ROM code), family code first, as the logger sends it.
using Serial = std::array<quint8, 8>;
// Eight FF bytes: the position holds no serial.
bool IsEmptySerial(const Serial& serial);
// "28 FF 4C 1D 93 16 04 7B", as the tool shows and files serials.
QString SerialText(const Serial& serial);
// The text back; false when it is not eight hex bytes separated by single blanks.
bool ParseSerialText(const QString& text, Serial& serial);

// How a serial at a place came to be known.
enum class SerialHow {
    Read,      // read back from the logger's table
    Written,   // written by the tool (echoed: the logger confirmed the write)
    Captured,  // the logger read it from the attached sensor and stored it
};
QString SerialHowWord(SerialHow how);  // "read", "written", "captured"

// A channel's table as a read brought it back: position 1 first.
struct SerialTableRead {
    int station = 0;
    int channel = 0;
    QDateTime at;  // when the request went out (the computer's clock)
    QVector<Serial> serials;
    QString source;
};

// One serial written to one place, and how the logger answered; or one
// the logger captured from the attached sensor and stored there.
struct SerialWriteNote {
    int station = 0;
    int channel = 0;
    int position = 0;
    Serial serial{};
    QDateTime at;
    bool echoed = false;  // the logger confirmed it
    QString source;
    SerialHow how = SerialHow::Written;
};

// One serial at one place, as one event (a table read or a write) saw it.
struct SerialSighting {
    qint64 event = 0;
    qint64 logger = 0;
    int station = 0;
    QDateTime at;          // the computer's time
    qint64 wall = 0;       // its wall-clock reading in seconds, on the scale of record stamps (logger_clock.h)
    int channel = 0;
    int position = 0;
    Serial serial{};
    SerialHow how = SerialHow::Read;
    bool echoed = true;    // false for a write the logger did not confirm
    bool operator==(const SerialSighting&) const = default;
};

// Sightings of a logger (0: all) at a channel and position (0: all), in a
// range of the wall clock (invalid ends are open), oldest first.
struct SerialHistoryQuery {
    qint64 logger = 0;
    int channel = 0;
    int position = 0;
    QDateTime from;
    QDateTime to;
};

// One serial at one place for a stretch of the range: from the first to the
// last sighting of it in a row.
struct SensorSpan {
    int channel = 0;
    int position = 0;
    Serial serial{};
    QDateTime firstSeen;  // wall-clock times (ClockTime)
    QDateTime lastSeen;
    bool readBack = false;  // at least one read or capture saw it, not only a write
    qint64 lastEvent = 0;   // the latest event that saw it (its link in the chain)
    bool empty() const { return IsEmptySerial(serial); }
    bool operator==(const SensorSpan&) const = default;
};

// The sensors of one point during a range (logger clock): per place the
// sightings from the nearest read at or before its start to the nearest read
// at or after its end, and what lies between, as spans.
struct PointSensors {
    int point = 0;
    QVector<SensorSpan> spans;  // by channel, then in time order
    // Reads cover the range: at every place a read at or before its start and
    // one at or after its end, and every serial shown was read back. Otherwise
    // the serials are "unconfirmed".
    bool confirmed = false;
    // More than one serial at a place: the sensor was changed between the
    // last sighting of one span and the first of the next.
    bool changed = false;
    bool operator==(const PointSensors&) const = default;
};

// The sensors in effect for `points` (empty: every point any sighting names)
// during [from, to] (wall-clock seconds), from the sightings of one logger
// in any order. A place whose sightings in the window all show no serial is
// left out.
QVector<PointSensors> SensorsInEffect(QVector<SerialSighting> sightings, qint64 from, qint64 to,
                                      const QVector<int>& points);

}  // namespace archive
