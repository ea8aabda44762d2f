// The record boxes as the operator uses them: what is typed or deleted in
// 数据源 is what "处理数据" and "处理并导出EXCEL" decode. Offscreen, on virtual time.
#include "record_memory.h"
#include "window_fixture.h"

#include "decoding/workbook_file.h"
#include "platform/workbook_reader.h"
#include "ui/bind.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

namespace {

const QString kExample = QStringLiteral(" 5B 5D 15 12 25 18 30 00 00 FA FF 38");
const QString kExampleLine = QStringLiteral("2015年12月25日18时30分00秒 25.0 -20.0 @1");

using testing::Window;

// Replaces a line edit's text as the operator does: select all, type.
void Type(Window& w, const char* name, const QString& text)
{
    auto* edit = w.find<QLineEdit>(name);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The lines of a record box as the operator sees them.
QStringList Lines(Window& w, const char* name)
{
    return w.find<QTextEdit>(name)->toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

// The decoded line of record r of the simulated logger, up to its values.
QString TimeOf(int r)
{
    return sim::RecordMemory::TimeOf(r).toString(QStringLiteral("yyyy年MM月dd日HH时mm分ss秒 "));
}

}  // namespace

class TestRecordBoxes : public QObject {
    Q_OBJECT
private slots:
    // The worked example typed into 数据源 with 2 points and 条数 "1".
    void typedTextIsDecoded()
    {
        Window w;
        w.form.shared.PointCount = 2;
        w.window.tabs()->setCurrentIndex(1);
        auto* source = w.find<QTextEdit>("txtReceive");
        source->setFocus();
        QTest::keyClicks(source, kExample);
        Type(w, "txtRecord", QStringLiteral("1"));
        QCOMPARE(w.form.records.txtReceive.text(), kExample);
        QCOMPARE(w.form.records.txtRecord.text(), QStringLiteral("1"));

        w.click("Command3");

        QCOMPARE(w.rig.dialogs.messages(), QStringList());
        QCOMPARE(w.form.records.txtHaveDone.text(), kExampleLine + QStringLiteral("\r\n"));
        QCOMPARE(Lines(w, "txtHaveDone"), QStringList{kExampleLine});
        QCOMPARE(source->toPlainText(), kExample);  // decoding leaves the source as it is
    }

    // After a download the operator deletes one block's text from 数据源:
    // the records that began in it are neither decoded nor exported; the
    // others are.
    void deletedBlockIsNeitherDecodedNorExported()
    {
        Window w;
        w.form.shared.PointCount = 2;
        sim::RecordMemory::Fill(w.rig.model, 2, 40);
        w.window.tabs()->setCurrentIndex(0);
        w.click("cmdReadAllpage");
        QCOMPARE(Lines(w, "txtHaveDone").size(), 40);
        w.window.tabs()->setCurrentIndex(1);
        auto* source = w.find<QTextEdit>("txtReceive");
        QCOMPARE(source->toPlainText().size(), 4 * 600);  // four blocks of 200 bytes

        // Block 1, the bytes at 200 to 399: selected and deleted with the key.
        QTextCursor cursor = source->textCursor();
        cursor.setPosition(600);
        cursor.setPosition(1200, QTextCursor::KeepAnchor);
        source->setTextCursor(cursor);
        source->setFocus();
        QTest::keyClick(source, Qt::Key_Delete);
        QCOMPARE(w.form.records.txtReceive.text(), source->toPlainText());
        QCOMPARE(source->toPlainText().size(), 3 * 600);

        w.click("Command3");
        const QString shown = w.find<QTextEdit>("txtHaveDone")->toPlainText();
        const auto began = [](int r, int block) { return 12 * r >= 200 * block && 12 * r < 200 * (block + 1); };
        for (int r = 0; r < 40; ++r)
            QVERIFY2(shown.contains(TimeOf(r)) != began(r, 1), qPrintable(TimeOf(r)));

        const QString book = platform::Join(w.rig.ctx.path(QStringLiteral("data")),
                                            decoding::WorkbookFileName(w.rig.clock.localNow()));
        w.rig.dialogs.asked.clear();
        w.click("cmdDoWithData");
        QCOMPARE(w.rig.dialogs.messages(),
                 QStringList{QStringLiteral("EXCEL数据表已成功生成，文件所在位置为") + QDir::toNativeSeparators(book)});
        const auto cells = platform::ReadFirstSheet(book);
        QVERIFY(cells);
        QStringList times;
        for (const auto& [at, value] : *cells)
            if (at.second == 0 && at.first >= 2)
                times << std::get<QString>(value);
        for (int r = 0; r < 40; ++r)
            QVERIFY2(times.contains(TimeOf(r)) != began(r, 1), qPrintable(TimeOf(r)));
    }

    // What the operator types comes back into the field at once, without the
    // box being reset: the cursor and the formatting stay. The program's own
    // changes are not read back as edits.
    void richBoxReadsBackEdits()
    {
        QTextEdit edit;
        edit.setAcceptRichText(false);
        panel::RichField field;
        ui::BindRich(&edit, field);
        QSignalSpy resets(&field, &panel::RichField::reset);
        QSignalSpy edits(&field, &panel::RichField::edited);

        field.setText(QStringLiteral("line 1\r\nline 2\r\n"));
        field.append(QStringLiteral("tail"));
        field.format(0, 4, true, Qt::red);
        QCOMPARE(edits.size(), 0);  // the program's changes are no edits

        edit.setFocus();
        edit.moveCursor(QTextCursor::End);
        QTest::keyClicks(&edit, QStringLiteral("!"));
        QCOMPARE(field.text(), QStringLiteral("line 1\r\nline 2\r\ntail!"));  // line breaks stay CR LF
        QCOMPARE(edits.size(), 1);
        QCOMPARE(resets.size(), 1);  // only the program's setText
        QCOMPARE(edit.textCursor().position(), edit.document()->characterCount() - 1);
        QTextCursor bold(edit.document());
        bold.setPosition(2);
        QCOMPARE(bold.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(field.formats().size(), 1);

        // Deleting with the key, then the program appends: both are in the field and the box.
        edit.moveCursor(QTextCursor::Start);
        QTest::keyClick(&edit, Qt::Key_Delete);
        field.append(QStringLiteral("+"));
        QCOMPARE(field.text(), QStringLiteral("ine 1\r\nline 2\r\ntail!+"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("ine 1\nline 2\ntail!+"));
        QCOMPARE(edits.size(), 2);
    }
};

QTEST_MAIN(TestRecordBoxes)
#include "test_record_boxes.moc"
