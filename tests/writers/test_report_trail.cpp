// What the report takes from the records archive, on a real SQLite archive:
// the audit entries of its range, the sensors of each point across a
// rewiring and where no read covers the range, the chain head that covers
// it, and the printed sign-off block on the last page, audited.
#include "archive/audit_words.h"
#include "pdf_text.h"

#include "analysis/recording.h"
#include "archive/archive.h"
#include "writers/pdf_report.h"
#include "writers/report_trail_input.h"
#include "writers/trail_tables.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDateTime kDay(QDate(2025, 3, 1), QTime(0, 0));  // the computer's local time = the logger's clock

QDateTime At(const char* hhmmss) { return QDateTime(kDay.date(), QTime::fromString(QString::fromLatin1(hhmmss))); }

// Serial "A" is 28 0A 0A ..., "B" 28 0B ...; "-" no sensor (eight FF).
archive::Serial S(char tag)
{
    if (tag == '-')
        return archive::Serial{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const auto b = quint8(tag - 'A' + 0x0A);
    return archive::Serial{0x28, b, b, b, b, b, b, b};
}

archive::SerialTableRead TableRead(int channel, const char* at, const char* tags)
{
    archive::SerialTableRead read{3, channel, At(at), {}, QStringLiteral("window")};
    for (const char* t = tags; *t; ++t)
        read.serials.append(S(*t));
    return read;
}

archive::AuditEntry ParameterWrite(const char* at)
{
    archive::AuditEntry e;
    e.at = At(at);
    e.station = 3;
    e.kind = archive::AuditKind::Parameter;
    e.target = QStringLiteral("working parameter 3 (register 153)");
    e.oldValue = QStringLiteral("10");
    e.oldValueReadAt = e.at.addSecs(-30);
    e.newValue = QStringLiteral("12");
    e.outcome = archive::AuditOutcome::Confirmed;
    return e;
}

// Station 3, two points, a record a minute from 08:00 to 08:59.
records::RecordSet Hour()
{
    records::RecordSet set{3, 2, {}};
    for (int m = 0; m < 60; ++m)
        set.records.append(records::Record{At("08:00:00").addSecs(60 * m), {qint16(50 + m), qint16(40)}, m});
    return set;
}

// The cells of the raw text's row that starts with `first`, up to the next row's start `next`.
QString Row(const QString& raw, const QString& first, const QString& next)
{
    const qsizetype start = raw.indexOf(first);
    const qsizetype end = start < 0 ? -1 : raw.indexOf(next, start + first.size());
    return start < 0 ? QString() : raw.mid(start, end < 0 ? -1 : end - start);
}

}  // namespace

class TestReportTrail : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void auditEntriesOfTheRange();
    void sensorsOfEachPoint();
    void chainHeadOfTheRange();
    void chainLines_data();
    void chainLines();
    void signOffOnTheLastPage();
    void signOffAudited();

private:
    QTemporaryDir dir_;
    std::unique_ptr<archive::Archive> archive_;
    writers::ReportInput input_;
    QString headBefore_;  // the chain head before an entry after the range was added
    QString pdf_;
    QString raw_;
};

void TestReportTrail::initTestCase()
{
    QVERIFY(dir_.isValid());
    archive::Options options;
    options.site = QStringLiteral("lab");
    options.user = QStringLiteral("anna");
    options.host = QStringLiteral("lab-pc-2");
    options.now = [] { return At("12:00:00"); };  // the merge is audited after the range
    archive::Opening opening = archive::Archive::open(dir_.filePath(QStringLiteral("archive.sqlite")), options);
    QVERIFY2(opening.archive, qPrintable(opening.problem.message()));
    archive_ = std::move(opening.archive);
    archive::Archive& a = *archive_;

    const records::RecordSet set = Hour();
    QVERIFY(a.merge(set, QStringLiteral("download")).ok());
    // Channel 1 lists one sensor: A before the range, B from 08:30 (rewired
    // within it), B again after it. Channel 2's table, read once within the
    // range, lists C at position 2: no read before the range covers point 2.
    QVERIFY(a.noteSerialTable(TableRead(1, "07:50:00", "A")).ok());
    QVERIFY(a.audit(ParameterWrite("08:20:00")).ok());
    QVERIFY(a.noteSerialTable(TableRead(1, "08:30:00", "B")).ok());
    QVERIFY(a.noteSerialTable(TableRead(2, "08:40:00", "-C")).ok());
    QVERIFY(a.noteSerialTable(TableRead(1, "09:10:00", "B")).ok());
    headBefore_ = a.verifyChain().value.head;
    QVERIFY(!headBefore_.isEmpty());
    QVERIFY(a.audit(ParameterWrite("10:00:00")).ok());  // after the range: neither listed nor in its head

    const QVector<analysis::PointInfo> points = {{1, QStringLiteral("温度"), analysis::kCelsiusUnit, {}},
                                                 {2, QStringLiteral("温度"), analysis::kCelsiusUnit, {}}};
    const analysis::Recording recording = analysis::FromRecordSet(set, points, QStringLiteral("冷库 A"));
    input_ = writers::PrepareReport(recording, {analysis::WallMs(At("08:00:00")), analysis::WallMs(At("08:59:00"))},
                                   analysis::TemperatureScale::Celsius, At("13:00:00"));
    const archive::Problem problem = writers::AddTrail(input_, a, a.logger(3).value.id);
    QVERIFY2(problem.ok(), qPrintable(problem.message()));
    input_.signOff = writers::ReportSignOff(QStringLiteral("张三"), QString(), input_.generatedAt);

    pdf_ = dir_.filePath(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(writers::WritePdfReport(pdf_, input_, &error), qPrintable(error));
    raw_ = testing::PdfRawText(pdf_);
    if (const QString keep = qEnvironmentVariable("LOGGER_KEEP_REPORTS"); !keep.isEmpty())
        QFile::copy(pdf_, QDir(keep).filePath(QStringLiteral("trail-report.pdf")));
}

void TestReportTrail::auditEntriesOfTheRange()
{
    const QString section = Row(raw_, QStringLiteral("审计记录"), QStringLiteral("传感器序列号")).simplified();
    QVERIFY2(!section.isEmpty(), qPrintable(raw_));
    // The one entry of the range, its columns in order; the later one not,
    // nor the merge, audited at 12:00.
    QVERIFY2(section.contains(QStringLiteral("2025-03-01 08:20:00 anna@lab-pc-2 parameter working parameter 3 "
                                             "(register 153) 10 （读取于 2025-03-01 08:19:30） 12 confirmed")),
             qPrintable(section));
    QVERIFY2(!section.contains(QStringLiteral("10:00:00")), qPrintable(section));
    QVERIFY2(!section.contains(QStringLiteral("merge")), qPrintable(section));
}

void TestReportTrail::sensorsOfEachPoint()
{
    const QString section = Row(raw_, QStringLiteral("传感器序列号（"), QStringLiteral("数据链摘要")).simplified();
    QVERIFY2(!section.isEmpty(), qPrintable(raw_));
    // Point 1 on channel 1: A up to the rewiring, then B, the change between
    // their sightings; reads before and after the range cover it. Point 2:
    // C on channel 2, read only within the range.
    const QString rows = QStringLiteral("1 温度 (℃) 1 %1 2025-03-01 07:50:00 2025-03-01 07:50:00 已由读取核对 "
                                        "1 温度 (℃) 1 %2 2025-03-01 08:30:00 2025-03-01 09:10:00 已由读取核对 "
                                        "范围内更换：2025-03-01 07:50:00 至 2025-03-01 08:30:00 之间 "
                                        "2 温度 (℃) 2 %3 2025-03-01 08:40:00 2025-03-01 08:40:00 %4")
                             .arg(archive::SerialText(S('A')), archive::SerialText(S('B')),
                                  archive::SerialText(S('C')), writers::UnconfirmedText());
    QVERIFY2(section.contains(rows), qPrintable(section));
    QCOMPARE(section.count(QStringLiteral("unconfirmed")), 1);
}

void TestReportTrail::chainHeadOfTheRange()
{
    const archive::ReportTrail& trail = *input_.trail;
    // The head is the read after the range that confirms point 1: the
    // archive's head before the later entry, and still the head of the
    // range as a new look at the archive finds it, on an intact chain.
    QCOMPARE(trail.headDigest, headBefore_);
    const auto again = archive_->reportTrail(archive_->logger(3).value.id, At("08:00:00"), At("08:59:00"), {1, 2});
    QCOMPARE(again.value.headSeq, trail.headSeq);
    QCOMPARE(again.value.headDigest, trail.headDigest);
    const auto check = archive_->verifyChain();
    QVERIFY(check.value.intact());
    QCOMPARE(check.value.links, trail.headSeq + 1);
    QCOMPARE(archive_->verifyChain(trail.headSeq).value.askedDigest, trail.headDigest);  // what verify --link shows

    const QString text = testing::PdfText(pdf_);
    QVERIFY2(text.contains(QStringLiteral("数据链第 %1 环，SHA-256 摘要：").arg(trail.headSeq)), qPrintable(text));
    QVERIFY2(text.contains(u'\n' + headBefore_ + u'\n'), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("logger-tool archive verify --link %1 --digest").arg(trail.headSeq)));
    QVERIFY(text.contains(QStringLiteral("记录存档：") + QDir::toNativeSeparators(archive_->path())));
    QVERIFY(!text.contains(QStringLiteral("数据链启用之前")));  // every record of the range is covered
}

void TestReportTrail::chainLines_data()
{
    QTest::addColumn<qint64>("headSeq");
    QTest::addColumn<qint64>("before");
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QStringList>("unwanted");
    QTest::newRow("covered") << qint64(7) << qint64(0) << QStringList{"数据链第 7 环", "ab12"}
                             << QStringList{"不在数据链中", "数据链启用之前"};
    QTest::newRow("records from before the chain")
        << qint64(7) << qint64(12) << QStringList{"数据链第 7 环", "本范围有 12 条记录在数据链启用之前存入，不在上述摘要覆盖之内。"}
        << QStringList{"不在数据链中"};
    QTest::newRow("nothing in the chain")
        << qint64(0) << qint64(552) << QStringList{"本范围的内容不在数据链中", "552 条记录在数据链启用之前存入"}
        << QStringList{"数据链第", "ab12"};
}

void TestReportTrail::chainLines()
{
    QFETCH(qint64, headSeq);
    QFETCH(qint64, before);
    QFETCH(QStringList, wanted);
    QFETCH(QStringList, unwanted);
    writers::ReportInput input;
    input.trail = archive::ReportTrail{};
    input.trail->headSeq = headSeq;
    input.trail->headDigest = headSeq ? QStringLiteral("ab12") : QString();
    input.trail->recordsBeforeChain = before;
    const QString text = writers::ChainLines(input).join(u'\n');
    for (const QString& piece : wanted)
        QVERIFY2(text.contains(piece), qPrintable(text));
    for (const QString& piece : unwanted)
        QVERIFY2(!text.contains(piece), qPrintable(text));
}

void TestReportTrail::signOffOnTheLastPage()
{
    const int pages = testing::PdfPages(pdf_);
    QVERIFY(pages >= 1);
    const QString last = testing::PdfText(pdf_, pages);
    // The typed name on its line, a blank line for the reviewer, each
    // signature's meaning, when the names were given, and no claim of an
    // electronic signature.
    QVERIFY2(last.contains(QRegularExpression(QStringLiteral("编制人：\\s*张三\\s+签名："))), qPrintable(last));
    QVERIFY2(last.contains(QRegularExpression(QStringLiteral("审核人：\\s+签名："))), qPrintable(last));
    QVERIFY(last.contains(QStringLiteral("签字含义：") + input_.signOff.preparedMeaning));
    QVERIFY(last.contains(QStringLiteral("签字含义：") + input_.signOff.reviewedMeaning));
    QVERIFY(last.contains(QStringLiteral("姓名于 2025-03-01 13:00:00 导出报告时填写")));
    QVERIFY(last.contains(QStringLiteral("本报告不含电子签名")));
    for (int page = 1; page < pages; ++page)
        QVERIFY(!testing::PdfText(pdf_, page).contains(QStringLiteral("编制人")));
}

void TestReportTrail::signOffAudited()
{
    const auto entry = writers::AuditSignOff(*archive_, input_, pdf_);
    QVERIFY2(entry.ok(), qPrintable(entry.problem.message()));
    const auto signOffs = archive_->auditEntries({archive_->logger(3).value.id, {}, {}, {archive::AuditKind::SignOff}});
    QCOMPARE(signOffs.value.size(), 1);
    const archive::AuditEntry& e = signOffs.value[0];
    QCOMPARE(e.at, At("13:00:00"));
    QCOMPARE(e.detail, pdf_);
    QCOMPARE(e.target, archive::AuditCode("report-of-station", {"3", "2025-03-01 08:00:00", "2025-03-01 08:59:00"}));
    QCOMPARE(e.newValue, archive::AuditCode("report-signed", {"张三", input_.signOff.preparedMeaning, "",
                                                             input_.signOff.reviewedMeaning}));
    QCOMPARE(e.user, QStringLiteral("anna"));
    QVERIFY(archive_->verifyChain().value.intact());
}

QTEST_MAIN(TestReportTrail)
#include "test_report_trail.moc"
