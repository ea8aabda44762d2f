// Times the export of 5,000 records of 32 points into a new workbook, and a
// second export in the same minute that reads that workbook back first.
#include "canned_decoding.h"
#include "rig.h"

#include "platform/workbook_xls.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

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
        QVector<int> tenths;
        for (int j = 0; j < kPoints; ++j)
            tenths << (n * 7 + j * 13) % 2000 - 500;
        decoded << testing::Record(n, QStringLiteral("2016年01月02日%1时%2分00秒").arg(n / 60 % 24).arg(n % 60), tenths);
    }
    canned.result = testing::Decoded(decoded);
    exporter::SpreadsheetExport exporter(rig.ctx, records, canned.decoder(), platform::MakeXlsWorkbook);

    for (const char* label : {"new workbook", "same minute, read back and rewritten"}) {
        QElapsedTimer timer;
        timer.start();
        exporter.run();
        const qint64 ms = timer.elapsed();
        const QFileInfo file(QDir(rig.ctx.path(QStringLiteral("data"))).filePath(QStringLiteral("5-5-9-3.xls")));
        std::printf("export of %d records x %d points (%s): %lld ms, %lld bytes\n", kRecords, kPoints, label,
                    static_cast<long long>(ms), static_cast<long long>(file.size()));
    }
    return rig.dialogs.messages().last().startsWith(QStringLiteral("EXCEL数据表已成功生成")) ? 0 : 1;
}
