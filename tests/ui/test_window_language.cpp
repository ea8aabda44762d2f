// One language at a time: the window and every dialog it opens, in Chinese
// and in English, show no text of the other language. Operator data (what
// the edit boxes hold) and the language choice, which names each language
// in its own words, are left out.
#include "window_fixture.h"

#include "archive/archive.h"
#include "language/translators.h"
#include "ui/alarm_list_dialog.h"
#include "ui/audit_trail_dialog.h"
#include "ui/calibration_dialog.h"
#include "ui/line_dialog.h"
#include "ui/publish_dialog.h"
#include "ui/traffic_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

namespace {

// Every text a widget shows on the screen or as a tip, named by where it is.
void Collect(QWidget* widget, QStringList& texts)
{
    const QString where = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                          : widget->objectName();
    const auto add = [&](const QString& text) {
        if (!text.trimmed().isEmpty())
            texts << where + QStringLiteral(" | ") + text;
    };
    if (widget->objectName() == u"cboWindowLanguage")
        return;
    if (widget->isWindow())
        add(widget->windowTitle());
    add(widget->toolTip());
    if (auto* label = qobject_cast<QLabel*>(widget))
        add(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        add(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        add(group->title());
    // The machine's name offered as a site is the operator's.
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->objectName() != u"txtPublishSite")
        add(edit->placeholderText());
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !combo->isEditable())
        for (int i = 0; i < combo->count(); ++i)
            add(combo->itemText(i));
    if (auto* tabs = qobject_cast<QTabWidget*>(widget))
        for (int i = 0; i < tabs->count(); ++i)
            add(tabs->tabText(i));
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model())
        for (int c = 0; c < view->model()->columnCount(); ++c)
            add(view->model()->headerData(c, Qt::Horizontal).toString());
}

// The widgets of a window as each page of its tabs shows them.
QStringList Texts(QWidget* window)
{
    QStringList texts;
    QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
    const auto visible = [&] {
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible())
                Collect(w, texts);
    };
    Collect(window, texts);
    visible();
    for (QTabWidget* t : tabs)
        for (int i = 0; i < t->count(); ++i) {
            t->setCurrentIndex(i);
            visible();
        }
    texts.removeDuplicates();
    return texts;
}

// Everything the window opens beside itself, each shown.
QList<QWidget*> OpenEverything(testing::Window& w)
{
    QList<QWidget*> opened;
    w.click("cmdTraffic");
    opened << w.window.findChild<ui::TrafficWindow*>();
    opened << ui::AuditTrailDialog::ShowFor(w.form, &w.window);
    opened << ui::AlarmListDialog::ShowFor(w.form, &w.window);
    opened << new ui::PublishDialog(w.form.publishing, &w.window);
    opened << new ui::LineDialog(w.form.lineSetup, &w.window);
    if (archive::Archive* store = w.form.archive.archive())
        opened << new ui::CalibrationDialog(*store, w.form.ctx.dialogs, {}, [] { return archive::AuditEntry(); }, &w.window);
    for (QWidget* dialog : opened) {
        if (!dialog)
            qFatal("a window of the tool did not open");
        dialog->show();
    }
    return opened;
}

QStringList AllTexts(testing::Window& w)
{
    QStringList texts = Texts(&w.window);
    for (QWidget* dialog : OpenEverything(w))
        texts << Texts(dialog);
    return texts;
}

const QRegularExpression kChinese(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

// Names a Chinese technician reads as they stand: protocols, file formats,
// file and command names, units and the device's model.
const QStringList kKeptWords = {
    QStringLiteral("MQTT"), QStringLiteral("CSV"), QStringLiteral("Excel"), QStringLiteral("EXCEL"),
    QStringLiteral("MODBUS"), QStringLiteral("RTU"), QStringLiteral("MKT"), QStringLiteral("ASCII"),
    QStringLiteral("COM"), QStringLiteral("ms"), QStringLiteral("Ctrl"), QStringLiteral("CA"),
    QStringLiteral("TL"), QStringLiteral("KX"), QStringLiteral("Quenmarot"), QStringLiteral("logger"), QStringLiteral("tool"),
    QStringLiteral("monitor"), QStringLiteral("alarm"), QStringLiteral("ack"), QStringLiteral("comment"),
    QStringLiteral("mqtt"), QStringLiteral("line"), QStringLiteral("language"), QStringLiteral("set"),
    QStringLiteral("sensor"), QStringLiteral("calibrated_on"), QStringLiteral("due_on"),
    QStringLiteral("certificate"), QStringLiteral("correction"), QStringLiteral("points"),
    QStringLiteral("LUX"), QStringLiteral("RH"), QStringLiteral("ppm"), QStringLiteral("NH3"), QStringLiteral("H2S"),
    QStringLiteral("SHA"), QStringLiteral("TLS"), QStringLiteral("QoS"), QStringLiteral("YYYY"), QStringLiteral("MM"),
    QStringLiteral("DD")};

// The Latin words of a text that are not among the kept names.
QStringList EnglishWords(const QString& text)
{
    QStringList words;
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z_]+"));
    // A path shown in a message is the operator's, not a text of the tool.
    static const QRegularExpression path(QStringLiteral("/\\S+"));
    const QString shown = QString(text).remove(path);
    for (auto it = word.globalMatch(shown); it.hasNext();) {
        const QString w = it.next().captured();
        if (!kKeptWords.contains(w))
            words << w;
    }
    return words;
}

}  // namespace

class TestWindowLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { language::RemoveTranslators(*QCoreApplication::instance()); }

    void chineseWindowShowsNoEnglish()
    {
        QVERIFY2(language::InstallWindowTranslators(*QCoreApplication::instance(), language::Language::Chinese).isEmpty(),
                 "qtbase_zh_CN.qm (qt6-translations-l10n) is not installed");
        testing::Window w;
        const QStringList texts = AllTexts(w);
        QVERIFY(texts.size() > 200);  // the walk reached the pages and dialogs
        QStringList english;
        for (const QString& t : texts) {
            const QString shown = t.section(QStringLiteral(" | "), 1);
            if (!EnglishWords(shown).isEmpty())
                english << t;
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    }

    void englishWindowShowsNoChinese()
    {
        QVERIFY(language::InstallWindowTranslators(*QCoreApplication::instance(), language::Language::English).isEmpty());
        testing::Window w;
        const QStringList texts = AllTexts(w);
        QVERIFY(texts.size() > 200);
        QStringList chinese;
        for (const QString& t : texts)
            if (t.section(QStringLiteral(" | "), 1).contains(kChinese))
                chinese << t;
        if (qEnvironmentVariableIsSet("LOGGER_DUMP_TEXTS"))
            qInfo("%s", qPrintable(texts.join(u'\n')));
        QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(u'\n')));
        // The window names its own language in the choice.
        QCOMPARE(w.find<QComboBox>("cboWindowLanguage")->currentText(), QStringLiteral("English"));
    }

    // The status bar's choice keeps the language for the next start and
    // says so; the window stays in the language it was built in.
    void choiceIsKeptForTheNextStart()
    {
        testing::Window w;
        auto* choice = w.find<QComboBox>("cboWindowLanguage");
        QCOMPARE(choice->currentText(), QStringLiteral("中文"));
        choice->setCurrentIndex(1);
        emit choice->activated(1);
        QCOMPARE(w.rig.readFile(QStringLiteral("language.set")), QByteArray("en\n"));
        QCOMPARE(language::ChooseWindowLanguage({QStringLiteral("logger-tool")}, w.rig.folder.path()).language,
                 language::Language::English);
        QCOMPARE(w.find<QLabel>("lblStatus")->text(), QStringLiteral("界面语言改为 English，下次启动时生效。"));
        QCOMPARE(w.window.tabs()->tabText(0), QStringLiteral("实时采集"));
        choice->setCurrentIndex(0);
        emit choice->activated(0);
        QCOMPARE(w.rig.readFile(QStringLiteral("language.set")), QByteArray("zh\n"));
    }
};

QTEST_MAIN(TestWindowLanguage)
#include "test_window_language.moc"
