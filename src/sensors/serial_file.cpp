#include "serial_file.h"

#include "platform/text_codec.h"

#include <QRegularExpression>

namespace sensors {

namespace {

// Reads the fields of the file one after the other.
class FieldReader {
public:
    explicit FieldReader(QString text) : text_(std::move(text)) {}

    std::optional<QString> next()
    {
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t'))
            ++pos_;
        if (pos_ >= text_.size())
            return std::nullopt;
        QString value;
        if (text_[pos_] == u'"') {
            qsizetype close = text_.indexOf(u'"', pos_ + 1);
            if (close < 0)
                close = text_.size();
            value = text_.mid(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            skipToDelimiter();
        } else {
            const qsizetype start = pos_;
            skipToDelimiter();
            value = text_.mid(start, pos_ - start);
            while (value.endsWith(u' ') || value.endsWith(u'\t'))
                value.chop(1);
        }
        consumeDelimiter();
        return value;
    }

private:
    void skipToDelimiter()
    {
        while (pos_ < text_.size() && text_[pos_] != u',' && text_[pos_] != u'\r' && text_[pos_] != u'\n')
            ++pos_;
    }
    void consumeDelimiter()
    {
        if (pos_ >= text_.size())
            return;
        if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n')
            ++pos_;
        ++pos_;
    }

    QString text_;
    qsizetype pos_ = 0;
};

}  // namespace

QByteArray SerialListFile(const QStringList& serials)
{
    QByteArray bytes = platform::GbkLine(QString::number(serials.size()));
    for (const QString& serial : serials)
        bytes += platform::GbkLine(QStringLiteral("\"") + serial + QStringLiteral("\""));
    return bytes;
}

SerialList ParseSerialList(const QByteArray& bytes)
{
    SerialList out;
    FieldReader reader(platform::FromGbk(bytes));
    const auto count = reader.next();
    static const QRegularExpression whole(QStringLiteral("^\\d{1,5}$"));
    if (!count || !whole.match(*count).hasMatch() || count->toInt() > 32767)
        return out;
    out.announced = count->toInt();
    const int readable = qMin(*out.announced, SerialList::kMostSerials);
    for (int k = 1; k <= readable; ++k) {
        const auto serial = reader.next();
        if (!serial)
            break;
        out.serials << *serial;
    }
    return out;
}

QStringList SerialPieces(const QString& serial) { return serial.split(u' ', Qt::KeepEmptyParts); }

bool IsValidSerial(const QString& serial) { return SerialPieces(serial).value(0) == QStringLiteral("28"); }

}  // namespace sensors
