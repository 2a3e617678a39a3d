#include "frmSale_Entry.h"

#include "uicore/Controls.h"
#include "uicore/UiServices.h"

#include <QComboBox>
#include <QPushButton>

namespace orv {

frmSale_Entry::frmSale_Entry(QWidget* parent)
    : DataEntryWindow(parent), txtVAT(makeControl<QLineEdit>(this, QStringLiteral("txtVAT"))),
      txtNett(makeControl<QLineEdit>(this, QStringLiteral("txtNett"))),
      Command1(makeControl<QPushButton>(this, QStringLiteral("Command1"))) {
    // Each line bills what its delivery left unbilled, at its price and VAT rate.
    useLines(QuantityLines::billing("qty_on_order", "qty_billed", "qty_to_bill", "Unit_Price", "VAT_rate",
                                    Currency::fromUnits(1)));
    // The header takes the customer, where the goods went, the terms and the
    // rate as the boxes show them when the invoice is created.
    useParty(new PartyHeader(this, partyReads(QStringLiteral("Customers")),
                             PartyHeader::RateBox | PartyHeader::CreditBoxes |
                                 PartyHeader::BalanceBox(balanceRead(&clsSale_Entry::Get_Balance)),
                             {{"CustomerID", KeyHeader::kKey},
                              {"ShipName", KeyHeader::kName},
                              {"ShipAddress", "txtAddress"},
                              {"ShipCity", "txtCity"},
                              {"ShipRegion", "txtRegion"},
                              {"ShipCountry", "txtCountry"},
                              {"ShipPostalCode", "txtPostal"},
                              {"credit_term", "txtCreditTerm"},
                              {"credit_limit", "txtCreditLimit"},
                              {"Cur_Type", "txtCurType"},
                              {"Cur_Rate", "txtCurRate"}}));
    shippers = useNameList(QStringLiteral("cboShipVia"), QStringLiteral("Shippers"),
                           QStringLiteral("ShipVia"), qtext(kText["NoShippers"]));
    cboShipVia = shippers->list();
    dtpRequired = useDatePicker(QStringLiteral("dtpRequired"), 7);
    // "EXIT" ends the program, as the main menu's button does.
    onClick(Command1, [] { endProgramAsking(); });
    layOut(kText,
           {{"Frame1: cboCompany / txtAddress / txtCity / txtRegion / txtCountry / txtPostal / txtPhone / "
             "cboCreditor / txtCurType / txtCurRate / txtCreditTerm / txtCreditLimit"},
            {"hfgProducts Image1 | txtOrderID"},
            {"dgrOrderDetails | txtbalance"},
            {"cboShipVia dtpRequired / dtpOrder cboEmployee", "|", ">txtSubTotal / >txtVAT / >txtNett"},
            {"cmdNew cmdSend Command1"}},
           {900, 820});
}

// --- lines ---------------------------------------------------------------------

frmSale_Entry::NewLine frmSale_Entry::newLine() {
    // The press copies the delivered line: item, delivered, billed, order
    // number, PO, price, VAT code and rate; the line bills one to begin with.
    return {{{0, QStringLiteral("Product_No")},
             {1, QStringLiteral("qty_on_order")},
             {2, QStringLiteral("qty_billed")},
             {3, QStringLiteral("do_no")},
             {4, QStringLiteral("PO")},
             {5, QStringLiteral("Unit_Price")},
             {6, QStringLiteral("VAT_code")},
             {7, QStringLiteral("VAT_rate")}},
            {{QStringLiteral("qty_to_bill"), Variant(std::int32_t{1})}}};
}

// --- post ------------------------------------------------------------------------

CheckList frmSale_Entry::postChecks() {
    // The credit check compares the limit with the balance read when the
    // customer was picked and the gross of the lines as the books will post
    // them, whatever the balance and total boxes have been typed to show.
    return inOrder({
        party->checks(qtext(kText["CompanyInvalid"])),
        {creditCheck(qtext(kText["OverCredit"]))},
        employeeChecks(),
        shippers->checks(qtext(kText["SpecifyShipper"])),
        party->rateChecks(),
        billedLineChecks(
            QStringLiteral("do_no"), QStringLiteral("Product_No"),
            [this](std::int64_t no, const QString& item) { return m_data->Get_Delivery_Date(no, item); },
            qtext(kText["BeforeDelivery"]), qtext(kSharedText["NoLines"])),
    });
}

void frmSale_Entry::afterPost(bool posted) {
    // A refused invoice keeps its customer, rate and lines, so the clerk can
    // mend them and create it again. A created one leaves the balance and the
    // customer type on screen.
    if (!posted)
        return;
    txtOrderID->clear();
    party->clearKeeping({party->txtbalance, party->cboCreditor});
}

} // namespace orv
