#pragma once
#include "panel/field.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace sensors {

// The text for the observation window and the weight and colour runs over it,
// applied in order.
struct Listing {
    QString text;
    QVector<panel::RichField::Format> formats;
};
// Replaces the window's content with the listing.
void Show(panel::RichField& window, const Listing& listing);

// Eight bytes as "28 FF 4C 60 91 16 04 5A": two upper-case digits each, single blanks.
QString SerialText(const QByteArray& bytes);

// The table read: the listing and the serials that arrived whole, serial 1 first.
struct ReadListing {
    Listing listing;
    QStringList serials;
};
// reply is realigned already; countText is the count box as typed, count the
// number of serials asked. The listing stops inside the first serial that is
// not complete.
ReadListing ListSerialTable(quint8 station, int channel, const QString& countText, int count,
                            const QByteArray& reply);

// A capture: success when the family code (reply byte 3) is 0x26 or 0x28.
// A reply too short to hold the serial lists the bytes it has and fails.
struct CaptureListing {
    Listing listing;
    bool success = false;
};
CaptureListing ListCapture(quint8 station, int channel, int position, const QByteArray& reply);

// A search: one line a channel whose count byte arrived.
Listing ListSearch(quint8 station, int first, int channels, const QByteArray& reply);

// An import: the count line, then each serial read in quotes, " [无效]" after
// one whose family code is not 28.
Listing ListImport(int announced, const QStringList& serials);

}  // namespace sensors
