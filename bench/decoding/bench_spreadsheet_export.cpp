// Times the export of 5,000 records of 32 points into a new workbook, and a
// second export in the same minute that reads that workbook back first; then
// the whole of "处理并导出EXCEL" from the raw text of as many records.
#include "canned_records.h"
#include "rig.h"

#include "bus/hex.h"
#include "decoding/exporting.h"
#include "decoding/spreadsheet_export.h"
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
    QVector<records::Record> list;
    const QDateTime start(QDate(2016, 1, 2), QTime(0, 0));
    for (int n = 1; n <= kRecords; ++n) {
        QVector<int> tenths;
        for (int j = 0; j < kPoints; ++j)
            tenths << (n * 7 + j * 13) % 2000 - 500;
        list << testing::Record(n, start.addSecs(60 * n), tenths);
    }
    const records::FoundRecords found = testing::Found(list, kPoints);
    const QString path = QDir(rig.ctx.path(QStringLiteral("data"))).filePath(QStringLiteral("5-5-9-3.xls"));

    for (const char* label : {"new workbook", "same minute, read back and rewritten"}) {
        QElapsedTimer timer;
        timer.start();
        const decoding::WorkbookExport done =
            decoding::ExportWorkbook(rig.files, platform::MakeXlsWorkbook, path, found, QStringLiteral("0"));
        const qint64 ms = timer.elapsed();
        std::printf("export of %d records x %d points (%s): %lld ms, %lld bytes%s\n", kRecords, kPoints, label,
                    static_cast<long long>(ms), static_cast<long long>(QFileInfo(path).size()),
                    done.result == decoding::WorkbookExport::Result::Written ? "" : " (not written)");
    }

    // The whole of "处理并导出EXCEL": the records found in the raw text of the
    // same number of records, decoded, then the workbook.
    QByteArray memory;
    for (int n = 1; n <= kRecords; ++n) {
        memory += QByteArray::fromHex("5B5D16010200");
        memory += char(((n % 60) / 10) << 4 | (n % 10));
        memory += char(0);
        for (int j = 0; j < kPoints; ++j) {
            const int tenths = (n * 7 + j * 13) % 1000;
            memory += char(tenths >> 8);
            memory += char(tenths & 0xFF);
        }
    }
    records::Records page(rig.ctx);
    decoding::Exporting exporting(rig.ctx, page);
    page.txtReceive.setText(bus::ShowHex(memory));
    page.txtRecord.setText(QString::number(kRecords));
    QElapsedTimer timer;
    timer.start();
    exporting.cmdDoWithData();
    std::printf("decoding and export of %d records x %d points from the raw text: %lld ms, %d records written\n",
                kRecords, kPoints, static_cast<long long>(timer.elapsed()), int(exporting.decoded.set.records.size()));
    return rig.dialogs.messages().last().startsWith(QStringLiteral("EXCEL数据表已成功生成")) ? 0 : 1;
}
