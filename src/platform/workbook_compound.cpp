/*
 * Wraps a byte stream in a compound file, working out the whole layout before writing any of it.
 * Sectors are numbered from 0 after the header and follow in a fixed order: stream, directory,
 * allocation table, table extension. The numbers stored in the header, the directory and the table
 * hold only while the parts are appended in that same order.
 */
#include "workbook_compound.h"

#include <QString>
#include <QVector>
#include <QtEndian>

namespace platform {
namespace {

constexpr int kSector = 512;
constexpr int kEntriesPerSector = kSector / 4;
// The list starts at byte 76 of the header: (512 - 76) / 4 = 109 entries.
constexpr int kFatInHeader = 109;              // allocation sectors listed in the header
constexpr int kMiniStreamCutoff = 4096;
constexpr quint32 kFree = 0xFFFFFFFF, kEndOfChain = 0xFFFFFFFE, kFatSector = 0xFFFFFFFD,
                  kDifatSector = 0xFFFFFFFC, kNoStream = 0xFFFFFFFF;

void Put16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void Put32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// One 128-byte directory entry.
QByteArray DirectoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    // The name field ends at byte 64, so a name may have at most 31 characters plus the zero.
    for (int i = 0; i < name.size(); ++i)
        Put16(e, i * 2, name[i].unicode());
    Put16(e, 64, quint16((name.size() + 1) * 2));  // bytes, with the terminating zero
    e[66] = char(type);
    e[67] = 1;                                      // black in the red-black tree
    Put32(e, 68, kNoStream);                        // left sibling
    Put32(e, 72, kNoStream);                        // right sibling
    Put32(e, 76, child);
    Put32(e, 116, start);
    Put32(e, 120, size);
    return e;
}

QByteArray UnusedEntry()
{
    QByteArray e(128, '\0');
    Put32(e, 68, kNoStream);
    Put32(e, 72, kNoStream);
    Put32(e, 76, kNoStream);
    return e;
}

}  // namespace

QByteArray BuildCompoundFile(QByteArray stream)
{
    if (stream.size() < kMiniStreamCutoff)
        stream.append(QByteArray(kMiniStreamCutoff - stream.size(), '\0'));
    // The size is taken before the padding to whole sectors: 5000 bytes are recorded as 5000 but
    // fill 10 sectors, 5120 bytes.
    const quint32 streamSize = quint32(stream.size());
    const int streamSectors = int((stream.size() + kSector - 1) / kSector);
    stream.append(QByteArray(streamSectors * kSector - stream.size(), '\0'));

    // Sectors: the stream, one directory sector, the allocation table, its extension.
    int fatSectors = 1, difatSectors = 0;
    // The table must also describe its own sectors and the extension, so its size is found by
    // trying upward. 126 stream sectors plus directory and table make 128 entries and fit one
    // table sector; 127 need two.
    for (;;) {
        // An extension sector lists 127 table sectors and keeps its last entry as a link, so 110
        // table sectors need one and 237 need two.
        difatSectors = fatSectors > kFatInHeader ? (fatSectors - kFatInHeader + 126) / 127 : 0;
        const int total = streamSectors + 1 + fatSectors + difatSectors;
        if (fatSectors * kEntriesPerSector >= total)
            break;
        ++fatSectors;
    }
    const int directorySector = streamSectors;
    const int firstFat = directorySector + 1;
    const int firstDifat = firstFat + fatSectors;

    QVector<quint32> fat(fatSectors * kEntriesPerSector, kFree);
    for (int s = 0; s < streamSectors; ++s)
        fat[s] = s + 1 < streamSectors ? quint32(s + 1) : kEndOfChain;
    fat[directorySector] = kEndOfChain;
    for (int s = 0; s < fatSectors; ++s)
        fat[firstFat + s] = kFatSector;
    for (int s = 0; s < difatSectors; ++s)
        fat[firstDifat + s] = kDifatSector;

    QByteArray header(kSector, '\0');
    const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    header.replace(0, 8, QByteArray(signature, 8));
    Put16(header, 24, 0x003E);  // minor version
    Put16(header, 26, 0x0003);  // major version 3
    Put16(header, 28, 0xFFFE);  // little-endian
    Put16(header, 30, 9);       // 512-byte sectors
    Put16(header, 32, 6);       // 64-byte mini sectors
    Put32(header, 44, quint32(fatSectors));
    Put32(header, 48, quint32(directorySector));
    Put32(header, 56, kMiniStreamCutoff);
    Put32(header, 60, kEndOfChain);  // no mini allocation table
    Put32(header, 64, 0);
    Put32(header, 68, difatSectors ? quint32(firstDifat) : kEndOfChain);
    Put32(header, 72, quint32(difatSectors));
    for (int i = 0; i < kFatInHeader; ++i)
        Put32(header, 76 + i * 4, i < fatSectors ? quint32(firstFat + i) : kFree);

    QByteArray file = header;
    file += stream;
    // Child 1 is the index of the "Workbook" entry that follows, whose stream starts in sector 0.
    // Four entries of 128 bytes fill the one directory sector exactly.
    file += DirectoryEntry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    file += DirectoryEntry(QStringLiteral("Workbook"), 2, kNoStream, 0, streamSize);
    file += UnusedEntry();
    file += UnusedEntry();
    QByteArray table(fatSectors * kSector, '\0');
    for (int i = 0; i < fat.size(); ++i)
        Put32(table, i * 4, fat[i]);
    file += table;
    for (int d = 0; d < difatSectors; ++d) {
        QByteArray sector(kSector, '\0');
        for (int i = 0; i < 127; ++i) {
            // Carries on where the header's list stops: the first slot of the first extension
            // sector is table sector 109, counted from 0.
            const int listed = kFatInHeader + d * 127 + i;
            Put32(sector, i * 4, listed < fatSectors ? quint32(firstFat + listed) : kFree);
        }
        Put32(sector, 508, d + 1 < difatSectors ? quint32(firstDifat + d + 1) : kEndOfChain);
        file += sector;
    }
    return file;
}

}  // namespace platform
