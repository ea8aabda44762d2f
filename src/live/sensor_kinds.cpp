/*
 * Maps a sensor kind code to its caption and unit from a single table. KindText and KindKeyText
 * both look the code up there and differ only in whether the caption passes through the
 * translator.
 */
#include "sensor_kinds.h"

#include <QCoreApplication>

namespace live {

namespace {

struct Written {
    // Points at a string literal, so it stays valid after the lookup returns.
    const char* caption;
    QString unit;
};

std::optional<Written> KindAsWritten(int typeId)
{
    // QT_TRANSLATE_NOOP only marks a caption for the translation tools and yields it unchanged;
    // the translation happens in KindText, at each call.
    switch (typeId) {
    case 0: return Written{QT_TRANSLATE_NOOP("live", "温度"), QStringLiteral("℃")};
    case 1: return Written{QT_TRANSLATE_NOOP("live", "环境温度"), QStringLiteral("℃")};
    case 2: return Written{QT_TRANSLATE_NOOP("live", "环境湿度"), QStringLiteral("%RH")};
    case 3: return Written{QT_TRANSLATE_NOOP("live", "土壤水分"), QStringLiteral("%")};
    case 4: return Written{QT_TRANSLATE_NOOP("live", "光 照 度"), QStringLiteral("LUX")};
    case 5: return Written{QT_TRANSLATE_NOOP("live", "二氧化碳"), QStringLiteral("ppm")};
    case 6: return Written{QT_TRANSLATE_NOOP("live", "电 压 值"), QStringLiteral("V")};
    case 7: return Written{QT_TRANSLATE_NOOP("live", "电 流 值"), QStringLiteral("A")};
    case 8: return Written{QT_TRANSLATE_NOOP("live", "酸 碱 度 "), QStringLiteral(" ")};
    case 9: return Written{QT_TRANSLATE_NOOP("live", "NH3 含量"), QStringLiteral("ppm")};
    case 10: return Written{QT_TRANSLATE_NOOP("live", "H2S 含量"), QStringLiteral("ppm")};
    case 12: return Written{QT_TRANSLATE_NOOP("live", "氧气含量"), QStringLiteral("%")};
    // Only the unit is set: Grid::DivShow skips an empty caption.
    case 13: return Written{"", QStringLiteral("℃")};
    // Code 11 and whatever lies outside 0..13 end here.
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<SensorKindText> KindText(int typeId)
{
    if (const auto kind = KindAsWritten(typeId))
        return SensorKindText{QCoreApplication::translate("live", kind->caption), kind->unit};
    return std::nullopt;
}

std::optional<SensorKindText> KindKeyText(int typeId)
{
    if (const auto kind = KindAsWritten(typeId))
        return SensorKindText{QString::fromUtf8(kind->caption), kind->unit};
    return std::nullopt;
}

}  // namespace live
