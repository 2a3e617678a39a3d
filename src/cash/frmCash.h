#pragma once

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

    explicit frmCash(QWidget* parent = nullptr);
};

} // namespace orv
