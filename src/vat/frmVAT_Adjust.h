#pragma once

#include "clsVATAdjust.h"
#include "ui/entry/EntryWindow.h"
#include "uicore/TextTable.h"

namespace orv {

// "VAT Adjustment": the clerk chooses a VAT code by name, drags the code's
// unmatched VAT records into the adjustment, gives each line the amount to
// adjust (signed), a description and the ledger account to post against, and
// posts. The books post each line against the code's VAT control account and
// keep it as a VAT record of type A, unmatched.
class frmVAT_Adjust : public DataEntryWindow<clsVATAdjust> {
    Q_OBJECT
public:
    static constexpr auto kText = makeTextTable({
        {"Caption", "VAT Adjustment"},
        {"Frame1", "Value Added Tax Detail"},
        {"cboCompany", "VAT Name :"},
        {"txtAddress", "VAT Reg No :"},
        {"txtCity", "VAT Rate :"},
        {"txtPostal", "VAT Control :"},
        {"txtCurType", "VAT Code :"},
        {"txtCountry", " Description :"},
        {"Label8", "VAT Control Account Transaction"},
        {"Label9", "Adjustment"},
        {"dtpOrder", "Date :"},
        {"cboEmployee", "Employee"},
        {"txtSubTotal", " Total"},
        {"txtOrderID", "Posting No :"},
        {"cmdNew", "New ADJUST"},
        {"cmdSend", "POST"},
        {"Posted", "Your VAT Adjustment has been posted. The Posting number is: "},
        {"NoEmployee", " Employees name has not been created yet in AR Set-Up "},
        {"SpecifyEmployee", "Specify Employee Name"},
        {"SpecifyAccount", "Specify GL_ID Code to post for this Adjustment"},
        {"SpecifyDescription", "Specify Description for each Adjustment"},
        {"SpecifyAmount", "Specify Amount to adjust under Adjust column"},
        {"NoLines", "No items listed in the Adjustment Listbox!"},
        {"InvoiceExists", "Invoice already exists!"},
        {"SpecifyVAT", "Specify VAT Name for this Adjustment"},
        {"WholeCents", "Amounts to adjust can have at most two decimals (dollars and cents)"},
    });

    explicit frmVAT_Adjust(QWidget* parent = nullptr);

    KeyHeader* codes;      // the VAT codes by name
    QComboBox* cboCompany; // the codes' list
    QLineEdit* txtAddress;
    QLineEdit* txtCity;
    QLineEdit* txtPostal;
    QLineEdit* txtCurType;
    QLineEdit* txtCountry;

protected:
    LineLook lineLook() const override { return {{700, 1500, 1000, 1500, 1, 1}, {0, 1, 4, 5}}; }
    PickFeed pickFeed() override {
        return {[this] { return m_data->Get_Customer_Order(cboCompany->currentText()); },
                AtNew,
                {1200, 1300, 1300, 1500, 1000}};
    }
    // The record's party, reference and VAT amount, which is the amount to adjust.
    NewLine newLine() override {
        return {{{0, QStringLiteral("CustomerID")},
                 {2, QStringLiteral("vat_ref")},
                 {3, QStringLiteral("VAT_Input_Output")}},
                {{QStringLiteral("Description"), Variant(QString())}}};
    }
    // A VAT record is adjusted at most once in one adjustment.
    std::optional<DuplicateTest> duplicateTest() const override {
        return DuplicateTest{{{QStringLiteral("vat_ref"), 1}}, qtext(kText["InvoiceExists"])};
    }
    CheckList postChecks() override;
    std::vector<HeaderBox> headerBoxes() const override { return {{QStringLiteral("Date"), dtpOrder}}; }
    QString postedMessage() const override { return qtext(kText["Posted"]); }
    QString employeeMessage() const override { return qtext(kText["SpecifyEmployee"]); }
    QString noEmployeeMessage() const override { return qtext(kText["NoEmployee"]); }
    // Once posted, the code, the employee and the boxes empty; the lines stay.
    // A refused post keeps every box and line as typed.
    void afterPost(bool posted) override;
};

} // namespace orv
