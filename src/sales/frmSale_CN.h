#pragma once

#include "clsSale_CN.h"
#include "ui/entry/EntryWindow.h"
#include "ui/lines/CreditLines.h"
#include "uicore/TextTable.h"

namespace orv {

// "Sales Credit Note": the clerk picks the customer, whose billed invoice
// lines the pick grid then lists, drags the lines to credit into the note,
// types each line's description and quantity and creates the credit note;
// each line is dated by the CN date shown at its drop. The database gives the
// customer credit at the invoice line's own price, VAT and rate.
class frmSale_CN : public DataEntryWindow<clsSale_CN> {
    Q_OBJECT
public:
    // Every text the credit note shows, under the key the code reads it by
    // (the quantities' own in CreditLines::kText).
    static constexpr auto kText = makeTextTable({
        {"Caption", "Sales Credit Note"},
        {"Frame1", "Customer Detail"},
        {"cboCompany", "Customer Name :"},
        {"txtAddress", "Address :"},
        {"txtCity", "City :"},
        {"txtRegion", "Region :"},
        {"txtCountry", "Country :"},
        {"txtPostal", "Postal :"},
        {"txtPhone", "Phone :"},
        {"txtCurType", "Cur Type :"},
        {"cboCreditor", "Customer Type :"},
        {"txtOrderID", "CN Number :"},
        {"dtpCNDate", "CN Date :"},
        {"cboEmployee", "Employee :"},
        {"hfgProducts", "Items Delivered"},
        {"dgrOrderDetails", "Items to Credit Note"},
        {"txtSubTotal", "Nett :"},
        {"txtVAT", "VAT :"},
        {"txtNett", "Gross :"},
        {"cmdSend", "Create CN"},
        {"cmdNew", "New CN"},
        {"Posted", "Your Credit Note has been issued. The CN number is: "},
        {"CompanyInvalid", "Company Name must be valid!"},
        {"SpecifyEmployee", "Specify an Employee"},
        {"SpecifyDescription", "Specify Description"},
        {"BeforeInvoice", "Line %1: invoice %2 was issued on %4, after this line's date."},
        {"TwoYears", "The lines of one credit note must be dated in one year."},
    });

    explicit frmSale_CN(QWidget* parent = nullptr);

    QDateEdit* dtpCNDate;
    QLineEdit* txtVAT;
    QLineEdit* txtNett;

protected:
    LineLook lineLook() const override {
        return {{800, 1000, 1200, 1000, 1000, 800, 800, 0, 1300, 10},
                {0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    }
    // "Nett :" sums each line's nett, "Gross :" its nett and VAT.
    std::vector<TotalBox> totals() const override { return pricedTotals(txtNett, txtVAT, txtSubTotal); }
    CheckList postChecks() override;
    QString postedMessage() const override { return qtext(kText["Posted"]); }
    void afterPost(bool posted) override;
    QString employeeMessage() const override { return qtext(kText["SpecifyEmployee"]); }
};

} // namespace orv
