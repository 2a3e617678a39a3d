#pragma once

#include "ReportLayout.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QSize>
#include <QString>
#include <exception>
#include <functional>
#include <vector>

namespace orv::reports {

// Thrown out of long work the clerk cancelled; it is no failure to report.
struct ReportCancelled : std::exception {
    const char* what() const noexcept override { return "cancelled"; }
};

// The face a text prints in, in the report's family: its size, weight and
// slant.
struct TextFace {
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;

    TextFace sized(double points) const { return {points, bold, italic}; }
    // Tells the faces apart in the caches of fonts and widths.
    int key() const { return qRound(pointSize * 20) * 4 + (bold ? 1 : 0) + (italic ? 2 : 0); }
    // The font that draws it on a painter working in twips: a pixel a twip,
    // without hinting, so that the screen, the paper and the measures agree.
    QFont font(const QString& family) const {
        QFont f(family);
        f.setPixelSize(qRound(pointSize * 20));
        f.setBold(bold);
        f.setItalic(italic);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }
};

// One thing printed on a page, positioned in twips from the page's top-left
// corner. Text boxes print one line cut at their edges; labels wrap.
struct DisplayItem {
    enum class Kind { Text, Line, Frame };

    Kind kind = Kind::Text;
    SectionKind section = SectionKind::Detail;
    QRect rect; // a line has height 0
    QString text;
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wrap = false;       // labels, and text fitted to its box on several lines
    bool breakWords = false; // a wrapped line may break within a word
    bool held = false;       // wrapped lines measured to lie within the box: painted without clipping

    TextFace face() const { return {pointSize, bold, italic}; }
};

struct ReportPage {
    std::vector<DisplayItem> items;
};

// A laid-out report: its pages, ready to paint on the screen, a printer or a
// PDF. Pages are measured in logical twips: the paper's size, enlarged
// uniformly when the report is wider than the landscape paper, so that it
// prints scaled down instead of clipped. A report of any length is kept as
// the means to lay out its pages when they are wanted (layOutPage,
// layOutEvery; pages stays empty), so that its memory does not grow with its
// pages.
struct ReportDocument {
    QString caption;
    QString fontFamily = QStringLiteral("Arial");
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSize pageSize;     // logical twips
    double scale = 1.0; // logical twips per twip of paper
    std::vector<ReportPage> pages;
    int laterPages = 0; // the page count of a report laid out when wanted
    std::function<ReportPage(int page)> layOutPage;
    // Hands every page in order to the sink and drops it; false from the
    // sink stops with ReportCancelled.
    using PageSink = std::function<bool(int page, const ReportPage&)>;
    std::function<void(const PageSink&)> layOutEvery;

    int pageCount() const { return layOutPage ? laterPages : int(pages.size()); }

    QPageLayout pageLayout() const {
        return QPageLayout(QPageSize(paper), orientation, QMarginsF(0, 0, 0, 0));
    }
};

} // namespace orv::reports
