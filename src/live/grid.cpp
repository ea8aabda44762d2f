#include "grid.h"

namespace live {

Grid::Grid(QObject* parent) : QObject(parent)
{
    for (int k = 0; k < kPoints; ++k) {
        lblValue_[k] = std::make_unique<panel::Field>(QStringLiteral("1"));
        txtValue1_[k] = std::make_unique<panel::Field>(QStringLiteral("0"));
        lblUnit_[k] = std::make_unique<panel::Field>(QStringLiteral("℃"));
    }
}

void Grid::layout(int n)
{
    n = qBound(0, n, kPoints);
    for (int k = 0; k < kPoints; ++k) {
        lblValue_[k]->setVisible(false);
        txtValue1_[k]->setVisible(false);
        lblUnit_[k]->setVisible(false);
    }
    for (int k = 0; k < n; ++k) {
        lblValue_[k]->setVisible(true);
        txtValue1_[k]->setVisible(true);
        lblUnit_[k]->setVisible(true);
        lblValue_[k]->setText(QString::number(k + 1));
    }
}

std::optional<SensorKindText> KindText(int typeId)
{
    switch (typeId) {
    case 0: return SensorKindText{QStringLiteral("温度"), QStringLiteral("℃")};
    case 1: return SensorKindText{QStringLiteral("环境温度"), QStringLiteral("℃")};
    case 2: return SensorKindText{QStringLiteral("环境湿度"), QStringLiteral("%RH")};
    case 3: return SensorKindText{QStringLiteral("土壤水分"), QStringLiteral("%")};
    case 4: return SensorKindText{QStringLiteral("光 照 度"), QStringLiteral("LUX")};
    case 5: return SensorKindText{QStringLiteral("二氧化碳"), QStringLiteral("ppm")};
    case 6: return SensorKindText{QStringLiteral("电 压 值"), QStringLiteral("V")};
    case 7: return SensorKindText{QStringLiteral("电 流 值"), QStringLiteral("A")};
    case 8: return SensorKindText{QStringLiteral("酸 碱 度 "), QStringLiteral(" ")};
    case 9: return SensorKindText{QStringLiteral("NH3 含量"), QStringLiteral("ppm")};
    case 10: return SensorKindText{QStringLiteral("H2S 含量"), QStringLiteral("ppm")};
    case 12: return SensorKindText{QStringLiteral("氧气含量"), QStringLiteral("%")};
    case 13: return SensorKindText{QString(), QStringLiteral("℃")};
    default: return std::nullopt;
    }
}

void Grid::setValueColor(int k, const QColor& color)
{
    if (k >= 0 && k < kPoints)
        txtValue1_[k]->setColor(color);
}

void Grid::DivShow(int id, int typeId)
{
    if (id < 0 || id >= kPoints)
        return;
    const auto kind = KindText(typeId);
    if (!kind)
        return;
    if (!kind->caption.isEmpty())
        lblValue_[id]->setText(kind->caption);
    lblUnit_[id]->setText(kind->unit);
}

}  // namespace live
