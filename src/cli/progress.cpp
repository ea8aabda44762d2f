/*
 * Reports progress on a text stream, as a bar redrawn in place on a terminal and as separate lines
 * elsewhere. start() sets the label, total and clock origin that later updates use, and finish()
 * ends a drawn bar's line. A total of zero or less prints nothing, which also keeps the divisions
 * by total_ valid.
 */
#include "progress.h"

#include "platform/clock.h"

#include <cmath>

namespace cli {
namespace {

constexpr int kBarWidth = 24;

}  // namespace

// 3725 gives "1:02:05" and 65 gives "1:05"; hours appear only when there are any.
QString DurationText(qint64 seconds)
{
    const qint64 h = seconds / 3600;
    const qint64 m = seconds / 60 % 60;
    const qint64 s = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

ProgressPrinter::ProgressPrinter(QTextStream& err, bool terminal, const platform::Clock& clock)
    : err_(err), terminal_(terminal), clock_(clock)
{
}

void ProgressPrinter::start(const QString& label, int total, const QString& unit)
{
    // Closes a bar still open from an earlier start, so the new one doesn't overwrite it.
    finish();
    label_ = label;
    unit_ = unit;
    total_ = total;
    tenths_ = 0;
    startMs_ = clock_.nowMs();
    if (terminal_ && total_ > 0)
        update(0);
}

void ProgressPrinter::update(int done)
{
    if (total_ <= 0 || silent_)
        return;
    done = qBound(0, done, total_);
    if (terminal_) {
        // The escape sequence erases to the end of the line, where a longer earlier bar would
        // leave its tail.
        err_ << '\r' << bar(done) << "\x1b[K";
        err_.flush();
        drawn_ = true;
        return;
    }
    // One line per tenth reached: 7 of 40 gives 1 and prints 10 %, and the next line waits for 8.
    const int tenths = int(qint64(done) * 10 / total_);
    if (tenths <= tenths_)
        return;
    tenths_ = tenths;
    err_ << QStringLiteral("%1: %2/%3 %4 (%5 %)\n").arg(label_).arg(done).arg(total_).arg(unit_).arg(tenths * 10);
    err_.flush();
}

void ProgressPrinter::finish()
{
    if (drawn_) {
        err_ << '\n';
        err_.flush();
    }
    drawn_ = false;
}

QString ProgressPrinter::bar(int done) const
{
    const int filled = int(qint64(done) * kBarWidth / total_);
    QString text = QStringLiteral("%1 [%2%3] %4/%5 %6")
                       .arg(label_, QString(filled, u'#'), QString(kBarWidth - filled, u'.'))
                       .arg(done)
                       .arg(total_)
                       .arg(unit_);
    const qint64 elapsedMs = clock_.nowMs() - startMs_;
    if (done > 0 && elapsedMs > 0) {
        const double rate = done * 1000.0 / double(elapsedMs);
        // With 30 of 120 done in 15 s the rate is 2.0 and 45 seconds are left.
        const qint64 left = qint64(std::ceil((total_ - done) / rate));
        text += QStringLiteral("  %1 %2/s  %3 left").arg(rate, 0, 'f', 1).arg(unit_, DurationText(left));
    } else {
        text += QStringLiteral("  -- %1/s  --:-- left").arg(unit_);
    }
    return text;
}

}  // namespace cli
