// The actual cash movement of a year: what each party's invoices and each
// bank adjustment's account brought into (+) or took out of (-) the banks,
// month by month, and its total.
#include "CashReportLayouts.h"
#include "DE_Cash.h"

namespace orv::reports {

namespace {

ReportLayout build() {
    using C = ReportControl;
    ReportLayout rpt(QStringLiteral("rptCF_Actual"), QStringLiteral("Actual Cash Movement"));
    rpt.setDataMember(DE_Cash::cmCF_Actual);
    // The width of 14580 holds the last column: Total at 13536 for 1008 ends at 14544, where the
    // second rule ends.
    rpt.setWidth(14580);
    // The preview rectangle is the same as the forecast's.
    rpt.setPreviewGeometry(QRect(165, 525, 15240, 11040));
    rpt.section(SectionKind::ReportHeader);
    // The title sits in a 432-high frame. The rules at 864 and 1152 fence the headings, which
    // addCashColumns places at 864 with a height of 240, so they end at 1104.
    rpt.section(SectionKind::PageHeader, 1350)
        .add(C::shape(4320, 0, 4464, 432))
        .add(C::label(QStringLiteral("ACTUAL COLLECTION & PAYMENT"), 4464, 0, 4176)
                 .withHeight(432)
                 .boldSize(12))
        .add(C::line(0, 864, 14550))
        .add(C::line(0, 1152, 14544));
    rpt.section(SectionKind::Detail, 330);
    // The first three columns pass false, so the account code, name and invoice number print as
    // text. P1 to P12 and Total keep the default and print with the money picture.
    addCashColumns(rpt, 864,
                   {{"Acct Code:", 0, 1005, "Acct Code", 0, 1005, false},
                    {"Co. Name:", 1152, 1005, "Co. Name", 1152, 1152, false},
                    {"Inv No:", 2448, 585, "inv_no", 2448, 873, false},
                    {"P1:", 3456, 585, "P1", 3456, 720},
                    {"P2:", 4320, 720, "P2", 4320, 855},
                    {"P3:", 5184, 720, "P3", 5184, 720},
                    {"P4:", 6048, 720, "P4", 6048, 870},
                    {"P5:", 6912, 720, "P5", 6912, 720},
                    {"P6:", 7776, 720, "P6", 7776, 720},
                    {"P7:", 8640, 585, "P7", 8640, 720},
                    {"P8:", 9504, 585, "P8", 9504, 720},
                    {"P9:", 10224, 435, "P9", 10224, 870},
                    {"P10:", 10944, 570, "P10", 10944, 870},
                    {"P11:", 11808, 585, "P11", 11808, 864},
                    {"P12:", 12672, 435, "P12", 12672, 720},
                    {"Total:", 13536, 720, "Total", 13536, 1008}});
    // Both footers are empty: 255 of space at each page foot, and 360 once at the end.
    rpt.section(SectionKind::PageFooter, 255);
    rpt.section(SectionKind::ReportFooter, 360);
    return rpt;
}

} // namespace

const ReportLayout& rptCF_Actual() {
    static const ReportLayout layout = build();
    return layout;
}

} // namespace orv::reports
