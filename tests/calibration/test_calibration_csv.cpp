// Calibration certificates from CSV: the header's columns in any order,
// quoting, a byte-order mark and CR LF; every refused line named, by its
// line in the file.
#include "calibration/calibration_csv.h"

#include <QtTest>

using namespace calibration;

class TestCalibrationCsv : public QObject {
    Q_OBJECT
private slots:
    void readsWhatACertificateListHolds()
    {
        // The byte-order mark is a literal of its own because a hex escape takes in every hex
        // digit after it: the "ce" of "certificate" would become part of \xBF. The rows cover a
        // comma and doubled quotes inside quoted fields, an empty line and a column, remark, that
        // the reader does not need.
        const QByteArray csv =
            "\xEF\xBB\xBF" "certificate,sensor,calibrated_on,due_on,correction,points,remark\r\n"
            "\"K-2024/001, page 2\",28FF4C1D9316047B,2024-01-10,2025-01-10,offset,0/0.12,\"said \"\"fine\"\"\"\r\n"
            "\r\n"
            "K-2024-002,28 FF 4C 1D 93 16 04 7C,2024-01-11,2025-01-11,two-point,\"0/0.2; 50/50.6\",\r\n";
        const CsvCalibrations read = ReadCalibrationCsv(csv);
        QVERIFY2(read.refusals.isEmpty(), qPrintable(read.refusals.join(u'\n')));
        // A failed comparison leaves the test here, so the indexing below is reached only with
        // both records present.
        QCOMPARE(read.records.size(), 2);
        QCOMPARE(read.records[0].certificate, QStringLiteral("K-2024/001, page 2"));
        // Written without blanks in the file; the reader brings both spellings of a serial to the
        // one with blanks.
        QCOMPARE(read.records[0].sensor, QStringLiteral("28 FF 4C 1D 93 16 04 7B"));
        QCOMPARE(read.records[0].correction, archive::CorrectionKind::Offset);
        QCOMPARE(read.records[1].correction, archive::CorrectionKind::TwoPoint);
        QCOMPARE(read.records[1].points.size(), 2);
        QCOMPARE(read.records[1].calibratedOn, QDate(2024, 1, 11));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("refusals");
        const QByteArray header = "sensor,calibrated_on,due_on,certificate,correction,points\n";
        QTest::newRow("two bad lines of three")
            << header + "28FF4C1D9316047B,2024-01-10,2025-01-10,K-1,offset,0/0.1\n"
                        "28FF4C1D9316047B,2024-01-10,2023-01-10,K-2,none,\n"
                        "nonsense,2024-01-10,2025-01-10,K-3,none,\n"
            << QStringList{QStringLiteral("line 3: due date 2023-01-10"), QStringLiteral("line 4: sensor \"nonsense\"")};
        QTest::newRow("a quoted line break counts its line")
            << header + "28FF4C1D9316047B,2024-01-10,2025-01-10,\"K\n1\",none,\n28FF4C1D9316047B,bad,2025-01-10,K-2,none,\n"
            << QStringList{QStringLiteral("line 2: the certificate number holds a control character"),
                           QStringLiteral("line 4: calibration date \"bad\"")};
        QTest::newRow("a column missing") << QByteArray("sensor,calibrated_on,due_on,certificate,points\n")
                                          << QStringList{QStringLiteral("line 1: the header has no column correction")};
        QTest::newRow("empty") << QByteArray() << QStringList{QStringLiteral("the file holds no header line")};
        // The open quote takes in the rest of the file, so the refusal names the line where the
        // field began.
        QTest::newRow("a quote not closed") << header + "\"28FF4C1D9316047B,2024-01-10\n"
                                            << QStringList{QStringLiteral("line 2: a quoted field is not closed")};
    }
    void refusals()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, refusals);
        const CsvCalibrations read = ReadCalibrationCsv(csv);
        // The sizes are compared first, which keeps the index in the loop valid. Only the start of
        // each message is compared, so its further wording may change freely.
        QCOMPARE(read.refusals.size(), refusals.size());
        for (qsizetype k = 0; k < refusals.size(); ++k)
            QVERIFY2(read.refusals[k].startsWith(refusals[k]), qPrintable(read.refusals[k]));
    }
};

// No application object is created; reading works on bytes in memory and needs no event loop.
QTEST_APPLESS_MAIN(TestCalibrationCsv)
#include "test_calibration_csv.moc"
