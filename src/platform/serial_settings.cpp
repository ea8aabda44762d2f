/*
 * Converts between a baud rate and settings text such as "9600,N,8,1"; text of another shape, or a
 * rate not above zero, gives 0.
 */
#include "serial_port.h"

#include <QStringList>

namespace platform {

int BaudFromSettings(const QString& settings)
{
    const QStringList parts = settings.split(u',');
    if (parts.size() != 4 || parts[1] != u"N" || parts[2] != u"8" || parts[3] != u"1")
        return 0;
    bool ok = false;
    const int baud = parts[0].toInt(&ok);
    return ok && baud > 0 ? baud : 0;
}

QString SettingsText(int baud)
{
    return QString::number(baud) + QStringLiteral(",N,8,1");
}

}  // namespace platform
