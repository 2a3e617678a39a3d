// The receivables ageing: a framed heading per group of customers owing the
// same five amounts, a line per customer, and the group's own amounts (not
// sums) between two rules under it.
#include "ArReportLayouts.h"
#include "DE_AR.h"

namespace orv::reports {

namespace {

// Widths and positions are in twips; the report is 9255 wide.
ReportLayout build() {
    using C = ReportControl;
    ReportLayout rpt(QStringLiteral("rptAgeing2"), QStringLiteral("AR Ageing Report"));
    // Reads GrandTotal1 through its cmAgeing2_Grouping level, so each group is one set of five
    // amounts and its customers.
    rpt.setDataMember(DE_AR::GrandTotal1, {QStringLiteral("cmAgeing2_Grouping")});
    rpt.setWidth(9255);
    rpt.section(SectionKind::PageHeader, 645)
        .add(C::shape(3168, 0, 3168, 432))
        .add(C::label(QStringLiteral("AR AGEING REPORT"), 3456, 0, 2595).centred().boldSize(12))
        .add(C::label(QStringLiteral("%d"), 7488, 288, 1440));
    ReportSection& head = rpt.section(SectionKind::GroupHeader, 870).add(C::shape(0, 432, 9216, 432));
    ReportSection& detail = rpt.section(SectionKind::Detail, 309);
    ReportSection& foot = rpt.section(SectionKind::GroupFooter, 375).add(C::line(0, 0, 9216));
    struct Column {
        const char* field;
        int left, headWidth, lineWidth, footWidth;
    };
    // A footWidth of 0 marks a column printed only on the lines. The customer number and name have
    // no group amount, while the five ageing amounts are printed again under each group.
    const Column columns[] = {
        {"customerid", 144, 1008, 1008, 0},      {"companyname", 1440, 1305, 1440, 0},
        {"<30dys", 3024, 864, 864, 864},         {"30dys-60dys", 4176, 1008, 1008, 1008},
        {"60dys-90dys", 5472, 1008, 1008, 1008}, {"90dys-120dys", 6768, 1152, 1152, 1152},
        {">120dys", 8208, 864, 870, 720}};
    for (const Column& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        head.add(C::label(field + QLatin1Char(':'), c.left, 576, c.headWidth));
        C box = C::textBox(field, c.left, 0, c.lineWidth).lineLevel();
        if (c.footWidth == 0) {
            detail.add(box);
            continue;
        }
        // Ageing amounts are formatted as money both on the lines and in the footer.
        detail.add(box.money());
        foot.add(C::textBox(field, c.left, 0, c.footWidth).group().money());
    }
    // The second rule sits at 288, under the group's amounts; the first rule is at the footer's
    // top.
    foot.add(C::line(0, 288, 9216));
    rpt.section(SectionKind::PageFooter, 6);
    return rpt;
}

} // namespace

const ReportLayout& rptAgeing2() {
    static const ReportLayout layout = build();
    return layout;
}

} // namespace orv::reports
