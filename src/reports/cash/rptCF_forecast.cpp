// The cash-flow forecast: each open invoice's amount to come in (+) or go out
// (-) in the month it falls due, counted from this month, and its total.
#include "CashReportLayouts.h"
#include "DE_Cash.h"

namespace orv::reports {

namespace {

ReportLayout build() {
    using C = ReportControl;
    ReportLayout rpt(QStringLiteral("rptCF_forecast"), QStringLiteral("Cash Flow Forecast"));
    rpt.setDataMember(DE_Cash::cmCF_forecast);
    // At 13845 the width just holds the Total field, which starts at 13104, is 735 wide and ends
    // at 13839; the rules run 13680.
    rpt.setWidth(13845);
    // The same preview rectangle as the actual movement report.
    rpt.setPreviewGeometry(QRect(165, 525, 15240, 11040));
    rpt.section(SectionKind::ReportHeader);
    // The title is centred in its 435-high frame. The headings go in at 1008 and end at 1248,
    // between the rules at 864 and 1440.
    rpt.section(SectionKind::PageHeader, 1590)
        .add(C::shape(4896, 0, 3900, 435))
        .add(C::label(QStringLiteral("CASH FLOW FORECAST"), 5040, 0, 3600)
                 .withHeight(435)
                 .centred()
                 .boldSize(12))
        .add(C::line(0, 864, 13680))
        .add(C::line(0, 1440, 13680));
    rpt.section(SectionKind::Detail, 405);
    // In the result the fields are named "Period 01" to "Period 12", while the headings read P1 to
    // P12. The three leading columns pass false and stay plain text.
    addCashColumns(rpt, 1008,
                   {{"Acct Code:", 0, 864, "Acct Code", 0, 864, false},
                    {"Customer Name:", 1008, 1296, "Customer Name", 1008, 1296, false},
                    {"Inv_no:", 2592, 720, "Inv_no", 2592, 720, false},
                    {"P1", 3744, 285, "Period 01", 3600, 720},
                    {"P2", 4464, 585, "Period 02", 4464, 720},
                    {"P3", 5328, 570, "Period 03", 5328, 720},
                    {"P4", 6048, 570, "Period 04", 6048, 720},
                    {"P5", 6768, 570, "Period 05", 6768, 720},
                    {"P6", 7632, 570, "Period 06", 7488, 720},
                    {"P7", 8352, 570, "Period 07", 8352, 720},
                    {"P8", 9072, 570, "Period 08", 9072, 720},
                    {"P9", 9792, 570, "Period 09", 9792, 720},
                    {"P10", 10512, 570, "Period 10", 10512, 720},
                    {"P11", 11376, 432, "Period 11", 11376, 720},
                    {"P12", 12240, 432, "Period 12", 12240, 720},
                    {"Total:", 13104, 570, "Total", 13104, 735}});
    // Both footers are added with the default height and no controls.
    rpt.section(SectionKind::PageFooter);
    rpt.section(SectionKind::ReportFooter);
    return rpt;
}

} // namespace

const ReportLayout& rptCF_forecast() {
    static const ReportLayout layout = build();
    return layout;
}

} // namespace orv::reports
