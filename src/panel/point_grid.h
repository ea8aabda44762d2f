#pragma once
#include <QColor>

namespace panel {

// The grid of 64 measuring points as start-up and the point-count setting use it.
class PointGrid {
public:
    virtual ~PointGrid() = default;
    // Hide all 64 points, then show points 1..n captioned with their numbers.
    virtual void layout(int n) = 0;
    // Caption and unit of point id from a sensor kind code.
    virtual void DivShow(int id, int typeId) = 0;
    // Text colour of the value box of point k (0..63).
    virtual void setValueColor(int k, const QColor& color) = 0;
};

}  // namespace panel
