#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace sensors {

// The serial list file: a count line, then one quoted serial text a line;
// GBK text, CR LF line ends.
QByteArray SerialListFile(const QStringList& serials);

// What an import read from a serial list file.
struct SerialList {
    static constexpr int kMostSerials = 128;
    std::optional<int> announced;  // the count field, when it is a whole number 0..32767
    QStringList serials;           // serial 1 first, as far as the file went (at most 128)
    // Every announced serial was there and there were at most 128.
    bool complete() const { return announced && serials.size() == *announced; }
};
// Reads fields, not lines: blanks before a field are skipped; a quoted field
// ends at the next quote and the rest up to the next comma or line break is
// passed over; an unquoted one ends at the next comma or line break.
SerialList ParseSerialList(const QByteArray& bytes);

// The pieces of a serial text split at every single blank (two blanks in a
// row give an empty piece).
QStringList SerialPieces(const QString& serial);
// Valid when the family code, the first piece, is exactly "28".
bool IsValidSerial(const QString& serial);

}  // namespace sensors
