// The VAT transaction listing: one group per VAT type with its records and
// their VAT amount, and at the end the sum of every group's amount under a
// double rule, which reads as payable in parentheses, else refundable.
#include "VAT.h"

namespace orv::reports {

namespace {

// Each control is placed by its position and width. A detail field and the heading above it share
// the same left edge, so Amount sits at 7344 in the page header, the detail row, the group footer
// and the report footer.
ReportLayout build() {
    using C = ReportControl;
    ReportLayout rpt(QStringLiteral("rptVAT"), QStringLiteral("VAT Return Report"));
    // Binds the layout to the grouped command, which is where the vat_type groups and their VATAmt
    // sums come from.
    rpt.setDataMember(VAT::cmdVAT_Grouping);
    rpt.setWidth(8835);
    rpt.section(SectionKind::ReportHeader, 30);
    // The headings share one row at 720, between a rule at 576 and another at 1008, which is the
    // page header's height.
    rpt.section(SectionKind::PageHeader, 1008)
        .add(C::label(QStringLiteral("VAT TRANSACTION LISTING"), 2736, 0, 3165).centred().boldSize(9.75))
        .add(C::line(0, 576, 8640))
        .add(C::label(QStringLiteral("Date"), 144, 720, 570).boldSize(9.75))
        .add(C::label(QStringLiteral("Rate"), 1008, 720, 585).boldSize(9.75))
        .add(C::label(QStringLiteral("Description"), 2304, 720, 1155).boldSize(9.75))
        .add(C::label(QStringLiteral("Invoice"), 4176, 720, 1005).boldSize(9.75))
        .add(C::label(QStringLiteral("Status"), 6192, 720, 855).boldSize(9.75))
        .add(C::label(QStringLiteral("Amount"), 7344, 720, 1005).boldSize(9.75))
        .add(C::line(0, 1008, 8640));
    // The group header shows the group's vat_type once, before that group's records.
    rpt.section(SectionKind::GroupHeader, 528)
        .add(C::label(QStringLiteral("VAT Type :"), 0, 144, 864))
        .add(C::textBox(QStringLiteral("vat_type"), 1008, 144, 1440).group());
    // One row per record; each text box reads its field from the record at the row's level, and
    // Amount is formatted as money.
    rpt.section(SectionKind::Detail, 369)
        .add(C::textBox(QStringLiteral("Date"), 0, 0, 864).lineLevel())
        .add(C::textBox(QStringLiteral("vat_rate"), 1008, 0, 576).lineLevel())
        .add(C::textBox(QStringLiteral("descrip_vc"), 2304, 0, 1728).lineLevel())
        .add(C::textBox(QStringLiteral("vat_ref"), 4176, 0, 1008).lineLevel())
        .add(C::textBox(QStringLiteral("vat_status"), 6192, 0, 1008).lineLevel())
        .add(C::textBox(QStringLiteral("Amount"), 7344, 0, 1296).lineLevel().money());
    // The group footer shows that group's VATAmt, ruled above at 0 and below at 288.
    rpt.section(SectionKind::GroupFooter, 393)
        .add(C::line(0, 0, 8640))
        .add(C::label(QStringLiteral("VAT Amount: "), 5760, 0, 1440).right())
        .add(C::textBox(QStringLiteral("VATAmt"), 7344, 0, 1296).group().money())
        .add(C::line(0, 288, 8640));
    rpt.section(SectionKind::PageFooter, 180);
    // The function over VATAmt gives the report-wide figure. The two short lines at 7200, at
    // heights 288 and 432, form the double rule under it, and the P, S and A labels make up the
    // key beside it.
    rpt.section(SectionKind::ReportFooter, 1107)
        .add(C::label(QStringLiteral("(VAT Payable) / Refundable"), 4176, 0, 2745).boldSize(9.75))
        .add(C::function(QStringLiteral("VATAmt"), 7344, 0, 1296).money().withHeight(285))
        .add(C::label(QStringLiteral("P = Purchases"), 288, 144, 1440))
        .add(C::line(7200, 288, 1440))
        .add(C::label(QStringLiteral("S = Sales"), 288, 432, 1440))
        .add(C::line(7200, 432, 1437))
        .add(C::label(QStringLiteral("A = Adjustment"), 288, 720, 1440));
    // The layout is returned by value, once, into the static in rptVAT.
    return rpt;
}

} // namespace

// The layout is built on the first call only, and every later caller gets a reference to that same
// object.
const ReportLayout& rptVAT() {
    static const ReportLayout layout = build();
    return layout;
}

} // namespace orv::reports
