#pragma once
#include <QStringList>
#include <QVector>
#include <Qt>

namespace writers {

// A table of text cells; a cell may hold several lines ("\n") and wraps
// within its column.
struct Table {
    QStringList header;
    QVector<qreal> widths;  // parts of the width, one per column
    QVector<Qt::Alignment> alignment;
    QVector<QStringList> rows;
};

}  // namespace writers
