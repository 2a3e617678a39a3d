#pragma once

#include "clsPurInv.h"
#include "ui/entry/EntryWindow.h"
#include "ui/lines/QuantityLines.h"
#include "uicore/TextTable.h"

namespace orv {

// "Purchase Invoice": the clerk picks the supplier, drags the received lines
// the supplier's invoice bills, types the quantity and a description of each
// and the supplier's own invoice number, and posts. Every line is billed at
// its received price, rate and VAT; the database credits the supplier and
// relieves the received lines.
class frmPurInv : public DataEntryWindow<clsPurInv> {
    Q_OBJECT
public:
    // Every text the invoice shows, under the key the code reads it by (the
    // billing lines' own in QuantityLines::kBillingText).
    static constexpr auto kText = makeTextTable({
        {"Caption", "Purchase Invoice"},
        {"Frame1", "Supplier Detail"},
        {"cboCompany", "Supplier "},
        {"txtinvno", "Invoice No :"},
        {"cboCreditor", "Supplier Type :"},
        {"txtAddress", "Address"},
        {"txtCity", "City"},
        {"txtRegion", "Region"},
        {"txtCurType", "Cur_Type"},
        {"txtCountry", "Country"},
        {"txtPostal", "Postal"},
        {"txtPhone", "Phone"},
        {"txtOrderID", "Posting No"},
        {"hfgProducts", "Items GRN"},
        {"dgrOrderDetails", "Items Billable"},
        {"dtpOrder", "Date :"},
        {"cboEmployee", "Employee"},
        {"txtSubTotal", "Gross"},
        {"txtVAT", "VAT Total :"},
        {"txtNett", "Nett Amount :"},
        {"cmdNew", "New Invoice"},
        {"cmdSend", "Create Invoice"},
        {"Posted", "Your Invoice has been issued. The confirmation number is: "},
        {"SpecifyEmployee", "Specify Employee Name!"},
        {"CompanyInvalid", "Company Name must be valid!"},
        {"SpecifyInvNo", "Specify invoice no"},
        {"InvNoNotNumber", "Specify Numerical Character"},
        {"InvNoRange", "The supplier's invoice number must be a whole number from 1 to 2147483647"},
        {"BeforeReceipt",
         "Line %1: goods received note %2 took item %3 in on %4, after this invoice's date."},
    });

    explicit frmPurInv(QWidget* parent = nullptr);

    QLineEdit* txtinvno;
    QLineEdit* txtVAT;
    QLineEdit* txtNett;

protected:
    LineLook lineLook() const override;
    PickFeed pickFeed() override;
    NewLine newLine() override;
    std::optional<DuplicateTest> duplicateTest() const override {
        return DuplicateTest{
            {{QStringLiteral("GRN_No"), 3}, {QStringLiteral("ProductID"), 0}, {QStringLiteral("PO"), 4}}};
    }
    std::vector<TotalBox> totals() const override { return pricedTotals(txtSubTotal, txtVAT, txtNett); }
    CheckList postChecks() override;
    std::vector<HeaderBox> headerBoxes() const override {
        return {{QStringLiteral("inv_no"), txtinvno}, {QStringLiteral("Date_dt"), dtpOrder}};
    }
    QString postedMessage() const override { return qtext(kText["Posted"]); }
    void afterPost(bool posted) override;
    QString employeeMessage() const override { return qtext(kText["SpecifyEmployee"]); }
};

} // namespace orv
