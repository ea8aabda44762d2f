/*
 * Turns the cells of a sheet into a line-based listing and parses such a listing back under strict
 * rules. The writer hands out one line at a time; the parser's feed() takes pieces cut anywhere,
 * joins split lines in pending_ and passes finished lines to takeLine(), which leaves cell lines
 * to takeCell(). The helpers refuse other spellings of a value than the writer's own. Once the
 * parser has left the Reading state, further bytes make the listing Broken.
 */
#include "sheet_listing.h"

#include <QString>

#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr QByteArrayView kStart = "logger-workbook-reader 1";
// A text of a sheet holds at most 65535 characters; its line stays well under this.
constexpr qsizetype kLongestLine = qsizetype(1) << 20;

// Copies the bit pattern, so NaN and negative zero also come back exactly: 1.0 becomes
// 3ff0000000000000. The padding matters because Bits() takes nothing but 16 digits.
QByteArray NumberBits(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return QByteArray::number(bits, 16).rightJustified(16, '0');
}

// Splits at single spaces into exactly N fields.
template <std::size_t N>
bool Fields(QByteArrayView line, std::array<QByteArrayView, N>& fields)
{
    qsizetype from = 0;
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const qsizetype space = line.indexOf(' ', from);
        if (space < 0)
            return false;
        fields[i] = line.sliced(from, space - from);
        from = space + 1;
    }
    // The last field may be empty, as it is for an empty text, but a further space in it means too
    // many fields.
    fields[N - 1] = line.sliced(from);
    return !fields[N - 1].contains(' ');
}

// A decimal number in [0, below) without sign or leading zeros.
std::optional<qint64> Count(QByteArrayView digits, qint64 below)
{
    // Ten digits are enough for the limits used here and keep value below 10^10, so the loop
    // cannot overflow. "0" passes, "007" does not.
    if (digits.isEmpty() || digits.size() > 10 || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    qint64 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value >= below)
        return std::nullopt;
    return value;
}

std::optional<double> Bits(QByteArrayView hex)
{
    if (hex.size() != 16)
        return std::nullopt;
    quint64 bits = 0;
    for (const char c : hex) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return std::nullopt;
        bits = bits << 4 | quint64(digit);
    }
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Base64 exactly as the writer makes it, holding well-formed UTF-8.
std::optional<QString> Text(QByteArrayView base64)
{
    const QByteArray encoded = base64.toByteArray();
    auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    // Encoding the result again catches input that decodes but is not spelled as toBase64() spells
    // it.
    if (!decoded || decoded.decoded.toBase64() != encoded)
        return std::nullopt;
    QString text = QString::fromUtf8(decoded.decoded);
    // fromUtf8() puts replacement characters in place of malformed bytes, so those do not turn
    // back into the same bytes.
    if (text.toUtf8() != decoded.decoded)
        return std::nullopt;
    return text;
}

}  // namespace

void WriteSheetListing(const SheetCells& cells, const std::function<void(QByteArrayView)>& out)
{
    out(kStart.toByteArray() + '\n');
    for (const auto& [at, value] : cells) {
        QByteArray line;
        if (const double* number = std::get_if<double>(&value))
            line = "n " + QByteArray::number(at.first) + ' ' + QByteArray::number(at.second) + ' ' + NumberBits(*number);
        else
            line = "t " + QByteArray::number(at.first) + ' ' + QByteArray::number(at.second) + ' ' +
                   std::get<QString>(value).toUtf8().toBase64();
        out(line + '\n');
    }
    out("end " + QByteArray::number(qulonglong(cells.size())) + '\n');
}

QByteArray SheetListing(const SheetCells& cells)
{
    QByteArray listing;
    WriteSheetListing(cells, [&](QByteArrayView line) { listing += line; });
    return listing;
}

QByteArray RefusalListing(int code) { return kStart.toByteArray() + "\nunreadable " + QByteArray::number(code) + '\n'; }

SheetListingParser::State SheetListingParser::feed(QByteArrayView bytes)
{
    qsizetype from = 0;
    while (state_ == State::Reading && from < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', from);
        // An unfinished line waits in pending_ for the next feed(); the limit keeps input without
        // line breaks from growing it endlessly.
        if (end < 0) {
            pending_.append(bytes.sliced(from));
            if (pending_.size() > kLongestLine)
                state_ = State::Broken;
            return state_;
        }
        bool taken = false;
        if (pending_.isEmpty()) {
            taken = takeLine(bytes.sliced(from, end - from));
        } else {
            pending_.append(bytes.sliced(from, end - from));
            taken = pending_.size() <= kLongestLine && takeLine(pending_);
            pending_.clear();
        }
        if (!taken)
            state_ = State::Broken;
        from = end + 1;
    }
    // A final state stops the loop early, and a later call skips it, so leftover bytes turn even a
    // complete sheet into Broken. An empty piece changes nothing.
    if (from < bytes.size())  // bytes after the last line
        state_ = State::Broken;
    return state_;
}

bool SheetListingParser::takeLine(QByteArrayView line)
{
    if (!started_) {
        started_ = true;
        return line == kStart;
    }
    if (line.startsWith("end ")) {
        // The bound is one past a full sheet of 65536 * 256 = 16777216 cells. The count must match
        // the cells taken, so lost lines are noticed.
        const auto count = Count(line.sliced(4), qint64(kSheetRows) * kSheetColumns + 1);
        if (!count || qulonglong(*count) != qulonglong(cells_.size()))
            return false;
        state_ = State::Sheet;
        return true;
    }
    if (line.startsWith("unreadable ")) {
        if (!cells_.empty())
            return false;
        QByteArrayView code = line.sliced(11);
        const bool negative = code.startsWith('-');
        if (negative)
            code = code.sliced(1);
        const auto magnitude = Count(code, qint64(1) << 31);
        // "-0" is refused because RefusalListing() writes a plain 0.
        if (!magnitude || (negative && *magnitude == 0))
            return false;
        refusal_ = int(negative ? -*magnitude : *magnitude);
        state_ = State::Refused;
        return true;
    }
    if (line.size() < 2 || line[1] != ' ')
        return false;
    return takeCell(line[0], line.sliced(2));
}

bool SheetListingParser::takeCell(char kind, QByteArrayView rest)
{
    std::array<QByteArrayView, 3> fields;
    if (!Fields(rest, fields))
        return false;
    const auto row = Count(fields[0], kSheetRows);
    const auto column = Count(fields[1], kSheetColumns);
    if (!row || !column)
        return false;
    const auto at = std::make_pair(int(*row), int(*column));
    // The new key must be greater than the last one stored, which refuses repeats and disorder:
    // after (2, 5), both (2, 5) and (2, 4) fail while (3, 0) passes. The end() hints below rely on
    // this order to insert cheaply.
    if (!cells_.empty() && !(cells_.rbegin()->first < at))
        return false;
    if (kind == 'n') {
        const auto number = Bits(fields[2]);
        if (!number)
            return false;
        cells_.emplace_hint(cells_.end(), at, *number);
        return true;
    }
    if (kind == 't') {
        auto text = Text(fields[2]);
        if (!text)
            return false;
        cells_.emplace_hint(cells_.end(), at, std::move(*text));
        return true;
    }
    return false;
}

}  // namespace platform
