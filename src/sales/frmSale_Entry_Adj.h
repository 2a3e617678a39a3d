#pragma once

#include "clsSale_Entry_Adj.h"
#include "ui/entry/PartyJournalWindow.h"
#include "uicore/TextTable.h"

namespace orv {

// "Sales Journal Entry": the clerk picks the customer, types the entry's
// number, drags accounts of the chart into the entry and gives each line a
// description, a quantity and a unit price; the post checks the customer's
// credit and the books add the lines to the customer's item of that number
// against the accounts.
class frmSale_Entry_Adj : public DataEntryWindow<clsSale_Entry_Adj, PartyJournalWindow> {
    Q_OBJECT
public:
    // The entry's own texts; PartyJournalWindow::kJournalText holds the shared ones.
    static constexpr auto kText = makeTextTable({
        {"Caption", "Sales Journal Entry"},
        {"Frame1", "Customer Detail"},
        {"cboCompany", "Company"},
        {"txtAddress", "Address"},
        {"txtCity", "City"},
        {"txtRegion", "Region"},
        {"txtCountry", "Country"},
        {"txtPostal", "Postal"},
        {"txtPhone", "Phone"},
        {"txtCreditTerm", "Credit Term :"},
        {"txtCreditLimit", "Credit Limit :"},
        {"txtCurType", "Cu Type"},
        {"cboCreditor", "Customer Type"},
        {"txtCurRate", "Cur Rate"},
        {"txtbalance", "Outstanding Bal :"},
        {"txtinvno", "Adjustment No :"},
        {"txtSubTotal", " Total :"},
        {"cboEmployee", "Employee :"},
        {"dtpOrder", " Date :"},
        {"hfgProducts", "Chart of Accounts"},
        {"Posted", "Your Adjustment has been placed. The Adjustment number is: "},
        {"SpecifyEmployee", "Specify Employee Name!"},
        {"OverCredit", "Over Credit Limit"},
    });

    explicit frmSale_Entry_Adj(QWidget* parent = nullptr);

protected:
    // A customer's invoice takes no negative price: warned of, then refused.
    void warnLine(const RowView& line) override;
    std::vector<Check> lineChecks() override {
        return {lineKind<ChartLines>().negativePrice(qtext(kJournalText["NegativePrice"]))};
    }
    // The limit against the balance read at the pick and the exact sum of
    // the lines, whatever the balance and total boxes show.
    CheckList partyChecks() override { return {creditCheck(qtext(kText["OverCredit"]))}; }
    // A number typed before the customer was chosen is not this entry's.
    void startDocument(KeyHeader* chosen) override;
};

} // namespace orv
