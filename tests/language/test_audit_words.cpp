// Audit entries keep codes, not sentences: the trail shows one archive in
// either language, and what was stored before the codes as it stands.
#include "archive/audit_words.h"
#include "language/translators.h"

#include <QCoreApplication>
#include <QtTest>

class TestAuditWords : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { language::RemoveTranslators(*QCoreApplication::instance()); }

    void oneEntryInEitherLanguage()
    {
        const QString counts = archive::AuditCode("merge-counts", {"500", "0", "2"});
        QVERIFY(!counts.contains(QRegularExpression(QStringLiteral("[a-z]{4}[^\"]*\\d"))));  // no sentence inside
        QCOMPARE(archive::AuditShown(counts), QStringLiteral("新增 500，已有 0，跳过 2"));
        QVERIFY(language::InstallWindowTranslators(*QCoreApplication::instance(), language::Language::English).isEmpty());
        QCOMPARE(archive::AuditShown(counts), QStringLiteral("500 new, 0 already there, 2 skipped"));
        QCOMPARE(archive::AuditShown(archive::AuditCode("records-of-station", {"7"})), QStringLiteral("records of station 7"));
    }

    void argumentsAreTakenAsTheyAre()
    {
        // Names with the characters of the form itself survive it.
        const QString signedOff = archive::AuditCode("report-signed", {"%2 A|\"B\"", "m,1", "@[x]", "%1"});
        QCOMPARE(archive::AuditShown(signedOff), QStringLiteral("编制：%2 A|\"B\"（m,1）；审核：@[x]（%1）"));
    }

    void whatIsNoCodeIsShownAsStored()
    {
        for (const QString& stored : {QStringLiteral("500 new, 0 already there, 0 skipped"), QStringLiteral("records of station 1"),
                                      QStringLiteral("@[\"a code of a later version\",\"1\"]"), QStringLiteral("@[broken"),
                                      QStringLiteral("@"), QString()})
            QCOMPARE(archive::AuditShown(stored), stored);
    }
};

QTEST_MAIN(TestAuditWords)
#include "test_audit_words.moc"
