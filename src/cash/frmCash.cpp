/*
 * Builds the cash report window: two buttons, each running one DE_Cash command and previewing its
 * layout, plus the year box that the actual movement reads.
 */
#include "frmCash.h"

#include "reports/cash/CashReportLayouts.h"
#include "reports/cash/DE_Cash.h"

#include <QLineEdit>
#include <QPushButton>

namespace orv {

using reports::DE_Cash;
using Item = ReportItem;

frmCash::frmCash(QWidget* parent)
    : ReportWindow(QStringLiteral("frmCash"), qtext(kText["frmCash"]), sourceOf<DE_Cash>(), parent) {
    // Only the actual movement reads the year; a year of blanks counts as missing.
    const ReportLaunch actual{DE_Cash::cmCF_Actual,
                              &reports::rptCF_Actual,
                              {{"txtYear", qtext(kText["SpecifyYear"]), true, true}},
                              {{"txtYear", qtext(kText["YearBoxName"])}}};
    // The forecast launch carries no checks and no named boxes, so it runs whatever the year box
    // holds.
    build({{{},
            {},
            {{{Item::button(kText.entry("Command2"), actual)}},
             {{Item::button(kText.entry("Command1"),
                            ReportLaunch{DE_Cash::cmCF_forecast, &reports::rptCF_forecast, {}, {}}),
               Item::box(kText.entry("txtYear"))}}}}});
    // The buttons are found by the names build gave them, and the tab order then runs forecast,
    // actual movement, year box.
    QWidget* forecast = findChild<QPushButton*>(QStringLiteral("Command1"));
    QWidget* movement = findChild<QPushButton*>(QStringLiteral("Command2"));
    setTabOrder(forecast, movement);
    setTabOrder(movement, box(QStringLiteral("txtYear")));
}

} // namespace orv
