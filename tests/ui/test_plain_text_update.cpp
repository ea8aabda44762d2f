// The reply echo (txtState) is set by replacing only the characters that
// changed when it can be; whichever way it is set, the box looks and reads
// as if setPlainText had set it: the same pixels, text, cursor, scroll,
// undo history and modified flag, and it tells of its new text once.
// Offscreen.
#include "ui/plain_text_update.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QtTest>

namespace {

// Each byte is a space and two hex digits, so byte n starts at character 3n and the 79 bytes make
// 237 characters. The positions used below rely on this.
const QString kReply = QStringLiteral(" 02 03 80 00 E6 00 ED 00 E2 00 ED 01 09 01 25 01 30 01 25 01 10 01 05 01 10 01 2C"
                                      " 01 48 01 53 01 48 01 33 01 28 01 33 01 4F 01 6B 01 76 01 6B 01 56 01 4B 01 56"
                                      " 01 72 01 8E 01 99 01 8E 01 79 01 6E 01 79 01 95 01 B1 01 BC 01 B1 01 9C 01 91");

// The echo box as the window has it: a few lines high, the scroll bar on.
struct Box {
    QPlainTextEdit edit;
    Box()
    {
        // With the bar always on, the text's width does not depend on how long the text is, so
        // both boxes wrap their lines alike.
        edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit.resize(420, 46);
        edit.show();
    }
    void settle()
    {
        // Delivers the posted layout and update events first, then whatever else is pending, so
        // that a grab or a scroll value is not read half way through a change.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QImage look()
    {
        settle();
        return edit.grab().toImage();
    }
};

// How the operator may have left the box before the new text comes.
enum class Before { AsSet, CursorMoved, Scrolled, Typed, Selected };

// Applied alike to both boxes, so that any difference afterwards comes from the way the new text
// was set.
void Leave(Box& box, Before how)
{
    QTextCursor cursor = box.edit.textCursor();
    switch (how) {
    case Before::AsSet:
        break;
    case Before::CursorMoved:
        cursor.setPosition(7);
        box.edit.setTextCursor(cursor);
        break;
    case Before::Scrolled:
        box.edit.verticalScrollBar()->setValue(box.edit.verticalScrollBar()->maximum());
        break;
    case Before::Typed:
        // characterCount() includes the final paragraph separator, so one less is the position at
        // the end of the text.
        cursor.setPosition(box.edit.document()->characterCount() - 1);
        // This edit leaves an undo step and the modified flag behind, and a text that differs from
        // the one set before.
        cursor.insertText(QStringLiteral(" 7"));
        cursor.setPosition(0);
        box.edit.setTextCursor(cursor);
        break;
    case Before::Selected:
        // Anchor 3 and position 9 select characters 3 to 8, which in kReply are " 03 80".
        cursor.setPosition(3);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        box.edit.setTextCursor(cursor);
        break;
    }
    box.settle();
}

}  // namespace

// Lets the enum be a test data column. The macro specialises a Qt template, so it stands at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Before)

class TestPlainTextUpdate : public QObject {
    Q_OBJECT
private slots:
    void looksAsSetPlainTextLeavesIt_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Before>("before");
        QString values = kReply;
        // The sequence occurs once and its replacement is equally long, so only digits change and
        // every byte keeps its place.
        values.replace(QStringLiteral("01 25 01 30"), QStringLiteral("02 5A 00 07"));
        QTest::newRow("values changed") << kReply << values << Before::AsSet;
        QTest::newRow("one character") << kReply << QString(kReply).replace(40, 1, u'F') << Before::AsSet;
        QTest::newRow("last character") << kReply << kReply.chopped(1) + u'0' << Before::AsSet;
        QTest::newRow("longer") << kReply << kReply + QStringLiteral(" 11 22 33 44 55 66 77 88 99 AA BB CC DD EE")
                                << Before::AsSet;
        QTest::newRow("shorter") << kReply << kReply.left(20) << Before::AsSet;
        // The matching start and matching end overlap here: the first 11 characters agree, and so
        // do the last 12, yet the old text has only 12. Counting both in full would claim more
        // characters than there are.
        QTest::newRow("a repeat inside") << QStringLiteral(" 01 01 01 02") << QStringLiteral(" 01 01 01 01 01 02")
                                         << Before::AsSet;
        QTest::newRow("first character") << kReply << u'X' + kReply.mid(1) << Before::AsSet;
        QTest::newRow("from nothing") << QString() << kReply << Before::AsSet;
        QTest::newRow("to nothing") << kReply << QString() << Before::AsSet;
        // A line break makes a second text block, so this row and the next change the block count
        // as well as the characters.
        QTest::newRow("to two lines") << kReply << kReply.left(30) + u'\n' + kReply.mid(30) << Before::AsSet;
        QTest::newRow("from two lines") << kReply.left(30) + u'\n' + kReply.mid(30) << values << Before::AsSet;
        QTest::newRow("cursor moved") << kReply << values << Before::CursorMoved;
        QTest::newRow("scrolled") << kReply << values << Before::Scrolled;
        QTest::newRow("typed into") << kReply << values << Before::Typed;
        QTest::newRow("text selected") << kReply << values << Before::Selected;
    }
    void looksAsSetPlainTextLeavesIt()
    {
        QFETCH(QString, shown);
        QFETCH(QString, text);
        QFETCH(Before, before);
        Box set, replaced;
        for (Box* box : {&set, &replaced}) {
            box->edit.setPlainText(shown);
            Leave(*box, before);
        }
        // Connected only after the box is prepared, so the count covers the update alone. The text
        // is read inside the handler, which would expose a signal sent while the change is half
        // done.
        int told = 0;
        QString toldText;
        connect(&replaced.edit, &QPlainTextEdit::textChanged, this, [&] {
            ++told;
            toldText = replaced.edit.toPlainText();
        });
        set.edit.setPlainText(text);
        ui::SetPlainTextAsIs(&replaced.edit, text);

        // As the box is painted, and after.
        const QImage look = replaced.look();
        QCOMPARE(look, set.look());
        QCOMPARE(replaced.edit.toPlainText(), text);
        QCOMPARE(told, 1);
        QCOMPARE(toldText, text);
        QCOMPARE(replaced.edit.textCursor().position(), set.edit.textCursor().position());
        QCOMPARE(replaced.edit.textCursor().anchor(), set.edit.textCursor().anchor());
        QCOMPARE(replaced.edit.verticalScrollBar()->value(), set.edit.verticalScrollBar()->value());
        QCOMPARE(replaced.edit.verticalScrollBar()->maximum(), set.edit.verticalScrollBar()->maximum());
        // The typed row matters most here: its box has an undo step and the modified flag when the
        // new text arrives, while the other rows start with neither.
        QCOMPARE(replaced.edit.document()->isUndoAvailable(), set.edit.document()->isUndoAvailable());
        QCOMPARE(replaced.edit.document()->isModified(), set.edit.document()->isModified());
        QCOMPARE(replaced.edit.document()->blockCount(), set.edit.document()->blockCount());
    }

    // The text it shows already is not set again: the box stays as the operator left it.
    void theTextShownIsKept()
    {
        Box box;
        box.edit.setPlainText(kReply);
        Leave(box, Before::Selected);
        int told = 0;
        connect(&box.edit, &QPlainTextEdit::textChanged, this, [&] { ++told; });
        ui::SetPlainTextAsIs(&box.edit, kReply);
        QCOMPARE(told, 0);
        // Setting the text anew would drop the selection, so finding it intact shows that the box
        // was left alone.
        QCOMPARE(box.edit.textCursor().selectedText(), kReply.mid(3, 6));
    }

    // Poll after poll, the echo stays as setPlainText leaves it.
    void pollAfterPoll()
    {
        Box set, replaced;
        QString text = kReply;
        for (int poll = 0; poll < 20; ++poll) {
            for (int k = 0; k < 8; ++k) {
                // Positions run from 16 to 236, so the first 16 characters never change. In poll
                // 0, k = 1 gives 16 + 13 = 29, where a 0 becomes 1; k = 2 gives 42, a space, which
                // is skipped to keep the bytes apart. The length stays the same throughout.
                const int at = 16 + (poll * 7 + k * 13) % (int(text.size()) - 16);
                if (text[at] != u' ')
                    text[at] = QChar(u"0123456789ABCDEF"[(poll + k) % 16]);
            }
            // Both boxes start empty, so the first poll fills them; each later one builds on the
            // text of the poll before, and a difference left by one update could show in the next.
            set.edit.setPlainText(text);
            ui::SetPlainTextAsIs(&replaced.edit, text);
            QCOMPARE(replaced.edit.toPlainText(), text);
            QCOMPARE(replaced.look(), set.look());
        }
    }
};

QTEST_MAIN(TestPlainTextUpdate)
#include "test_plain_text_update.moc"
