#pragma once

#include "clsAPAdjust.h"
#include "ui/entry/AllocationWindow.h"
#include "uicore/TextTable.h"

namespace orv {

// "AP Adjustment": the clerk picks the supplier, drags its open invoices in and
// types on each line what to take off the invoice, a description and the
// ledger account the amount goes to; the books settle each invoice at its
// carrying amount and take a FOREIGN supplier's difference at the payment
// rate to the realised gain or loss.
class frmAPAdjust : public DataAllocationWindow<clsAPAdjust> {
    Q_OBJECT
public:
    // Every text the window shows, under the key the code reads it by (the
    // allocation warnings' own in AllocationLines::kText).
    static constexpr auto kText = makeTextTable({
        {"Caption", "AP Adjustment"},
        {"Frame1", "Supplier Detail"},
        {"cboCompany", "CompanyName"},
        {"txtAddress", "Address"},
        {"txtCity", "City"},
        {"txtRegion", "Region"},
        {"txtCountry", "Country"},
        {"txtPostal", "Postal"},
        {"txtPhone", "Phone"},
        {"txtCurType", "Cur Type"},
        {"txtPymntRate", "Payment Rate"},
        {"cboCreditor", "Supplier Type :"},
        {"hfgProducts", "Payable Items Details"},
        {"dgrOrderDetails", "Adjustment"},
        {"dtpOrder", "Date :"},
        {"cboEmployee", "Employee"},
        {"txtOrderID", "Posting No :"},
        {"txtSubTotal", "Total :"},
        {"cmdNew", "New"},
        {"cmdSend", "Post"},
        {"PartyInvalid", "Specify Supplier Name!"},
        {"NoEmployee", " Employee Name has not been created yet in AR Set-Up "},
        {"SpecifyEmployee", "Specify Employee Name!"},
        {"SpecifyAccount", "Specify GL_ID Code to post for this stock item"},
        {"SpecifyDescription", "Specify Description for each Payment"},
        {"SpecifyAmount", "Specify Amount to Pay under Allocate column"},
        {"NoLines", "No items listed in the Payment Detail Listbox!"},
        {"Posted", "Your Payment has been posted. The posting number is: "},
    });

    explicit frmAPAdjust(QWidget* parent = nullptr);
};

} // namespace orv
