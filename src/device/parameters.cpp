/*
 * Gives a parameter's display name, translated for the screen or fixed for machine output, with an
 * empty string for an invalid index.
 */
#include "parameters.h"

#include <QCoreApplication>

namespace device {

QString ParameterName(int i)
{
    if (!IsParameter(i))
        return {};
    const char* label = kParameters[std::size_t(i)].label;
    // Parameter 9 has an empty label and becomes "参数 9".
    return *label ? QCoreApplication::translate("device", label) : QCoreApplication::translate("device", "参数 %1").arg(i);
}

QString ParameterKeyName(int i)
{
    if (!IsParameter(i))
        return {};
    const QString name = QString::fromUtf8(kParameters[std::size_t(i)].label);
    return name.isEmpty() ? QStringLiteral("参数 %1").arg(i) : name;
}

}  // namespace device
