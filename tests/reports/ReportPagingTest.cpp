/*
 * Checks the report pipeline end to end: grouped rows are paginated into pages of positioned
 * items, and those pages are then painted to images. The helpers build the sample listing's rows
 * grouped under its shape, set A4 options with a fixed date, pick page items by section and text,
 * and count dark pixels in an image. The tests cover the repeated page headers, the groups,
 * keyless groups, the turn to landscape and the scaling, the fitting of text and italic faces. One
 * test also checks that pages laid out one at a time match pages laid out all at once.
 */
#include "ReportTestSupport.h"

#include "reports/ReportFormat.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportPainter.h"
#include "reports/ReportTextFit.h"
#include "reports/ShapeGrouper.h"
#include "reports/ShapeParser.h"

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <gtest/gtest.h>

using namespace orv;
using namespace orv::reports;

namespace {

// Parses the sample shape and groups the recordset under it. The (9, 3) test expects three groups
// of three, so perAccount sets how many rows share an account. With 1000 the rows fall in a single
// group.
ShapedRows::Ptr listingRows(int count, int perAccount) {
    return ShapeGrouper::group(ShapeParser::parse(test::sampleListingShape()),
                               ShapedRows::fromRecordset(test::ledgerRows(count, perAccount)));
}

// The date is fixed so that the report footer's date can be compared exactly. The first test
// checks it against the same default.
ReportPaginator::Options a4(QDate today = QDate(2011, 2, 3)) {
    ReportPaginator::Options o;
    o.paper = QPageSize::A4;
    o.today = today;
    return o;
}

// Returns pointers into page.items, which stay valid only while the page lives unchanged. An empty
// text matches every item of the section.
std::vector<const DisplayItem*> itemsOf(const ReportPage& page, SectionKind section,
                                        const QString& text = {}) {
    std::vector<const DisplayItem*> out;
    for (const DisplayItem& item : page.items) {
        if (item.section == section && (text.isEmpty() || item.text == text))
            out.push_back(&item);
    }
    return out;
}

// Dark pixels in a rectangle of the image.
int inkIn(const QImage& image, const QRect& area) {
    int ink = 0;
    // Clipping to the image lets a probe run past the picture's edge, as the 300-pixel probes
    // right of a box do, without reading outside it.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    }
    return ink;
}

} // namespace

// One account of 100 lines on A4 takes exactly three pages. The group header should appear only on
// the first page and the footer only on the last.
TEST(ReportPaging, DetailOverThreePagesRepeatsPageHeadersAndEndsWithOneGroupFooter) {
    const ReportLayout layout = test::sampleListing();
    const ReportDocument doc = ReportPaginator::paginate(layout, listingRows(100, 1000), a4());
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_EQ(doc.orientation, QPageLayout::Portrait);
    // The lowest usable twip is the page height less the 1440-twip margin and a further 210 twips.
    const int bodyBottom = doc.pageSize.height() - 1440 - 210;

    // The running index carries across pages, so a line lost or repeated at a page break breaks
    // the sequence.
    int line = 0;
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        const ReportPage& page = doc.pages[p];
        const auto titles = itemsOf(page, SectionKind::PageHeader, "SAMPLE LISTING");
        ASSERT_EQ(titles.size(), 1u) << "page " << p + 1;
        EXPECT_EQ(itemsOf(page, SectionKind::GroupHeader, "Account Code :").size(), p == 0 ? 1u : 0u);
        EXPECT_EQ(itemsOf(page, SectionKind::GroupFooter, "Balance :").size(), p == 2 ? 1u : 0u);
        int lastDetailTop = 0;
        for (const DisplayItem& item : page.items) {
            if (item.section == SectionKind::Detail && item.text.startsWith("Entry ")) {
                EXPECT_EQ(item.text, QStringLiteral("Entry %1").arg(line++)); // every line once, in order
                EXPECT_GT(item.rect.top(), titles.front()->rect.top());
                // A detail top plus 345 twips may reach the body bottom, with one twip of slack
                // for rounding.
                EXPECT_LE(item.rect.top() + 345, bodyBottom + 1);
                lastDetailTop = item.rect.top();
            }
        }
        // On the last page the group footer must come after the final detail line.
        if (p == 2) {
            const auto footer = itemsOf(page, SectionKind::GroupFooter, "Balance :");
            EXPECT_GT(footer.front()->rect.top(), lastDetailTop);
        }
    }
    EXPECT_EQ(line, 100);

    // The group footer prints the exact sums, formatted.
    Currency dr;
    // The expected debit total is summed in Currency from raw values, so it is formatted exactly
    // as the paginator's sum is. fromRaw(12345600) is the 1,234.56 that the PDF test finds.
    for (int i = 0; i < 100; ++i)
        dr += Currency::fromRaw(12345600 + i * 100);
    const auto sums =
        itemsOf(doc.pages[2], SectionKind::GroupFooter, ReportFormat::format(Variant(dr), kMoneyFormat));
    EXPECT_EQ(sums.size(), 1u);
    EXPECT_EQ(itemsOf(doc.pages[2], SectionKind::GroupFooter, "(68,000.00)").size(),
              1u); // 34 credits of 2,000.00
    // Today's date closes the report, once, in the short date form.
    const auto today = itemsOf(doc.pages[2], SectionKind::ReportFooter);
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today.front()->text, ReportFormat::shortDate(QDate(2011, 2, 3)));
}

// Nine rows at three per account make three groups, each with a header, three lines and a footer.
TEST(ReportPaging, EachGroupPrintsHeaderLinesAndFooter) {
    const ReportDocument doc = ReportPaginator::paginate(test::sampleListing(), listingRows(9, 3), a4());
    ASSERT_EQ(doc.pages.size(), 1u);
    QStringList order;
    for (const DisplayItem& item : doc.pages[0].items) {
        // left(7) cuts "Account Code :" and "Balance :" to their first words. It keeps "Entry 0"
        // whole, since that is seven characters.
        if (item.text == "Account Code :" || item.text == "Balance :" || item.text.startsWith("Entry "))
            order << item.text.left(7);
    }
    const QStringList group{"Account", "Entry 0", "Entry 1", "Entry 2", "Balance"};
    // Only the first group is compared item by item. The count of 15 and the final "Balance" cover
    // the other two groups.
    EXPECT_EQ(order.mid(0, 5), group);
    EXPECT_EQ(order.size(), 15);
    EXPECT_EQ(order.last(), "Balance");
}

// COMPUTE with no BY clause gives a group without keys. With zero rows it must still print its
// header and footer once, and no detail.
TEST(ReportPaging, KeylessGroupWithoutRowsPrintsItsHeaderAndFooterOnce) {
    const QString tb =
        " SHAPE {{? = CALL dbo.select_chart_of_acct( ?) }}  AS cmGL COMPUTE SUM(cmGL.'Period Dr') "
        "AS SumDr, SUM(cmGL.'Period Cr') AS SumCr, cmGL ";
    const auto rows =
        ShapeGrouper::group(ShapeParser::parse(tb), ShapedRows::fromRecordset(test::ledgerRows(0, 1)));
    ReportLayout layout = test::sampleListing();
    layout.section(SectionKind::GroupHeader).controls.pop_back(); // no GL_ID without keys
    const ReportDocument doc = ReportPaginator::paginate(layout, rows, a4());
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(itemsOf(doc.pages[0], SectionKind::GroupHeader, "Account Code :").size(), 1u);
    EXPECT_EQ(itemsOf(doc.pages[0], SectionKind::GroupFooter, "Balance :").size(), 1u);
    EXPECT_TRUE(itemsOf(doc.pages[0], SectionKind::Detail).empty());
}

// The label ends at 12528 + 855 = 13383 twips, within the 13485 width. Adding two 1440 margins
// gives 16365 twips, more than portrait A4 allows. Landscape A4 is about 16838 twips across, so it
// fits at scale 1.
TEST(ReportPaging, WideReportTurnsToLandscapeAndShrinksRatherThanClip) {
    ReportLayout wide("rptWide", "Wide");
    wide.setWidth(13485);
    wide.section(SectionKind::Detail, 255).add(ReportControl::label("YTD", 12528, 0, 855));
    const auto none = std::make_shared<ShapedRows>();

    ReportPaginator::Options o = a4();
    ReportDocument doc = ReportPaginator::paginate(wide, none, o);
    EXPECT_EQ(doc.orientation, QPageLayout::Landscape);
    EXPECT_DOUBLE_EQ(doc.scale, 1.0);
    EXPECT_GT(doc.pageSize.width(), doc.pageSize.height());

    o.paper = QPageSize::Letter; // 11 inches across: too narrow for 13485 twips and two margins
    doc = ReportPaginator::paginate(wide, none, o);
    EXPECT_EQ(doc.orientation, QPageLayout::Landscape);
    // Landscape Letter is only 15840 twips across, so the page grows to 13485 + 2880 = 16365
    // twips. Its height follows Letter's 11:8.5 ratio.
    EXPECT_EQ(doc.pageSize.width(), 13485 + 2 * 1440);
    EXPECT_NEAR(double(doc.pageSize.width()) / doc.pageSize.height(), 11.0 / 8.5, 0.001);
    // A scale above 1 marks the enlarged page for shrinking onto the real paper, so nothing is
    // clipped.
    EXPECT_GT(doc.scale, 1.0);

    // A control past the given width widens the page too.
    ReportLayout narrow("rptNarrow", "Narrow");
    // The label ends at 9000 + 1000 = 10000 twips. Adding margins gives 12880, which is wider than
    // portrait A4's roughly 11906, so the page turns even though the width says 6000.
    narrow.setWidth(6000);
    narrow.section(SectionKind::ReportHeader, 300).add(ReportControl::label("far", 9000, 0, 1000));
    EXPECT_EQ(ReportPaginator::paginate(narrow, none, a4()).orientation, QPageLayout::Landscape);
}

TEST(ReportPaging, TextBoxStaysWithinItsEdgeAndLabelWrapsWithinIt) {
    // A running application is needed for fonts before text is measured or painted.
    test::ensureApplication();
    ReportLayout layout("rptCut", "Cut");
    layout.section(SectionKind::ReportHeader, 1200)
        .add(ReportControl::label("WIDE WORDS WRAP HERE", 0, 400, 1500).withHeight(700));
    // Twenty-one W's cannot fit in 720 twips, so the painter must keep the text inside the box.
    layout.section(SectionKind::Detail, 300).add(ReportControl::textBox("Descrip_VC", 0, 0, 720));
    const auto rows =
        std::make_shared<ShapedRows>(std::vector<FieldInfo>{{"Descrip_VC", DataType::Text, 0}},
                                     std::vector<std::vector<Variant>>{{Variant("WWWWWWWWWWWWWWWWWWWWW")}});
    const ReportDocument doc = ReportPaginator::paginate(layout, rows, a4());

    // The image is a tenth of the page in each direction, so one pixel covers ten twips.
    QImage image(doc.pageSize / 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ReportPainter::paintPage(painter, doc, 0, QRectF(image.rect()));
    painter.end();

    // Pixels are tenths of the items' twips.
    const QRect box = itemsOf(doc.pages[0], SectionKind::Detail).front()->rect;
    const QRect label = itemsOf(doc.pages[0], SectionKind::ReportHeader).front()->rect;
    const auto px = [](int twips) { return twips / 10; };
    // Some ink must fall in the top 20 pixels of the box, or nothing was drawn at all.
    EXPECT_GT(inkIn(image, QRect(px(box.left()), px(box.top()), px(box.width()), 20)), 0);
    // The probe starts two pixels right of the box's edge so antialiasing on the edge itself is
    // not counted.
    EXPECT_EQ(inkIn(image, QRect(px(box.right()) + 2, px(box.top()) - 2, 300, 30)), 0)
        << "text ran past its box";
    // The label's words go on two lines within its 1500 twips; nothing crosses its edge.
    EXPECT_GT(inkIn(image, QRect(px(label.left()), px(label.top()), 150, 20)), 0);
    // A second band 22 pixels lower must also hold ink, so the label's words wrapped onto a second
    // line.
    EXPECT_GT(inkIn(image, QRect(px(label.left()), px(label.top()) + 22, 150, 20)), 0);
    // The probe is 70 pixels tall, which covers the label's whole 700-twip height.
    EXPECT_EQ(inkIn(image, QRect(px(label.right()) + 2, px(label.top()), 300, 70)), 0);
}

// A name too long for its box prints whole, wrapped within its section, and
// captions side by side, each as wide as its text, keep a gap between them.
TEST(ReportPaging, TextTooLongForItsBoxWrapsWholeAndCaptionsSideBySideKeepAGap) {
    test::ensureApplication();
    ReportTextFit measure(ReportDocument().fontFamily);
    // qCeil rounds the measured width up, so each caption box is just wide enough for its text.
    // The second caption starts exactly where the first box ends.
    const int caption = qCeil(measure.advance(TextFace{}, QStringLiteral("Period 01")));
    ReportLayout layout("rptFit", "Fit");
    layout.section(SectionKind::PageHeader, 300)
        .add(ReportControl::label("Period 01", 0, 0, caption))
        .add(ReportControl::label("Period 02", caption, 0, caption));
    // The name is far longer than 900 twips. It must wrap inside the 600-twip section rather than
    // be cut.
    layout.section(SectionKind::Detail, 600).add(ReportControl::textBox("GL_Name_VC", 0, 0, 900));
    const QString name = QStringLiteral("Received Nuts And Bolts Not Billed");
    const auto rows = std::make_shared<ShapedRows>(std::vector<FieldInfo>{{"GL_Name_VC", DataType::Text, 0}},
                                                   std::vector<std::vector<Variant>>{{Variant(name)}});
    const ReportDocument doc = ReportPaginator::paginate(layout, rows, a4());

    const DisplayItem& detail = *itemsOf(doc.pages[0], SectionKind::Detail).front();
    EXPECT_EQ(detail.text, name) << "never cut";
    EXPECT_TRUE(detail.wrap);
    EXPECT_LE(detail.rect.height(), 600) << "within its section";
    const auto captions = itemsOf(doc.pages[0], SectionKind::PageHeader);
    ASSERT_EQ(captions.size(), 2u);
    const DisplayItem& first = *captions[0];
    // The first caption's measured end plus 20 twips, a point, must not pass the second's left
    // edge. The paginator must therefore separate boxes that the layout places edge to edge.
    EXPECT_LE(first.rect.left() + measure.advance(first.face(), first.text) + 20, captions[1]->rect.left())
        << "the first caption ends a point before the second begins";
}

// An italic label prints slanted: the tops of its upright strokes stand to
// the right of their feet.
TEST(ReportPaging, AnItalicLabelPrintsSlanted) {
    test::ensureApplication();
    const auto slant = [](bool italic) {
        ReportLayout layout("rptFace", "Face");
        // The label is 2880 twips wide and 576 tall. It is painted upright or italic at 12 points.
        ReportControl label = ReportControl::label("IIIIIIII", 0, 0, 2880).withHeight(576);
        layout.section(SectionKind::ReportHeader, 600).add(italic ? label.italicSize(12) : label.size(12));
        const ReportDocument doc = ReportPaginator::paginate(layout, std::make_shared<ShapedRows>(), a4());
        EXPECT_EQ(itemsOf(doc.pages[0], SectionKind::ReportHeader).front()->italic, italic);
        // Half a pixel a twip: the strokes are some 80 pixels tall.
        QImage image(2400, 1200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The page is painted at half size, so the 2400×1200 image covers 4800×2400 twips. That
        // holds the whole label.
        ReportPainter::paintPage(painter, doc, 0, QRectF(QPointF(0, 0), QSizeF(doc.pageSize) / 2));
        painter.end();
        std::vector<int> leftmost; // of each row with ink, top to bottom
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160) {
                    leftmost.push_back(x);
                    break;
                }
        EXPECT_GT(leftmost.size(), 40u);
        // The leftmost ink an eighth of the way down is compared with that seven-eighths down,
        // which skips the stroke ends. Slanted strokes give a positive difference.
        return leftmost.empty() ? 0 : leftmost[leftmost.size() / 8] - leftmost[leftmost.size() * 7 / 8];
    };
    // Upright strokes may differ by at most one pixel. Italic ones must lean at least six.
    EXPECT_LE(std::abs(slant(false)), 1);
    EXPECT_GE(slant(true), 6);
}

// A report laid out as its pages are wanted (the preview, a printer, a PDF
// file) prints the very pages it would print laid out at once: each page
// asked for alone, and every page in order as it is made.
TEST(ReportPaging, PagesLaidOutWhenWantedAreThePagesLaidOutAtOnce) {
    const ReportLayout layout = test::sampleListing();
    // 250 rows at 60 per account give several groups over more than three pages.
    const ShapedRows::Ptr rows = listingRows(250, 60);
    const ReportDocument whole = ReportPaginator::paginate(layout, rows, a4());
    // layOut reports the page count but keeps no pages. Each page is made on request.
    const ReportDocument later = ReportPaginator::layOut(layout, rows, a4());
    ASSERT_GT(whole.pages.size(), 3u);
    ASSERT_EQ(later.pageCount(), int(whole.pages.size()));
    EXPECT_TRUE(later.pages.empty()) << "the pages were kept";
    const auto same = [](const ReportPage& a, const ReportPage& b) {
        if (a.items.size() != b.items.size())
            return false;
        for (size_t i = 0; i < a.items.size(); ++i)
            if (a.items[i].text != b.items[i].text || a.items[i].rect != b.items[i].rect ||
                a.items[i].section != b.items[i].section)
                return false;
        return true;
    };
    // Pages are asked for out of order and page 2 twice. A page made alone must not depend on
    // which pages were made before it.
    for (int p : {2, 0, later.pageCount() - 1, 2})
        EXPECT_TRUE(same(later.layOutPage(p), whole.pages[size_t(p)])) << "page " << p;
    int made = 0;
    // The callback returns true each time and checks that pages arrive numbered from 0 in order,
    // matching the eager layout.
    later.layOutEvery([&](int p, const ReportPage& page) {
        EXPECT_EQ(p, made);
        EXPECT_TRUE(same(page, whole.pages[size_t(p)])) << "page " << p;
        ++made;
        return true;
    });
    EXPECT_EQ(made, later.pageCount());
}
