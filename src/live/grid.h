#pragma once
#include "panel/field.h"
#include "panel/point_grid.h"
#include "sensor_kinds.h"
#include "device/geometry.h"

#include <QObject>
#include <array>
#include <memory>

namespace live {

// The measuring points of the live page, as many as a logger has; index k
// is point k + 1. Each is a caption lblValue, a value box txtValue1 and a
// unit lblUnit.
class Grid : public QObject, public panel::PointGrid {
    Q_OBJECT
public:
    static constexpr int kPoints = device::kMaxPoints;

    explicit Grid(QObject* parent = nullptr);

    panel::Field& lblValue(int k) { return *lblValue_[k]; }
    panel::Field& txtValue1(int k) { return *txtValue1_[k]; }
    panel::Field& lblUnit(int k) { return *lblUnit_[k]; }

    void layout(int n) override;
    void DivShow(int id, int typeId) override;
    void setValueColor(int k, const QColor& color) override;

private:
    std::array<std::unique_ptr<panel::Field>, kPoints> lblValue_;
    std::array<std::unique_ptr<panel::Field>, kPoints> txtValue1_;
    std::array<std::unique_ptr<panel::Field>, kPoints> lblUnit_;
};

}  // namespace live
