/*
 * Builds the Stock Report window: a labelled year box in the first row and, in the second, three
 * buttons that each run one DE_Stk_Report command (movement, ageing, balance) and preview its
 * layout.
 */
#include "frmStockReport.h"

#include "reports/inventory/DE_Stk_Report.h"

namespace orv {

using reports::DE_Stk_Report;
using Item = ReportItem;

// The window's caption and every label, box and button text come from kText by key.
frmStockReport::frmStockReport(QWidget* parent)
    : ReportWindow(kText.entry("frmStockReport"), sourceOf<DE_Stk_Report>(), parent) {
    // Only the movements read the year; a year of blanks counts as missing.
    buildRows(
        {{{Item::label(kText.entry("Label1")),
           Item::box(kText.entry("txtYear"),
                     {.name = kText["YearBoxName"], .whenEmpty = kText["SpecifyYear"], .trimmed = true})}},
         {{Item::report(kText.entry("cmdStock_Mvmt"), DE_Stk_Report::cmStock_Movement),
           Item::report(kText.entry("cmdStock_Age"), DE_Stk_Report::cmStock_Age),
           Item::report(kText.entry("cmdStock_Balance"), DE_Stk_Report::cmStock_Bal)}}});
}

} // namespace orv
