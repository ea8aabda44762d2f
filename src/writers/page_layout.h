#pragma once
#include "text_table.h"

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <utility>

class QPaintDevice;

namespace writers {

// The report's pages: blocks laid out top to bottom, a block never cut. A
// block kept with the next (a heading) moves to a new page with it; a table
// row that starts a page gets its table's header above it again.
class PageLayout {
public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;

    // width, height: the page's paint area in device pixels.
    PageLayout(qreal width, qreal height) : width_(width), height_(height) {}

    // Returns the block's index.
    int add(qreal height, Paint paint, bool keepWithNext = false, int header = -1);
    void addSpace(qreal height);
    void newPage();

    qreal width() const { return width_; }

    // Pages and what lies on them; valid after paginate().
    void paginate();
    int pageCount() const { return int(pages_.size()); }
    void paintPage(QPainter& painter, int page) const;
    // The blocks on a page with their tops, in the order they were added; a
    // repeated table header appears under its own index.
    QVector<std::pair<int, qreal>> placed(int page) const;

private:
    struct Block {
        qreal height;
        Paint paint;
        bool keepWithNext;
        int header;
        bool pageBreak;
    };
    struct Placed {
        int block;
        qreal top;
    };
    qreal width_;
    qreal height_;
    QVector<Block> blocks_;
    QVector<QVector<Placed>> pages_;
};

// Adds the table's header and rows as blocks of the layout.
void AddTable(PageLayout& layout, const Table& table, const QFont& font, const QFont& headerFont,
              QPaintDevice* device, qreal perMm);

// A paragraph of text in the font, wrapped to the layout's width.
void AddText(PageLayout& layout, const QString& text, const QFont& font, QPaintDevice* device, qreal spaceAfter,
             bool keepWithNext = false);

}  // namespace writers
