// The window's publish setting: a button and a status label at the end of the
// status bar (the pages keep their look), and the dialog that writes mqtt.set:
// what it shows, a bad entry said plainly and nothing written, a good one saved.
#include "window_fixture.h"

#include "publish/settings.h"
#include "ui/publish_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>

// Drives the publish setting through its widgets and judges it by the mqtt.set file in the rig's
// folder. Settings go in with writeFile, reach the dialog through form.load() and form.publishing,
// and come back out through accept(), after which the file is parsed again. A refusal is judged by
// three things together: the dialog's result, the problem label and the absence of the file. The
// refusal slot runs once per row of its _data slot, which Qt Test pairs with it by name.
class TestPublishDialog : public QObject {
    Q_OBJECT
private slots:
    void theStatusBarHoldsTheSetting();
    void theDialogShowsAndSavesMqttSet();
    void aBadEntryIsSaidAndNothingWritten_data();
    void aBadEntryIsSaidAndNothingWritten();
};

void TestPublishDialog::theStatusBarHoldsTheSetting()
{
    testing::Window w;
    auto* button = w.find<QToolButton>("cmdPublishSettings");
    auto* label = w.find<QLabel>("lblPublish");
    QCOMPARE(button->parentWidget(), w.window.statusBar());
    QCOMPARE(label->parentWidget(), w.window.statusBar());
    QVERIFY(label->text().isEmpty());  // no mqtt.set: nothing published, nothing said

    // A broken mqtt.set is named on the status line at start-up, in no box:
    // the start-up asks what it asks without one.
    testing::Window plain;
    // The baseline: this window loads without an mqtt.set, so its count of asked dialogs is what a
    // start-up asks anyway. A box raised for the broken file would make the two counts differ.
    plain.form.load();
    // MQTT knows QoS 0, 1 and 2, so 7 parses as a number but is refused as a setting.
    w.rig.writeFile(QStringLiteral("mqtt.set"), "qos = 7\r\n");
    w.form.load();
    QVERIFY2(label->text().contains(QStringLiteral("mqtt.set")), qPrintable(label->text()));
    QCOMPARE(w.rig.dialogs.asked.size(), plain.rig.dialogs.asked.size());
}

void TestPublishDialog::theDialogShowsAndSavesMqttSet()
{
    testing::Window w;
    // Port, TLS and prefix are left out here and filled in by the dialog below, so the saved file
    // has to carry both what was loaded and what was changed.
    w.rig.writeFile(QStringLiteral("mqtt.set"), "host = broker.plant\r\nqos = 1\r\nsite = hall-3\r\npublish = off\r\n");
    w.form.load();
    ui::PublishDialog dialog(w.form.publishing, &w.window);
    QCOMPARE(w.find<QLineEdit>("txtPublishHost", &dialog)->text(), QStringLiteral("broker.plant"));
    QCOMPARE(w.find<QComboBox>("cboPublishQos", &dialog)->currentText(), QStringLiteral("1"));
    QCOMPARE(w.find<QLineEdit>("txtPublishSite", &dialog)->text(), QStringLiteral("hall-3"));
    QVERIFY(!w.find<QCheckBox>("chkPublishEnabled", &dialog)->isChecked());

    w.find<QLineEdit>("txtPublishPort", &dialog)->setText(QStringLiteral("8884"));
    w.find<QCheckBox>("chkPublishTls", &dialog)->setChecked(true);
    w.find<QLineEdit>("txtPublishPrefix", &dialog)->setText(QStringLiteral("plant/cold"));
    // Called directly, without exec(), so no event loop is needed; result() is set all the same.
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Parsed from the file and not taken from the form's settings, so the check covers what was
    // really written.
    const publish::MqttSetParse saved = publish::ParseMqttSet(w.rig.readFile(QStringLiteral("mqtt.set")));
    QVERIFY(saved.wellFormed);
    QCOMPARE(saved.settings.host, QStringLiteral("broker.plant"));
    QCOMPARE(saved.settings.port, 8884);
    QVERIFY(saved.settings.tls);
    QCOMPARE(saved.settings.prefix, QStringLiteral("plant/cold"));
    QCOMPARE(saved.settings.qos, 1);
    QVERIFY(!saved.settings.enabled);
}

void TestPublishDialog::aBadEntryIsSaidAndNothingWritten_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    // 99999 is above 65535, the highest TCP port.
    QTest::newRow("port") << QByteArray("txtPublishPort") << QStringLiteral("99999") << QStringLiteral("端口");
    QTest::newRow("queue") << QByteArray("txtPublishQueue") << QStringLiteral("0") << QStringLiteral("队列");
    // "+" is a wildcard in MQTT topic filters and may not stand in a topic that is published to.
    QTest::newRow("prefix") << QByteArray("txtPublishPrefix") << QStringLiteral("plant/+") << QStringLiteral("prefix");
    // "/" separates topic levels, so this site would turn into two of them.
    QTest::newRow("site") << QByteArray("txtPublishSite") << QStringLiteral("a/b") << QStringLiteral("site");
    QTest::newRow("user without password file") << QByteArray("txtPublishUser") << QStringLiteral("hall3")
                                                << QStringLiteral("password_file");
}

void TestPublishDialog::aBadEntryIsSaidAndNothingWritten()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(QString, said);
    testing::Window w;
    ui::PublishDialog dialog(w.form.publishing, &w.window);
    w.find<QLineEdit>(field.constData(), &dialog)->setText(text);
    dialog.accept();
    // A QDialog's result starts at 0, Rejected, so this holds only if accept() returned without
    // closing the dialog as accepted.
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    const QString shown = w.find<QLabel>("lblPublishProblem", &dialog)->text();
    QVERIFY2(shown.contains(said), qPrintable(shown));
    QVERIFY(!QFile::exists(w.rig.folder.filePath(QStringLiteral("mqtt.set"))));
}

QTEST_MAIN(TestPublishDialog)
#include "test_publish_dialog.moc"
