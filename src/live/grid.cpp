/*
 * Builds the three fields of each point up front, so the accessors have an object behind each
 * index below kPoints from the start. layout resets visibility and captions; DivShow then writes a
 * kind's texts over them.
 */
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
    // Hiding all first matters when the count shrinks: from 10 points to 4, points 5 to 10 must
    // go.
    for (int k = 0; k < kPoints; ++k) {
        lblValue_[k]->setVisible(false);
        txtValue1_[k]->setVisible(false);
        lblUnit_[k]->setVisible(false);
    }
    for (int k = 0; k < n; ++k) {
        lblValue_[k]->setVisible(true);
        txtValue1_[k]->setVisible(true);
        lblUnit_[k]->setVisible(true);
        // This overwrites a kind's caption, so DivShow has to follow layout.
        lblValue_[k]->setText(QString::number(k + 1));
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
