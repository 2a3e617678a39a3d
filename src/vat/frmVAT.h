#pragma once

#include "ui/report/ReportWindow.h"

namespace orv {

// "VAT Return": previews the VAT records of a range of dates by type, with
// the net VAT payable or refundable; ticked, the box leaves out the records
// already matched.
class frmVAT : public ReportWindow {
    Q_OBJECT
public:
    static constexpr auto kText = makeTextTable({
        {"frmVAT", "VAT Return"},
        {"Label1", "From Date :"},
        {"Label2", "MM / DD / YYYY"},
        {"Label3", "To Date :"},
        {"Label4", "MM / DD / YYYY"},
        {"chkvatbox", "Exclude Reconciled Transaction"},
        {"Command1", "Generate"},
        {"SpecifyStart", "Specify a starting date"},
        {"SpecifyEnd", "Specify an ending date"},
        {"StartAfterEnd", "The From Date is after the To Date, so no VAT record can be listed: choose a From "
                          "Date on or before the To Date."},
    });

    explicit frmVAT(QWidget* parent = nullptr);
};

} // namespace orv
