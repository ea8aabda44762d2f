#pragma once
#include <QString>
#include <QTextStream>

namespace platform {
class Clock;
}

namespace cli {

// Progress of a long run on stderr. On a terminal a bar redrawn in place:
// done and total, rate and time left. Otherwise (a log, a pipe, the
// journal) one plain line each time another 10 % is done.
class ProgressPrinter {
public:
    ProgressPrinter(QTextStream& err, bool terminal, const platform::Clock& clock);

    // A new run: "station 2", 40 "blocks".
    void start(const QString& label, int total, const QString& unit);
    void update(int done);
    // Ends the bar's line on a terminal; nothing otherwise.
    void finish();
    // --quiet: nothing at all.
    void silence() { silent_ = true; }

private:
    QString bar(int done) const;

    QTextStream& err_;
    bool terminal_;
    const platform::Clock& clock_;
    QString label_;
    QString unit_;
    int total_ = 0;
    int tenths_ = 0;       // tenths of the total told so far, plain lines
    qint64 startMs_ = 0;
    bool drawn_ = false;
    bool silent_ = false;
};

// "0:42", "1:02:03".
QString DurationText(qint64 seconds);

}  // namespace cli
