// Prints how long the record decoding takes for 41 to 328 blocks of 200
// bytes (328 is the whole record memory), with records of 2 and of 64
// points: finding the records in the bytes read (what a download goes
// through), finding them in the text those bytes show as (what an edited
// record box goes through; a download went this way too, its bytes made
// into text and parsed back), decoding them into the lines of txtHaveDone,
// and how the time grows with the size.
#include "record_memory.h"

#include "decoding/record_decoding.h"
#include "records/record_data.h"
#include "records/record_text.h"
#include "bus/hex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

// The data bytes a block loop reads from the simulated logger's memory, and where its blocks start.
struct Memory {
    QByteArray data;
    QVector<qsizetype> starts;
};
Memory ReadMemory(int points, int blocks)
{
    Memory memory;
    for (int r = 0; memory.data.size() < blocks * 200; ++r)
        memory.data += sim::RecordMemory::RecordBytes(r, points);
    memory.data.truncate(blocks * 200);
    for (int k = 0; k < blocks; ++k)
        memory.starts.append(k * 200);
    return memory;
}

// The records found in the bytes, the same from their text (made here, as
// the block loop made it), then the decoding and the lines of txtHaveDone;
// the best of a few runs, in ms each.
struct Times {
    double bytes = 1e9;
    double text = 1e9;
    double decode = 1e9;
};
Times DecodeMs(const Memory& memory, int points, qsizetype* records)
{
    Times best;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const records::FoundRecords found = records::FindRecordsInData(memory.data, 2, points, memory.starts);
        best.bytes = std::min(best.bytes, timer.nsecsElapsed() / 1e6);
        timer.start();
        QString raw;
        QVector<qsizetype> textStarts;
        for (qsizetype start : memory.starts) {
            textStarts.append(raw.size());
            raw += bus::ShowHex(memory.data.mid(start, 200));
        }
        const records::FoundRecords fromText = records::FindRecords(raw, 2, points, textStarts);
        best.text = std::min(best.text, timer.nsecsElapsed() / 1e6);
        if (fromText != found)
            qFatal("the records of the text are not those of the bytes");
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
    out << "points  blocks  records  bytes ms  text ms (was)  decode ms   x time for x2 size\n";
    for (int points : {2, 64}) {
        double previous = 0;
        for (int blocks : {41, 82, 164, 328}) {
            const Memory memory = ReadMemory(points, blocks);
            qsizetype records = 0;
            const Times times = DecodeMs(memory, points, &records);
            const double ms = times.bytes + times.decode;
            out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
                       .arg(points, 6)
                       .arg(blocks, 6)
                       .arg(records, 7)
                       .arg(times.bytes, 8, 'f', 2)
                       .arg(times.text, 13, 'f', 2)
                       .arg(times.decode, 10, 'f', 2)
                       .arg(previous > 0 ? QString::number(ms / previous, 'f', 2) : QStringLiteral("-"), 8);
            previous = ms;
        }
    }
    return 0;
}
