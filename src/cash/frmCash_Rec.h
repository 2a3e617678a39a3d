#pragma once

#include "clsCashRec.h"
#include "ui/entry/AllocationWindow.h"
#include "uicore/TextTable.h"

namespace orv {

// "Create Receipt": a cheque received from a customer into a bank. The clerk
// picks the customer and the bank, types the cheque number, drags the open
// invoices the cheque pays in and types what it pays on each; the books debit
// the bank at the payment rate and settle each invoice at its carrying amount.
class frmCash_Rec : public DataAllocationWindow<clsCashRec> {
    Q_OBJECT
public:
    // Every text the window shows, under the key the code reads it by (the
    // allocation warnings' own in AllocationLines::kText).
    static constexpr auto kText = makeTextTable({
        {"Caption", "Create Receipt"},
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
        {"Frame2", "Bank Details"},
        {"cboBank", "Banker"},
        {"txtBank_Add_VC", "Address"},
        {"txtCheque", "Cheque No :"},
        {"hfgProducts", "Billed Items Details"},
        {"dgrOrderDetails", "Collection Details"},
        {"dtpOrder", "Date :"},
        {"cboEmployee", "Employee"},
        {"txtOrderID", "Posting No :"},
        {"txtSubTotal", " Total"},
        {"cmdNew", "New Receipt"},
        {"cmdSend", "Post"},
        {"PartyInvalid", "Company Name must be valid!"},
        {"NoEmployee", " Employees name has not been created yet in AR Set-Up "},
        {"SpecifyEmployee", "Specify Employee Name"},
        {"NoBank", " Bank code was not created yet in Cash Set-Up "},
        {"SpecifyBank", "Bank Name must be selected!"},
        {"SpecifyCheque", "Cheque number must be specified!"},
        {"SpecifyDescription", "Specify Description for each Collection"},
        {"SpecifyAmount", "Specify Amount Collected under Allocate column"},
        {"NoLines", "No items listed in the Collection detail Listbox!"},
        {"Posted", "Your Receipt has been posted. The Posting number is: "},
    });

    explicit frmCash_Rec(QWidget* parent = nullptr);
};

} // namespace orv
