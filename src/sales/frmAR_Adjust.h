#pragma once

#include "clsARAdjust.h"
#include "ui/entry/AllocationWindow.h"
#include "uicore/TextTable.h"

namespace orv {

// "AR Adjustment": the clerk picks the customer, drags its open invoices in and
// types on each line what to take off the invoice, a description and the
// ledger account the amount goes to; the books settle each invoice at its
// carrying amount and take a FOREIGN customer's difference at the payment
// rate to the realised gain or loss.
class frmAR_Adjust : public DataAllocationWindow<clsARAdjust> {
    Q_OBJECT
public:
    // Every text the window shows, under the key the code reads it by (the
    // allocation warnings' own in AllocationLines::kText).
    static constexpr auto kText = makeTextTable({
        {"Caption", "AR Adjustment"},
        {"Frame1", "Customer Detail"},
        {"cboCompany", "CompanyName"},
        {"txtAddress", "Address"},
        {"txtCity", "City"},
        {"txtRegion", "Region"},
        {"txtCountry", "Country"},
        {"txtPostal", "PostalCode"},
        {"txtPhone", "Phone"},
        {"txtCurType", "Cur type"},
        {"txtPymntRate", "Payment Rate"},
        {"cboCreditor", "Customer Type :"},
        {"hfgProducts", "Billed Items Details"},
        {"dgrOrderDetails", "Adjustment"},
        {"dtpOrder", "Date :"},
        {"cboEmployee", "Employee"},
        {"txtOrderID", "Posting No :"},
        {"txtSubTotal", " Total"},
        {"cmdNew", "New Receipt"},
        {"cmdSend", "POST"},
        {"PartyInvalid", "Company Name must be valid!"},
        {"NoEmployee", " Employees name has not been created yet in AR Set-Up "},
        {"SpecifyEmployee", "Specify Employee Name"},
        {"SpecifyAccount", "Specify GL_ID Code to post for this stock item"},
        {"SpecifyDescription", "Specify Description for each Collection"},
        {"SpecifyAmount", "Specify Amount Collected under Allocate column"},
        {"NoLines", "No items listed in the Collection detail Listbox!"},
        {"Posted", "Your Receipt has been posted. The Posting number is: "},
    });

    explicit frmAR_Adjust(QWidget* parent = nullptr);
};

} // namespace orv
