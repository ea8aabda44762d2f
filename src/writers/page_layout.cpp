/*
 * Places blocks of known height on pages and paints them later, one page at a time. AddText and
 * AddTable measure their content with the device's font metrics and add blocks that carry a paint
 * function; paginate() then walks the blocks once and records where each lands, and paintPage()
 * calls the paint functions with those places. Nothing is drawn before paintPage(), so the page
 * total is known before the first page is painted. Blocks added after paginate() are on no page
 * until it runs again.
 */
#include "page_layout.h"

#include <QFontMetricsF>

#include <algorithm>
#include <numeric>

namespace writers {

int PageLayout::add(qreal height, Paint paint, bool keepWithNext, int header)
{
    blocks_.append({height, std::move(paint), keepWithNext, header, false});
    return int(blocks_.size() - 1);
}

// The missing paint function is what marks a block as space for paginate().
void PageLayout::addSpace(qreal height) { add(height, {}); }

void PageLayout::newPage() { blocks_.append({0, {}, false, -1, true}); }

void PageLayout::paginate()
{
    // One empty page to begin with: a repeated call starts afresh, and an empty layout still
    // counts one page.
    pages_ = {QVector<Placed>()};
    qreal top = 0;
    const auto startPage = [&] {
        pages_.append(QVector<Placed>());
        top = 0;
    };
    for (int i = 0; i < blocks_.size(); ++i) {
        const Block& block = blocks_[i];
        if (block.pageBreak) {
            // A break on a page that is still empty is dropped, so two breaks in a row leave no
            // blank page.
            if (!pages_.last().isEmpty())
                startPage();
            continue;
        }
        if (!block.paint && pages_.last().isEmpty())
            continue;  // no space at the top of a page
        // The block and the blocks kept with it must fit together.
        qreal needed = block.height;
        // The sum runs along the whole chain, so a section heading, a table header and its first
        // row move as one. On a page of 100 with top at 60, a heading of 20 kept with a text of 30
        // needs 50 and goes to the next page, though it would fit by itself.
        for (int j = i; j + 1 < blocks_.size() && blocks_[j].keepWithNext && !blocks_[j + 1].pageBreak; ++j)
            needed += blocks_[j + 1].height;
        if (!block.paint) {
            // Space: it ends a page it does not fit on.
            top = std::min(top + block.height, height_);
            continue;
        }
        // A block that already opens a page stays there even if it is too tall, since moving it
        // would only leave a blank page behind.
        if (top + needed > height_ && !pages_.last().isEmpty())
            startPage();
        // With a header of 10, rows of 30 and a page of 100, the rows land at 10, 40 and 70; the
        // fourth opens a new page, where the header comes at 0 and the row at 10.
        if (pages_.last().isEmpty() && block.header >= 0 && block.header != i) {
            pages_.last().append({block.header, top});
            top += blocks_[block.header].height;
        }
        pages_.last().append({i, top});
        top += block.height;
    }
}

void PageLayout::paintPage(QPainter& painter, int page) const
{
    for (const Placed& placed : pages_[page]) {
        const Block& block = blocks_[placed.block];
        painter.save();
        block.paint(painter, QRectF(0, placed.top, width_, block.height));
        painter.restore();
    }
}

QVector<std::pair<int, qreal>> PageLayout::placed(int page) const
{
    QVector<std::pair<int, qreal>> out;
    for (const Placed& p : pages_[page])
        out.append({p.block, p.top});
    return out;
}

void AddTable(PageLayout& layout, const Table& table, const QFont& font, const QFont& headerFont,
              QPaintDevice* device, qreal perMm)
{
    const qreal total = std::accumulate(table.widths.begin(), table.widths.end(), 0.0);
    // The widths are proportions, not lengths. Widths of 1 and 3 on a layout of 200 give the edges
    // 0, 50 and 200, so column c lies between edges c and c + 1.
    QVector<qreal> edges{0};
    for (qreal w : table.widths)
        edges.append(edges.last() + w / total * layout.width());
    const qreal padX = 1.0 * perMm;
    const qreal padY = 0.6 * perMm;
    // The painters run after this function returns: what they use is copied.
    const auto cellRect = [edges, padX, padY](int column, const QRectF& row) {
        return QRectF(row.left() + edges[column] + padX, row.top() + padY, edges[column + 1] - edges[column] - 2 * padX,
                      row.height() - 2 * padY);
    };
    const auto rowHeight = [&](const QStringList& cells, const QFont& f) {
        const QFontMetricsF metrics(f, device);
        qreal height = metrics.height();
        for (int c = 0; c < cells.size() && c < table.widths.size(); ++c) {
            // As wide as the cell is when painted, and practically endless downwards, so that
            // wrapped text gives its full height.
            const QRectF room(0, 0, edges[c + 1] - edges[c] - 2 * padX, 1e6);
            height = std::max(height, metrics.boundingRect(room, Qt::TextWordWrap, cells[c]).height());
        }
        return height + 2 * padY;
    };
    const auto alignmentOf = [alignment = table.alignment](int column) {
        return column < alignment.size() ? alignment[column] : Qt::Alignment(Qt::AlignLeft);
    };
    const QColor rule(170, 170, 170);

    // A copy of its own, so that the paint function holds just the header and not the whole table.
    const QStringList header = table.header;
    const int headerBlock = layout.add(
        rowHeight(header, headerFont),
        [=](QPainter& painter, const QRectF& row) {
            painter.fillRect(row, QColor(232, 236, 242));
            painter.setFont(headerFont);
            painter.setPen(Qt::black);
            for (int c = 0; c < header.size() && c < edges.size() - 1; ++c)
                painter.drawText(cellRect(c, row), int(alignmentOf(c) | Qt::AlignVCenter) | Qt::TextWordWrap,
                                 header[c]);
            painter.setPen(QPen(rule, 0.2 * perMm));
            painter.drawLine(row.bottomLeft(), row.bottomRight());
        },
        true);
    for (int r = 0; r < table.rows.size(); ++r) {
        const QStringList cells = table.rows[r];
        const bool shaded = r % 2 == 1;
        layout.add(
            rowHeight(cells, font),
            [=](QPainter& painter, const QRectF& row) {
                if (shaded)
                    painter.fillRect(row, QColor(247, 247, 247));
                painter.setFont(font);
                painter.setPen(Qt::black);
                for (int c = 0; c < cells.size() && c < edges.size() - 1; ++c)
                    painter.drawText(cellRect(c, row), int(alignmentOf(c) | Qt::AlignVCenter) | Qt::TextWordWrap,
                                     cells[c]);
                painter.setPen(QPen(rule, 0.1 * perMm));
                painter.drawLine(row.bottomLeft(), row.bottomRight());
            },
            false, headerBlock);
    }
}

void AddText(PageLayout& layout, const QString& text, const QFont& font, QPaintDevice* device, qreal spaceAfter,
             bool keepWithNext)
{
    const QFontMetricsF metrics(font, device);
    // The space after is part of the block, so it moves with the paragraph; the text is drawn from
    // the top and leaves it blank.
    const qreal height =
        metrics.boundingRect(QRectF(0, 0, layout.width(), 1e6), Qt::TextWordWrap, text).height() + spaceAfter;
    layout.add(
        height,
        [=](QPainter& painter, const QRectF& area) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        },
        keepWithNext);
}

}  // namespace writers
