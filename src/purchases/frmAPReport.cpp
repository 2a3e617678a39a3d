/*
 * Lays out the Accts Payable Report window with one button that previews the suppliers' ageing.
 */
#include "frmAPReport.h"

#include "reports/purchases/APReport.h"

namespace orv {

using reports::APReport;

frmAPReport::frmAPReport(QWidget* parent)
    : ReportWindow(QStringLiteral("frmAPReport"), qtext(kText["frmAPReport"]), sourceOf<APReport>(), parent) {
    // The first two rows are left empty; the third holds the one button, which runs
    // cmAP_Ageing_Grouping and shows it in rptAP_Ageing.
    build({{{},
            {},
            {{{ReportItem::button(
                kText.entry("Command2"),
                ReportLaunch{APReport::cmAP_Ageing_Grouping, &reports::rptAP_Ageing, {}, {}})}}}}});
}

} // namespace orv
