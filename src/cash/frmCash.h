#pragma once

#include "reports/cash/DE_Cash.h"
#include "ui/report/ReportWindow.h"

namespace orv {

// "Cash module Report": previews the cash-flow forecast of the open invoices
// and the actual bank movement of the year in the year box. Each button runs
// one command of DE_Cash and shows its layout.
class frmCash : public ReportWindow {
    Q_OBJECT
public:
    static constexpr auto kText = makeTextTable({
        {"frmCash", "Cash module Report"},
        {"Command2", "Print Actual Cash Flow"},
        {"Command1", "Print Cash Flow Forecast"},
        {"txtYear", "2010"},
        {"SpecifyYear", "Specify Year"},
        // How a message names the year box when its text is not a whole number in range.
        {"YearBoxName", "Year"},
    });

    // Only the actual movement reads the year; a year of blanks counts as missing.
    explicit frmCash(QWidget* parent = nullptr)
        : ReportWindow(kText.entry("frmCash"), sourceOf<reports::DE_Cash>(), parent) {
        buildRows({{{Item::report(kText.entry("Command2"), reports::DE_Cash::cmCF_Actual)}},
                   {{Item::report(kText.entry("Command1"), reports::DE_Cash::cmCF_forecast),
                     Item::box(kText.entry("txtYear"),
                               {kText["YearBoxName"], kText["SpecifyYear"], true, true})}}});
        chainTabs({"Command1", "Command2", "txtYear"});
    }
};

} // namespace orv
