#include "workbook_biff8.h"

#include <QHash>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Record identifiers.
constexpr quint16 kBof = 0x0809, kEof = 0x000A, kCodepage = 0x0042, kWindow1 = 0x003D,
                  kDateMode = 0x0022, kFont = 0x0031, kFormat = 0x041E, kXf = 0x00E0,
                  kStyle = 0x0293, kBoundSheet = 0x0085, kSst = 0x00FC, kContinue = 0x003C,
                  kExtSst = 0x00FF, kColInfo = 0x007D, kDimensions = 0x0200, kLabelSst = 0x00FD,
                  kNumber = 0x0203, kWindow2 = 0x023E;

constexpr int kMaxRecordData = 8224;
constexpr quint16 kCustomFormat = 164;  // first index free for a workbook's own formats
constexpr quint16 kTextXf = 15;         // the default cell format
constexpr quint16 kNumberXf = 16;       // the cell format with "00.0"
constexpr int kDefaultColumnWidth = 8;  // characters

void Put8(QByteArray& b, quint8 v) { b.append(char(v)); }
void Put16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}
void Put32(QByteArray& b, quint32 v)
{
    Put16(b, quint16(v & 0xFFFF));
    Put16(b, quint16(v >> 16));
}
void PutDouble(QByteArray& b, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    Put32(b, quint32(bits & 0xFFFFFFFFu));
    Put32(b, quint32(bits >> 32));
}

// Text is stored one byte a character when every character allows it.
bool NeedsHighByte(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
}
void PutChars(QByteArray& b, QStringView text, bool highByte)
{
    for (QChar c : text) {
        if (highByte)
            Put16(b, c.unicode());
        else
            Put8(b, quint8(c.unicode()));
    }
}
// A name of up to 255 characters: a one-byte count, the option byte, the characters.
void PutShortString(QByteArray& b, const QString& text)
{
    const bool high = NeedsHighByte(text);
    Put8(b, quint8(text.size()));
    Put8(b, high ? 1 : 0);
    PutChars(b, text, high);
}

class StreamWriter {
public:
    void record(quint16 id, const QByteArray& data)
    {
        Put16(bytes, id);
        Put16(bytes, quint16(data.size()));
        bytes += data;
    }
    int position() const { return int(bytes.size()); }
    QByteArray bytes;
};

QByteArray Bof(quint16 kind)
{
    QByteArray b;
    Put16(b, 0x0600);  // BIFF8
    Put16(b, kind);    // 0x0005 workbook globals, 0x0010 worksheet
    Put16(b, 0x0DBB);  // build
    Put16(b, 0x07CC);  // year
    Put32(b, 0);       // file history
    Put32(b, 0x0006);  // lowest version that can read the file
    return b;
}

QByteArray Font()
{
    QByteArray b;
    Put16(b, 200);     // height in twentieths of a point
    Put16(b, 0);       // no italic, no strike-out
    Put16(b, 0x7FFF);  // automatic colour
    Put16(b, 400);     // normal weight
    Put16(b, 0);       // no super- or subscript
    Put8(b, 0);        // no underline
    Put8(b, 0);        // family
    Put8(b, 0);        // character set
    Put8(b, 0);
    PutShortString(b, QStringLiteral("Arial"));
    return b;
}

QByteArray Format(quint16 index, const QString& code)
{
    QByteArray b;
    Put16(b, index);
    const bool high = NeedsHighByte(code);
    Put16(b, quint16(code.size()));
    Put8(b, high ? 1 : 0);
    PutChars(b, code, high);
    return b;
}

QByteArray Xf(quint16 format, bool style, quint8 usedAttributes)
{
    QByteArray b;
    Put16(b, 0);                          // font 0
    Put16(b, format);
    Put16(b, style ? 0xFFF5 : 0x0001);    // locked; a style has no parent, a cell has style 0
    Put8(b, 0x20);                        // aligned at the bottom
    Put8(b, 0);                           // no rotation
    Put8(b, 0);                           // no indent
    Put8(b, usedAttributes);
    Put32(b, 0);                          // no borders
    Put32(b, 0);                          // no fill
    Put16(b, 0x20C0);                     // automatic pattern colours (64, 65)
    return b;
}

int DisplayWidth(const QString& text)
{
    int width = 0;
    for (QChar c : text)
        width += c.unicode() >= 0x2E80 ? 2 : 1;
    return width;
}

struct SharedStrings {
    QVector<QString> unique;
    QHash<QString, quint32> index;
    quint32 references = 0;

    quint32 add(const QString& text)
    {
        ++references;
        const auto found = index.constFind(text);
        if (found != index.constEnd())
            return *found;
        const quint32 i = quint32(unique.size());
        index.insert(text, i);
        unique.append(text);
        return i;
    }
};

// The shared string table and its CONTINUE records. A string's count and
// option byte stay in one record; its characters may go on in the next,
// which then begins with the option byte again. EXTSST points at every
// bucket's first string.
void WriteSharedStrings(StreamWriter& stream, const SharedStrings& strings)
{
    const int count = int(strings.unique.size());
    const int perBucket = std::max(8, (count + 127) / 128);
    QByteArray buckets;
    Put16(buckets, quint16(perBucket));

    quint16 id = kSst;
    QByteArray data;
    Put32(data, strings.references);
    Put32(data, quint32(count));
    auto flush = [&] {
        stream.record(id, data);
        id = kContinue;
        data.clear();
    };

    for (int i = 0; i < count; ++i) {
        const QString& text = strings.unique[i];
        const bool high = NeedsHighByte(text);
        const int charSize = high ? 2 : 1;
        if (data.size() + 3 + (text.isEmpty() ? 0 : charSize) > kMaxRecordData)
            flush();
        if (i % perBucket == 0) {
            Put32(buckets, quint32(stream.position() + 4 + data.size()));
            Put16(buckets, quint16(4 + data.size()));
            Put16(buckets, 0);
        }
        Put16(data, quint16(text.size()));
        Put8(data, high ? 1 : 0);
        qsizetype done = 0;
        while (done < text.size()) {
            qsizetype room = (kMaxRecordData - data.size()) / charSize;
            qsizetype take = std::min(room, text.size() - done);
            // A character outside the basic plane is two UTF-16 units; keep them together.
            if (take > 1 && take < text.size() - done && text[done + take - 1].isHighSurrogate())
                --take;
            if (take <= 0) {
                flush();
                Put8(data, high ? 1 : 0);
                continue;
            }
            PutChars(data, QStringView(text).mid(done, take), high);
            done += take;
        }
    }
    flush();
    stream.record(kExtSst, buckets);
}

}  // namespace

QByteArray BuildWorkbookStream(const SheetCells& cells, const QString& sheetName)
{
    SharedStrings strings;
    QVector<quint32> stringOf;  // per text cell, in cell order
    QVector<int> columnWidth(kSheetColumns, kDefaultColumnWidth);
    for (const auto& [at, value] : cells) {
        if (const auto* text = std::get_if<QString>(&value)) {
            stringOf.append(strings.add(*text));
            columnWidth[at.second] = std::max(columnWidth[at.second], DisplayWidth(*text) + 1);
        }
    }

    StreamWriter stream;
    stream.record(kBof, Bof(0x0005));
    {
        QByteArray b;
        Put16(b, 1200);  // text is UTF-16
        stream.record(kCodepage, b);
    }
    {
        QByteArray b;
        Put16(b, 0);       // left
        Put16(b, 0);       // top
        Put16(b, 0x4000);  // width
        Put16(b, 0x2000);  // height
        Put16(b, 0x0038);  // scroll bars and sheet tabs shown
        Put16(b, 0);       // active sheet
        Put16(b, 0);       // first tab shown
        Put16(b, 1);       // sheets selected
        Put16(b, 600);     // tab bar width ratio
        stream.record(kWindow1, b);
    }
    {
        QByteArray b;
        Put16(b, 0);  // dates count from 1900
        stream.record(kDateMode, b);
    }
    for (int i = 0; i < 4; ++i)  // readers expect four fonts before any of a workbook's own
        stream.record(kFont, Font());
    stream.record(kFormat, Format(kCustomFormat, QStringLiteral("00.0")));
    // Fifteen style formats and the default cell format come first in every workbook.
    stream.record(kXf, Xf(0, true, 0x00));
    for (int i = 1; i < 15; ++i)
        stream.record(kXf, Xf(0, true, 0xF4));
    stream.record(kXf, Xf(0, false, 0x00));
    stream.record(kXf, Xf(kCustomFormat, false, 0x04));  // number format differs from the style
    {
        QByteArray b;
        Put16(b, 0x8000);  // built-in style on format 0
        Put8(b, 0);        // "Normal"
        Put8(b, 0xFF);
        stream.record(kStyle, b);
    }
    int sheetOffsetAt;
    {
        QByteArray b;
        Put32(b, 0);  // the sheet's position, filled in below
        Put8(b, 0);   // visible
        Put8(b, 0);   // worksheet
        PutShortString(b, sheetName);
        sheetOffsetAt = stream.position() + 4;
        stream.record(kBoundSheet, b);
    }
    WriteSharedStrings(stream, strings);
    stream.record(kEof, {});

    qToLittleEndian(quint32(stream.position()), stream.bytes.data() + sheetOffsetAt);
    stream.record(kBof, Bof(0x0010));
    for (int column = 0; column < kSheetColumns; ++column) {
        if (columnWidth[column] == kDefaultColumnWidth)
            continue;
        QByteArray b;
        Put16(b, quint16(column));
        Put16(b, quint16(column));
        Put16(b, quint16(std::min(columnWidth[column], 255) * 256));
        Put16(b, kTextXf);
        Put16(b, 0);
        Put16(b, 0);
        stream.record(kColInfo, b);
    }
    {
        QByteArray b;
        int firstRow = 0, lastRow = -1, firstColumn = 0, lastColumn = -1;
        if (!cells.empty()) {
            firstRow = cells.begin()->first.first;
            lastRow = cells.rbegin()->first.first;
            firstColumn = kSheetColumns;
            for (const auto& entry : cells) {
                firstColumn = std::min(firstColumn, entry.first.second);
                lastColumn = std::max(lastColumn, entry.first.second);
            }
        }
        Put32(b, quint32(firstRow));
        Put32(b, quint32(lastRow + 1));  // one past the last
        Put16(b, quint16(firstColumn));
        Put16(b, quint16(lastColumn + 1));
        Put16(b, 0);
        stream.record(kDimensions, b);
    }
    int textCell = 0;
    for (const auto& [at, value] : cells) {
        QByteArray b;
        Put16(b, quint16(at.first));
        Put16(b, quint16(at.second));
        if (const auto* number = std::get_if<double>(&value)) {
            Put16(b, kNumberXf);
            PutDouble(b, *number);
            stream.record(kNumber, b);
        } else {
            Put16(b, kTextXf);
            Put32(b, stringOf[textCell++]);
            stream.record(kLabelSst, b);
        }
    }
    {
        QByteArray b;
        Put16(b, 0x06B6);  // grid, headers, zeros, outline symbols; selected and shown
        Put16(b, 0);       // top row
        Put16(b, 0);       // left column
        Put32(b, 64);      // automatic grid colour
        Put16(b, 0);       // page break preview zoom
        Put16(b, 0);       // normal zoom
        Put32(b, 0);
        stream.record(kWindow2, b);
    }
    stream.record(kEof, {});
    return stream.bytes;
}

}  // namespace platform
