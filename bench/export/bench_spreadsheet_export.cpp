// Times the export of 5,000 records of 32 points into a new workbook, and a
// second export in the same minute that reads that workbook back first.
#include "canned_decoding.h"
#include "rig.h"

#include "bus/hex.h"
#include "platform/workbook_xls.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

// Exports prepared records twice through a canned decoder, which leaves decoding out of those
// timings, then swaps in the real decoder on generated raw text to time the complete path. Both
// exporters work on the same records page, so its text fields have to be set before each kind of
// run.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kRecords = 5000, kPoints = 32;

    testing::Rig rig;
    rig.shared.PointCount = kPoints;
    records::Records records(rig.ctx);
    records.txtReceive.setText(QStringLiteral(" 5B 5D "));
    records.txtRecord.setText(QStringLiteral("0"));
    testing::CannedDecoder canned;
    QVector<exporter::DecodedRecord> decoded;
    for (int n = 1; n <= kRecords; ++n) {
        // Values run from -500 to 1499, so both signs occur: record 1, point 2 gives 7 + 26 - 500
        // = -467.
        QVector<int> tenths;
        for (int j = 0; j < kPoints; ++j)
            tenths << (n * 7 + j * 13) % 2000 - 500;
        // One record a minute: n = 61 gives hour 1, minute 1. The hour wraps after 1440 records,
        // so times repeat while n stays unique.
        decoded << testing::Record(n, QStringLiteral("2016年01月02日%1时%2分00秒").arg(n / 60 % 24).arg(n % 60), tenths);
    }
    canned.result = testing::Decoded(decoded);
    exporter::SpreadsheetExport exporter(rig.ctx, records, canned.decoder(), platform::MakeXlsWorkbook);

    // Nothing removes the workbook between the passes, so the second finds the first one's file.
    for (const char* label : {"new workbook", "same minute, read back and rewritten"}) {
        QElapsedTimer timer;
        timer.start();
        exporter.run();
        const qint64 ms = timer.elapsed();
        // Looked up after the time is taken. A missing file shows as 0 bytes.
        const QFileInfo file(QDir(rig.ctx.path(QStringLiteral("data"))).filePath(QStringLiteral("5-5-9-3.xls")));
        std::printf("export of %d records x %d points (%s): %lld ms, %lld bytes\n", kRecords, kPoints, label,
                    static_cast<long long>(ms), static_cast<long long>(file.size()));
    }

    // The whole of "处理并导出EXCEL": the real decoding of the raw text of the
    // same number of records, then the workbook.
    QByteArray memory;
    // A record is 8 leading bytes and 2 per point, 72 in all, or 360,000 bytes for the 5,000.
    for (int n = 1; n <= kRecords; ++n) {
        memory += QByteArray::fromHex("5B5D16010200");
        // Packed decimal digits: n = 47 gives 0x47.
        memory += char(((n % 60) / 10) << 4 | (n % 10));
        memory += char(0);
        for (int j = 0; j < kPoints; ++j) {
            const int tenths = (n * 7 + j * 13) % 1000;
            // High byte first: 700 is stored as 02 BC. Values here stay within 0 to 999.
            memory += char(tenths >> 8);
            memory += char(tenths & 0xFF);
        }
    }
    records.txtReceive.setText(bus::ShowHex(memory));
    records.txtRecord.setText(QString::number(kRecords));
    exporter::SpreadsheetExport whole(
        rig.ctx, records,
        {[](const QString& raw, int points, const QString& limit, const std::function<void(int)>& progress) {
             return exporter::DecodeRecords(raw, points, limit, progress);
         },
         exporter::DecodedLine},
        platform::MakeXlsWorkbook);
    QElapsedTimer timer;
    timer.start();
    const auto result = whole.run();
    std::printf("decoding and export of %d records x %d points from the raw text: %lld ms, %d records written\n",
                kRecords, kPoints, static_cast<long long>(timer.elapsed()),
                result ? int(result->records.size()) : 0);
    // Judges the last message shown, so the exit code reflects the final export and not the two
    // timed before it.
    return rig.dialogs.messages().last().startsWith(QStringLiteral("EXCEL数据表已成功生成")) ? 0 : 1;
}
