#pragma once

#include "clsCashPymnt.h"
#include "ui/entry/AllocationWindow.h"
#include "uicore/TextTable.h"

namespace orv {

// "Create Payment": a cheque paid to a supplier out of a bank. The clerk picks
// the supplier and the bank, types the cheque number, drags the open invoices
// the cheque pays in and types what it pays on each; the books credit the
// bank at the payment rate and settle each invoice at its carrying amount.
class frmCashPymnt : public DataAllocationWindow<clsCashPymnt> {
    Q_OBJECT
public:
    // Every text the window shows, under the key the code reads it by (the
    // allocation warnings' own in AllocationLines::kText).
    static constexpr auto kText = makeTextTable({
        {"Caption", "Create Payment"},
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
        {"Frame2", "Bank Details"},
        {"cboBank", "Banker"},
        {"txtBank_Add_VC", "Address"},
        {"txtCheque", "Cheque No :"},
        {"hfgProducts", "Payable Items Details"},
        {"dgrOrderDetails", "Payment Details"},
        {"dtpOrder", "Date :"},
        {"cboEmployee", "Employee"},
        {"txtOrderID", "Posting No :"},
        {"txtSubTotal", "Total :"},
        {"cmdNew", "New"},
        {"cmdSend", "Post"},
        {"PartyInvalid", "Specify Supplier Name!"},
        {"NoEmployee", " Employee Name has not been created yet in AR Set-Up "},
        {"SpecifyEmployee", "Specify Employee Name!"},
        {"NoBank", " Bank code has not been created yet in Cash Set-Up "},
        {"SpecifyBank", "Bank Name must be selected!"},
        {"SpecifyCheque", "Cheque number must be specified!"},
        {"SpecifyDescription", "Specify Description for each Payment"},
        {"SpecifyAmount", "Specify Amount to Pay under Allocate column"},
        {"NoLines", "No items listed in the Payment Detail Listbox!"},
        {"Posted", "Your Payment has been posted. The posting number is: "},
    });

    explicit frmCashPymnt(QWidget* parent = nullptr);
};

} // namespace orv
