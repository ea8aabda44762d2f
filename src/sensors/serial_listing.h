#pragma once
#include "serial_types.h"

#include "panel/field.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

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
QString SerialText(const SerialBytes& serial);

// The listings are made from what the cores read: a read, capture or search
// that failed lists no data of its reply.

// The table read: the header with the station and channel, the count box as
// typed, then one quoted serial a line, position 1 first.
Listing ListSerialTable(quint8 station, int channel, const QString& countText, const QVector<TableEntry>& entries);

// A capture: "[成功]" in blue for a serial of a recognised family, otherwise
// "[失败]" in red, with the serial, or nothing between the quotes when no
// serial came.
Listing ListCapture(quint8 station, int channel, int position, const std::optional<SerialBytes>& serial);

// A search: the header, then one line a channel, from `first` on.
Listing ListSearch(quint8 station, int first, const QVector<int>& counts);

// An import: the count line, then each serial read in quotes, " [无效]" after
// one whose family code is not 28.
Listing ListImport(int announced, const QStringList& serials);

}  // namespace sensors
