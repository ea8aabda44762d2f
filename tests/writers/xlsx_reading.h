/*
 * Each reader fetches a member's bytes through Member, walks them in one forward pass and returns
 * plain Qt containers by value. Nothing is cached, so every call runs unzip again, and ReadSheet
 * runs it twice because it loads the shared strings first. A member that can't be read gives an
 * empty result, not an error. A cell's style is a position in the list that CellFormatCodes
 * returns.
 */
#pragma once
// Reads an .xlsx back without the library that wrote it: the members come
// out of the zip container through `unzip -p`, the XML through
// QXmlStreamReader.
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace xlsx {

// Ask this before reading a book: without unzip, Member returns empty bytes, just as it does for a
// member the book lacks.
inline bool HaveUnzip() { return !QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty(); }

inline QByteArray Member(const QString& book, const QString& member)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), book, member});
    unzip.waitForFinished(60000);
    return unzip.readAllStandardOutput();
}

struct Cell {
    QString type;   // t: "s" shared string, "inlineStr", "str", or empty for a number
    int style = 0;  // s: index into the cell formats
    QString value;  // the number, or the string itself
};

struct Sheet {
    QHash<QString, Cell> cells;  // by reference, "B2"
    // Counts row elements, so rows missing from the XML don't count: a sheet holding only rows 1
    // and 5 gives 2.
    int rows = 0;
    QHash<QString, QString> pane;  // the attributes of the pane element
};

inline QStringList SharedStrings(const QString& book)
{
    QStringList strings;
    QXmlStreamReader xml(Member(book, QStringLiteral("xl/sharedStrings.xml")));
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"si")
            strings.append(QString());
        else if (xml.isStartElement() && xml.name() == u"t" && !strings.isEmpty())
            strings.last() += xml.readElementText();
        else
            xml.readNext();
    }
    return strings;
}

// The number goes straight into the member name: 2 reads sheet2.xml, whatever the order of the
// tabs in workbook.xml.
inline Sheet ReadSheet(const QString& book, int number)
{
    const QStringList shared = SharedStrings(book);
    Sheet sheet;
    QXmlStreamReader xml(Member(book, QStringLiteral("xl/worksheets/sheet%1.xml").arg(number)));
    // The v and t elements carry no reference of their own, so the last c seen is kept for them.
    QString ref;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"pane") {
            for (const QXmlStreamAttribute& attribute : a)
                sheet.pane.insert(attribute.name().toString(), attribute.value().toString());
        } else if (xml.name() == u"row") {
            ++sheet.rows;
        } else if (xml.name() == u"c") {
            ref = a.value(QStringLiteral("r")).toString();
            sheet.cells[ref] = Cell{a.value(QStringLiteral("t")).toString(), a.value(QStringLiteral("s")).toInt(), QString()};
        } else if (xml.name() == u"v") {
            Cell& cell = sheet.cells[ref];
            cell.value = xml.readElementText();
            // Here v holds an index, not text: "3" is replaced by shared[3], and an index out of
            // range gives an empty string.
            if (cell.type == u"s")
                cell.value = shared.value(cell.value.toInt());
        } else if (xml.name() == u"t") {
            // Appended, because rich inline text splits one string over several t elements.
            sheet.cells[ref].value += xml.readElementText();
        }
    }
    return sheet;
}

// The number format code of each cell format (index = the cells' s).
inline QStringList CellFormatCodes(const QString& book)
{
    static const QHash<int, QString> builtIn = {{0, QStringLiteral("General")}, {22, QStringLiteral("m/d/yy h:mm")}};
    QHash<int, QString> custom;
    QStringList codes;
    QXmlStreamReader xml(Member(book, QStringLiteral("xl/styles.xml")));
    // cellStyleXfs holds xf elements too; counting those would shift every index.
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"cellXfs")
            inCellXfs = false;
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"numFmt")
            custom.insert(a.value(QStringLiteral("numFmtId")).toInt(), a.value(QStringLiteral("formatCode")).toString());
        else if (xml.name() == u"cellXfs")
            inCellXfs = true;
        else if (inCellXfs && xml.name() == u"xf") {
            const int id = a.value(QStringLiteral("numFmtId")).toInt();
            // A code declared in the book wins over the built-in one, and an id found in neither
            // is returned as text, so an undeclared 14 gives "14". The single pass relies on
            // numFmts coming before cellXfs.
            codes.append(custom.value(id, builtIn.value(id, QString::number(id))));
        }
    }
    return codes;
}

// Names come in the order workbook.xml lists them, hidden sheets included.
inline QStringList SheetNames(const QString& book)
{
    QStringList names;
    QXmlStreamReader xml(Member(book, QStringLiteral("xl/workbook.xml")));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"sheet")
            names.append(xml.attributes().value(QStringLiteral("name")).toString());
    }
    return names;
}

}  // namespace xlsx
