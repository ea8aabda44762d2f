#include "sensor_kinds.h"

#include <QCoreApplication>

namespace live {

std::optional<SensorKindText> KindText(int typeId)
{
    switch (typeId) {
    case 0: return SensorKindText{QCoreApplication::translate("live", "温度"), QStringLiteral("℃")};
    case 1: return SensorKindText{QCoreApplication::translate("live", "环境温度"), QStringLiteral("℃")};
    case 2: return SensorKindText{QCoreApplication::translate("live", "环境湿度"), QStringLiteral("%RH")};
    case 3: return SensorKindText{QCoreApplication::translate("live", "土壤水分"), QStringLiteral("%")};
    case 4: return SensorKindText{QCoreApplication::translate("live", "光 照 度"), QStringLiteral("LUX")};
    case 5: return SensorKindText{QCoreApplication::translate("live", "二氧化碳"), QStringLiteral("ppm")};
    case 6: return SensorKindText{QCoreApplication::translate("live", "电 压 值"), QStringLiteral("V")};
    case 7: return SensorKindText{QCoreApplication::translate("live", "电 流 值"), QStringLiteral("A")};
    case 8: return SensorKindText{QCoreApplication::translate("live", "酸 碱 度 "), QStringLiteral(" ")};
    case 9: return SensorKindText{QCoreApplication::translate("live", "NH3 含量"), QStringLiteral("ppm")};
    case 10: return SensorKindText{QCoreApplication::translate("live", "H2S 含量"), QStringLiteral("ppm")};
    case 12: return SensorKindText{QCoreApplication::translate("live", "氧气含量"), QStringLiteral("%")};
    case 13: return SensorKindText{QString(), QStringLiteral("℃")};
    default: return std::nullopt;
    }
}

}  // namespace live
