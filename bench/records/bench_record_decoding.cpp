// Prints how long the record decoding takes for the raw text of 41 to 328
// blocks of 200 bytes (328 is the whole record memory), with records of 2 and
// of 64 points: finding the records in the text (what a download and an
// edited record box both go through) and decoding them into the lines of
// txtHaveDone, and how the time grows with the size.
#include "record_memory.h"

#include "decoding/record_decoding.h"
#include "records/record_text.h"
#include "bus/hex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

// The raw text a block loop builds from the simulated logger's memory.
QString RawText(int points, int blocks)
{
    QByteArray memory;
    for (int r = 0; memory.size() < blocks * 200; ++r)
        memory += sim::RecordMemory::RecordBytes(r, points);
    QString raw;
    for (int k = 0; k < blocks; ++k)
        raw += bus::ShowHex(memory.mid(k * 200, 200));
    return raw;
}

// The records found in the text, then the decoding and the lines of
// txtHaveDone; the best of a few runs, in ms each.
struct Times {
    double find = 1e9;
    double decode = 1e9;
};
Times DecodeMs(const QString& raw, int points, qsizetype* records)
{
    Times best;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const records::FoundRecords found = records::FindRecords(raw, 2, points);
        best.find = std::min(best.find, timer.nsecsElapsed() / 1e6);
        timer.start();
        QString shown;
        const decoding::Decoding decoding = decoding::Decode(
            found, QStringLiteral("0"), {}, [&](const records::Record& r) { shown += decoding::DecodedLine(r); });
        best.decode = std::min(best.decode, timer.nsecsElapsed() / 1e6);
        *records = decoding.set.records.size();
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "points  blocks  records     find ms   decode ms   x time for x2 size\n";
    for (int points : {2, 64}) {
        double previous = 0;
        for (int blocks : {41, 82, 164, 328}) {
            const QString raw = RawText(points, blocks);
            qsizetype records = 0;
            const Times times = DecodeMs(raw, points, &records);
            const double ms = times.find + times.decode;
            out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                       .arg(points, 6)
                       .arg(blocks, 6)
                       .arg(records, 7)
                       .arg(times.find, 10, 'f', 2)
                       .arg(times.decode, 10, 'f', 2)
                       .arg(previous > 0 ? QString::number(ms / previous, 'f', 2) : QStringLiteral("-"), 8);
            previous = ms;
        }
    }
    return 0;
}
