#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lines {

// What a slow line needs, in the file line.set of the program folder (the
// window's; the command line takes --wait-ms and --connect-pause-ms):
//
//   reply-wait-ms = 1500      every reply is waited for at least this long
//   connect-pause-ms = 200    the pause after a line is opened, before the first frame
//
// 0, the default of both, keeps the line as a serial port behaves.
struct LineSettings {
    int replyWaitMs = 0;
    int connectPauseMs = 0;
    bool operator==(const LineSettings&) const = default;
};

inline constexpr int kLongestLineWaitMs = 60000;

struct LineSettingsParse {
    LineSettings settings;
    QStringList problems;  // lines that were not taken, each with its number and why
};

LineSettingsParse ParseLineSettings(const QByteArray& text);
QByteArray LineSettingsText(const LineSettings& settings);
QString LineSettingsPath(const QString& programFolder);

}  // namespace lines
