#pragma once
// What a download's CSV must hold: the simulated logger's records as the
// analysis page writes them, to compare byte for byte.
#include "record_memory.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace expected {

inline QString Tenths(int tenths)
{
    return QStringLiteral("%1%2.%3").arg(tenths < 0 ? "-" : "").arg(qAbs(tenths) / 10).arg(qAbs(tenths) % 10);
}

// The analysis page's CSV of the simulated logger's first `count` records.
inline QByteArray LoggersCsv(int count, int points)
{
    QStringList lines{QStringLiteral("时间")};
    for (int j = 1; j <= points; ++j)
        lines[0] += QStringLiteral(",%1 温度 (℃)").arg(j);
    for (int r = 0; r < count; ++r) {
        QString line = sim::RecordMemory::TimeOf(r).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        for (int j = 0; j < points; ++j)
            line += u',' + Tenths(sim::RecordMemory::Tenths(r, j));
        lines << line;
    }
    return "\xEF\xBB\xBF" + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

inline QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace expected
