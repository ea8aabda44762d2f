/*
 * Turns the text of two settings files into numbers and writes one of them back. Both parsers
 * share a tokenizer and then assign fields by position, filling in what they can even when the
 * file is not well formed, so callers must look at that flag as well as the settings.
 */
#include "settings_files.h"

#include <QRegularExpression>
#include <QStringList>

namespace bus {
namespace {

// The numbers of a settings file in order; nullopt for a field that is not a
// whole number within the range.
QVector<std::optional<qint64>> Numbers(QByteArray bytes, qint64 min, qint64 max, bool& clean)
{
    // Left in place, the mark would stick to the first number and make it unreadable.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);  // a byte-order mark left by an editor
    // A run of separators counts as one, so an empty field vanishes: "1,,2" gives two numbers and
    // later fields move up.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList tokens = QString::fromLatin1(bytes).split(separators, Qt::SkipEmptyParts);
    QVector<std::optional<qint64>> out;
    clean = true;
    for (const QString& token : tokens) {
        bool ok = false;
        const qint64 value = token.toLongLong(&ok);
        if (ok && value >= min && value <= max) {
            out.append(value);
        } else {
            // The empty entry holds the place, so the fields after it keep their index.
            out.append(std::nullopt);
            clean = false;
        }
    }
    return out;
}

}  // namespace

CommParse ParseCommSet(const QByteArray& bytes)
{
    CommParse parse;
    bool clean = false;
    const auto numbers = Numbers(bytes, -32768, 2147483647, clean);
    // The shared range is wide enough for the baud rate, so the port needs its own upper limit:
    // 40000 gets this far and is turned down here.
    if (numbers.size() > 0 && numbers[0] && *numbers[0] <= 32767)
        parse.settings.PortNumber = int(*numbers[0]);
    else
        clean = false;
    if (numbers.size() > 1 && numbers[1])
        parse.settings.BaudRate = int(*numbers[1]);
    else
        clean = false;
    parse.wellFormed = clean && numbers.size() == 2;
    return parse;
}

ModParse ParseModSet(const QByteArray& bytes)
{
    ModParse parse;
    bool clean = false;
    const auto numbers = Numbers(bytes, -32768, 32767, clean);
    // An unreadable entry becomes 0, while one missing from a short file keeps its initial value.
    for (int i = 0; i < 32 && i < numbers.size(); ++i)
        parse.settings.SensorKind[i] = numbers[i] ? int(*numbers[i]) : 0;
    if (numbers.size() > 32 && numbers[32])
        parse.settings.StationAddress = int(*numbers[32]);
    parse.wellFormed = clean && numbers.size() == 33;
    return parse;
}

QByteArray CommSetText(int portNumber, int baudRate)
{
    return QByteArray::number(portNumber) + ',' + QByteArray::number(baudRate) + "\r\n";
}

}  // namespace bus
