#include "csv_writer.h"
#include "platform/write_failure.h"

#include "writers/csv_text.h"

#include "analysis/format.h"
#include "analysis/wall_time.h"

#include <cerrno>
#include <QSaveFile>

#include <charconv>
#include <cstdio>
#include <limits>

namespace writers {

namespace {

// "YYYY-MM-DD HH:MM:SS" written straight into the line; the date is worked
// out once per day.
class TimeText {
public:
    void append(QByteArray& line, qint64 ms)
    {
        const qint64 day = ms >= 0 ? ms / analysis::kDayMs : -((-ms + analysis::kDayMs - 1) / analysis::kDayMs);
        if (day != day_) {
            day_ = day;
            const QDate date = analysis::WallDateTime(day * analysis::kDayMs).date();
            std::snprintf(date_, sizeof date_, "%04d-%02d-%02d ", date.year(), date.month(), date.day());
        }
        const qint64 second = (ms - day * analysis::kDayMs) / 1000;
        char time[16];
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", int(second / 3600), int(second / 60 % 60),
                      int(second % 60));
        line.append(date_).append(time);
    }

private:
    qint64 day_ = std::numeric_limits<qint64>::min();
    char date_[24] = {};
};

// One decimal from the tenths, without going through a floating-point number.
void AppendTenths(QByteArray& line, qint64 tenths)
{
    char text[32];
    char* end = text;
    if (tenths < 0)
        *end++ = '-';
    const qint64 magnitude = tenths < 0 ? -tenths : tenths;
    end = std::to_chars(end, text + 24, magnitude / 10).ptr;  // 19 digits at most; room for two more
    *end++ = '.';
    *end++ = char('0' + magnitude % 10);
    line.append(text, end - text);
}

}  // namespace

bool WriteCsv(QIODevice& out, const analysis::Recording& recording, analysis::TemperatureScale scale)
{
    QStringList header{CsvField(QStringLiteral("时间"))};
    for (const analysis::Series& series : recording.series)
        header.append(CsvField(analysis::PointLabel(series.point, scale)));
    QByteArray chunk = QByteArray("\xEF\xBB\xBF") + header.join(u',').toUtf8() + "\r\n";

    // Each series holds the records that have its point, in time order: a
    // cursor per series walks along the rows.
    QVector<qsizetype> cursor(recording.series.size(), 0);
    QVector<bool> celsius(recording.series.size());
    for (qsizetype k = 0; k < recording.series.size(); ++k)
        celsius[k] = analysis::IsCelsius(recording.series[k].point.unit);
    TimeText timeText;
    for (const qint64 time : recording.times) {
        timeText.append(chunk, time);
        for (qsizetype k = 0; k < recording.series.size(); ++k) {
            const analysis::Series& series = recording.series[k];
            chunk.append(',');
            qsizetype& at = cursor[k];
            while (at < series.size() && series.times[at] < time)
                ++at;
            if (at < series.size() && series.times[at] == time) {
                const qint64 tenths = series.tenths(at);
                AppendTenths(chunk, celsius[k] && scale == analysis::TemperatureScale::Fahrenheit
                                        ? analysis::FahrenheitTenths(tenths)
                                        : tenths);
            }
        }
        chunk.append("\r\n");
        if (chunk.size() >= (1 << 20)) {
            if (out.write(chunk) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    return out.write(chunk) == chunk.size();
}

bool WriteCsvFile(const QString& path, const analysis::Recording& recording, analysis::TemperatureScale scale,
                  QString* error)
{
    // Unbuffered: a write the disk cuts short must show in its count, or
    // commit() lets the shortened file replace the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    errno = 0;
    if (!WriteCsv(file, recording, scale) || !file.commit()) {
        if (error)
            *error = platform::WriteFailure(file, errno);
        return false;
    }
    return true;
}

}  // namespace writers
