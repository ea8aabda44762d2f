// The report's pages: blocks never cut, headings kept with what follows,
// table headers repeated, space never at the top of a page.
#include "writers/page_layout.h"

#include <QtTest>

using writers::PageLayout;
using Pages = QVector<QVector<std::pair<int, qreal>>>;

namespace {

// Draws nothing: these tests look at positions, not at what is painted.
const PageLayout::Paint kInk = [](QPainter&, const QRectF&) {};

// paginate() has to run before the pages are read. Each pair is a block's index and its top on the
// page; spaces and page breaks take an index too.
Pages Laid(PageLayout& layout)
{
    layout.paginate();
    Pages pages;
    for (int p = 0; p < layout.pageCount(); ++p)
        pages.append(layout.placed(p));
    return pages;
}

}  // namespace

class TestPageLayout : public QObject {
    Q_OBJECT
private slots:
    void blocksFillPagesInOrder()
    {
        PageLayout layout(100, 100);
        for (int k = 0; k < 3; ++k)
            layout.add(40, kInk);
        // The third block would end at 120, past the 100 of the page.
        QCOMPARE(Laid(layout), (Pages{{{0, 0}, {1, 40}}, {{2, 0}}}));
    }

    void headingMovesWithTheNextBlock()
    {
        PageLayout layout(100, 100);
        layout.add(40, kInk);
        layout.add(10, kInk, true);  // heading
        layout.add(60, kInk);
        // The heading alone would fit at 40, but with its block it would end at 110, so both move.
        QCOMPARE(Laid(layout), (Pages{{{0, 0}}, {{1, 0}, {2, 10}}}));
    }

    void tableHeaderRepeatsOnTheNextPage()
    {
        PageLayout layout(100, 100);
        const int header = layout.add(10, kInk, true);
        for (int k = 0; k < 5; ++k)
            layout.add(30, kInk, false, header);
        // 10 + 3 * 30 fills the page exactly, which still counts as fitting. Block 0 then appears
        // again above block 4.
        QCOMPARE(Laid(layout), (Pages{{{0, 0}, {1, 10}, {2, 40}, {3, 70}}, {{0, 0}, {4, 10}, {5, 40}}}));
    }

    void spaceIsDroppedAtThePageTop()
    {
        PageLayout layout(100, 100);
        layout.add(90, kInk);
        layout.addSpace(20);  // ends the page
        layout.add(50, kInk);
        layout.addSpace(5);
        layout.add(10, kInk);
        // The space of 20 is gone, while the one of 5 between two blocks stays: 50 + 5 = 55.
        QCOMPARE(Laid(layout), (Pages{{{0, 0}}, {{2, 0}, {4, 55}}}));
    }

    void pageBreaks()
    {
        PageLayout layout(100, 100);
        layout.add(10, kInk);
        layout.newPage();
        layout.newPage();  // a second break makes no empty page
        layout.add(10, kInk);
        // The two breaks are items 1 and 2, hence index 3.
        QCOMPARE(Laid(layout), (Pages{{{0, 0}}, {{3, 0}}}));
    }

    void aBlockTallerThanAPageStandsAlone()
    {
        PageLayout layout(100, 100);
        layout.add(30, kInk);
        layout.add(150, kInk);
        layout.add(30, kInk);
        // The tall block starts at 0 and runs past the page's end; the next block does not share
        // its page.
        QCOMPARE(Laid(layout), (Pages{{{0, 0}}, {{1, 0}}, {{2, 0}}}));
    }

    void nothingIsOnePage()
    {
        PageLayout layout(100, 100);
        // One page without blocks, not zero pages.
        QCOMPARE(Laid(layout), (Pages{{}}));
    }
};

QTEST_MAIN(TestPageLayout)
#include "test_page_layout.moc"
