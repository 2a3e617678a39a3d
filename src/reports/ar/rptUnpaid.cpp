// The unpaid invoices: a line per open invoice, no totals.
#include "ArReportLayouts.h"
#include "DE_AR.h"

namespace orv::reports {

namespace {

ReportLayout build() {
    using C = ReportControl;
    ReportLayout rpt(QStringLiteral("rptUnpaid"), QStringLiteral("Unpaid Invoices Report"));
    // The layout has no group sections, so each cmUnpaid row is one detail line and nothing is
    // totalled.
    rpt.setDataMember(DE_AR::cmUnpaid);
    rpt.setWidth(7920);
    // The title is centred over 2592 to 5622 and printed once at the start.
    rpt.section(SectionKind::ReportHeader, 360)
        .add(C::label(QStringLiteral("UNPAID INVOICES REPORT"), 2592, 0, 3030).centred().boldSize(9.75));
    // The headings sit between rules at 144 and 432, which span 7632 of the 7920 width.
    rpt.section(SectionKind::PageHeader, 525)
        .add(C::line(0, 144, 7632))
        .add(C::label(QStringLiteral("CustomerID:"), 0, 144, 1008))
        .add(C::label(QStringLiteral("CompanyName:"), 1296, 144, 1152))
        .add(C::label(QStringLiteral("inv_no:"), 2736, 144, 720))
        .add(C::label(QStringLiteral("Credit_Term:"), 3888, 144, 1008))
        .add(C::label(QStringLiteral("Cur Type"), 5184, 144, 870))
        .add(C::label(QStringLiteral("Unpaid Amount:"), 6336, 144, 1296))
        .add(C::line(0, 432, 7632));
    // Each box binds a column by its exact name, e.g. "Unpaid Amount" with its space, and starts
    // at its heading's left. Only the amount takes the money picture.
    rpt.section(SectionKind::Detail, 420)
        .add(C::textBox(QStringLiteral("CustomerID"), 0, 0, 1008))
        .add(C::textBox(QStringLiteral("CompanyName"), 1296, 0, 1152))
        .add(C::textBox(QStringLiteral("inv_no"), 2736, 0, 864))
        .add(C::textBox(QStringLiteral("Credit_Term"), 3888, 0, 1005))
        .add(C::textBox(QStringLiteral("Cur_Type"), 5184, 0, 864))
        .add(C::textBox(QStringLiteral("Unpaid Amount"), 6336, 0, 1305).money());
    // Both footers are empty and give only 360 of space each; the report footer prints once, after
    // the last row.
    rpt.section(SectionKind::PageFooter, 360);
    rpt.section(SectionKind::ReportFooter, 360);
    return rpt;
}

} // namespace

const ReportLayout& rptUnpaid() {
    // Built once, on the first call.
    static const ReportLayout layout = build();
    return layout;
}

} // namespace orv::reports
