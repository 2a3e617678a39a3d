#pragma once

#include "clsPurInvAdj.h"
#include "ui/entry/PartyJournalWindow.h"
#include "uicore/TextTable.h"

namespace orv {

// "Purchase Journal Entry": the clerk picks the supplier, types the
// supplier's invoice number, drags accounts of the chart into the entry and
// gives each line a description, a quantity and a unit price of either sign
// (a debit positive); the books credit the supplier with the invoice, against
// the accounts.
class frmPurInvAdj : public DataEntryWindow<clsPurInvAdj, PartyJournalWindow> {
    Q_OBJECT
public:
    // The entry's own texts; PartyJournalWindow::kJournalText holds the shared ones.
    static constexpr auto kText = makeTextTable({
        {"Caption", "Purchase Journal Entry"},
        {"Frame1", "Supplier Detail"},
        {"cboCompany", "Supplier "},
        {"txtAddress", "Address"},
        {"txtCity", "City"},
        {"txtRegion", "Region"},
        {"txtCountry", "Country"},
        {"txtPostal", "Postal"},
        {"txtPhone", "Phone"},
        {"txtCurType", "Cur Type"},
        {"cboCreditor", "Supplier Type :"},
        {"txtCurRate", "Cur Rate"},
        {"txtinvno", "Invoice No :"},
        {"txtOrderID", "Adjustment Number"},
        {"txtSubTotal", " Total"},
        {"cboEmployee", "Employee :"},
        {"dtpOrder", "Date :"},
        {"hfgProducts", "Chart of Account"},
        {"lblsign", "Dr (+) / Cr (-)"},
        {"Posted", "Your Purchase Adjustment has been posted. The adjustment number is: "},
        {"SpecifyEmployee", "Specify Employee Name"},
        {"TotalBelowZero", "The lines add up to less than zero: a supplier's invoice cannot be below zero"},
    });

    explicit frmPurInvAdj(QWidget* parent = nullptr);

    // The sign hint, hidden until a supplier is chosen.
    QLabel* lblsign;

protected:
    // The supplier's item cannot fall below zero.
    CheckList totalChecks() override;
    void Form_Load() override;
    void startDocument(KeyHeader* chosen) override;
};

} // namespace orv
