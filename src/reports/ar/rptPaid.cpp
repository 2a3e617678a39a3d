// The paid invoices: a line per collection or adjustment line, no totals.
#include "ArReportLayouts.h"
#include "DE_AR.h"

namespace orv::reports {

namespace {

ReportLayout build() {
    using C = ReportControl;
    ReportLayout rpt(QStringLiteral("rptPaid"), QStringLiteral("Paid Invoices Report"));
    // The layout has no group sections, so every row of cmPaid prints as one detail line and
    // nothing is summed.
    rpt.setDataMember(DE_AR::cmPaid);
    rpt.setWidth(9075);
    // The report header prints once, with the title centred over 3168 to 5628.
    rpt.section(SectionKind::ReportHeader, 360)
        .add(C::label(QStringLiteral("PAID INVOICES REPORT"), 3168, 0, 2460).centred().boldSize(9.75));
    // The headings sit between rules at 144 and 432, which span the full 9072.
    rpt.section(SectionKind::PageHeader, 540)
        .add(C::line(0, 144, 9072))
        .add(C::label(QStringLiteral("Pymnt Date:"), 0, 144, 1008))
        .add(C::label(QStringLiteral("CustomerID:"), 1152, 144, 1005))
        .add(C::label(QStringLiteral("Customer Name:"), 2304, 144, 1290))
        .add(C::label(QStringLiteral("Inv No:"), 3744, 144, 570))
        .add(C::label(QStringLiteral("Cheque No"), 4608, 144, 1008))
        .add(C::label(QStringLiteral("Credit Term:"), 5904, 144, 1008))
        .add(C::label(QStringLiteral("Cur_Type:"), 7056, 144, 864))
        .add(C::label(QStringLiteral("Paid Amount:"), 8064, 144, 1005))
        .add(C::line(0, 432, 9072));
    // Boxes are bound to the result's column names exactly as written, spaces included, e.g.
    // "Pymnt Date". Each box starts at its heading's left.
    rpt.section(SectionKind::Detail, 390)
        .add(C::textBox(QStringLiteral("Pymnt Date"), 0, 0, 1008))
        .add(C::textBox(QStringLiteral("CustomerID"), 1152, 0, 1005))
        .add(C::textBox(QStringLiteral("Customer Name"), 2304, 0, 1290))
        .add(C::textBox(QStringLiteral("Inv No"), 3744, 0, 720))
        .add(C::textBox(QStringLiteral("Chq_No_VC"), 4608, 0, 1008))
        .add(C::textBox(QStringLiteral("Credit Term"), 5904, 0, 1005))
        .add(C::textBox(QStringLiteral("Cur_Type"), 7056, 0, 855))
        .add(C::textBox(QStringLiteral("Paid Amount"), 8064, 0, 1005).money());
    // The page footer has no controls and only keeps 150 of space at the foot of each page.
    rpt.section(SectionKind::PageFooter, 150);
    return rpt;
}

} // namespace

const ReportLayout& rptPaid() {
    // Built once, on the first call.
    static const ReportLayout layout = build();
    return layout;
}

} // namespace orv::reports
