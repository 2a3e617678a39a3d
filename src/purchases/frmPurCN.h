#pragma once

#include "clsPurCN.h"
#include "ui/entry/EntryWindow.h"
#include "ui/lines/CreditLines.h"
#include "uicore/TextTable.h"

namespace orv {

// "Purchase Credit Note": the clerk picks the supplier, drags the billed
// invoice lines its credit note credits, types the quantity and a description
// of each and the supplier's own credit note number, and posts. Every line is
// credited at its invoice line's price, rate and VAT; the posting number is
// the journal number.
class frmPurCN : public DataEntryWindow<clsPurCN> {
    Q_OBJECT
public:
    // Every text the credit note shows, under the key the code reads it by
    // (the quantities' own in CreditLines::kText).
    static constexpr auto kText = makeTextTable({
        {"Caption", "Purchase Credit Note"},
        {"Frame1", "Supplier Detail"},
        {"cboCompany", "Supplier"},
        {"txtAddress", "Address"},
        {"txtCity", "City"},
        {"txtRegion", "Region"},
        {"txtCountry", "Country"},
        {"txtPostal", "Postal"},
        {"txtPhone", "Phone"},
        {"cboCreditor", "Supplier Type :"},
        {"txtCurType", "Cur Type"},
        {"txtCN", "Credit Note No :"},
        {"txtOrderID", "Journal No :"},
        {"cboEmployee", "Employee"},
        {"dtpOrder", "CN Date"},
        {"hfgProducts", "Items Billed"},
        {"dgrOrderDetails", "Items to Credit Note"},
        {"txtSubTotal", "Gross :"},
        {"txtVAT", "VAT :"},
        {"txtNett", "Nett :"},
        {"cmdSend", "Create Credit Note"},
        {"cmdNew", "New Credit Note"},
        {"Posted", "Your credit note has been placed. The journal number is: "},
        {"SpecifyEmployee", "Specify Employee Name!"},
        {"CompanyInvalid", "Company Name must be valid!"},
        {"CNNotNumber", "Specify Numerical Character"},
        {"SpecifyDescription", "Specify Description for each line items"},
        {"NoLines", "No items listed in the Items To Credit Note section!"},
        {"BeforeInvoice", "Line %1: invoice %2 was posted on %4, after this credit note's date."},
    });

    explicit frmPurCN(QWidget* parent = nullptr);

    QLineEdit* txtCN;
    QLineEdit* txtVAT;
    QLineEdit* txtNett;

protected:
    LineLook lineLook() const override {
        return {{800, 1000, 800, 1000, 1000, 800, 800}, {0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14}};
    }
    std::vector<TotalBox> totals() const override { return pricedTotals(txtSubTotal, txtVAT, txtNett); }
    CheckList postChecks() override;
    std::vector<HeaderBox> headerBoxes() const override {
        return {{QStringLiteral("inv_number"), txtCN}, {QStringLiteral("date_dt"), dtpOrder}};
    }
    QString postedMessage() const override { return qtext(kText["Posted"]); }
    void afterPost(bool posted) override;
    QString employeeMessage() const override { return qtext(kText["SpecifyEmployee"]); }
};

} // namespace orv
