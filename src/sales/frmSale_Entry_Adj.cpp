#include "frmSale_Entry_Adj.h"

#include "uicore/OnClick.h"
#include "uicore/UiServices.h"

#include <QPushButton>

namespace orv {

frmSale_Entry_Adj::frmSale_Entry_Adj(QWidget* parent)
    : DataEntryWindow({kText.entries,
                       qtext(kText["SpecifyEmployee"]),
                       qtext(kText["Posted"]),
                       {800, 1200, 800, 1300, 0, 1200, 0}},
                      parent) {
    useJournalParty(
        partyReads(QStringLiteral("Customers")),
        PartyHeader::CreditBoxes | PartyHeader::BalanceBox(balanceRead(&clsSale_Entry_Adj::Get_Balance)),
        {{"Frame1: cboCompany / txtAddress / txtCity / txtRegion / txtCountry / txtPostal / txtPhone / "
          "cboCreditor / txtCurType / txtCurRate / txtCreditTerm / txtCreditLimit"},
         {"hfgProducts Image1 | txtinvno"},
         {"dgrOrderDetails | txtbalance"},
         {"dtpOrder cboEmployee | >txtSubTotal"},
         {"cmdNew cmdSend"}},
        {900, 780});
    // The posting number shows in the number box until the post empties
    // it; a new entry starts without a number (the clerk kept the lines:
    // the number typed stays with them).
    connect(txtOrderID, &QLineEdit::textChanged, this, [this](const QString& number) {
        if (!number.isEmpty())
            txtinvno->setText(number);
    });
    onClick(cmdNew, [this] {
        if (!holdsUnpostedWork())
            txtinvno->clear();
    });
}

void frmSale_Entry_Adj::warnLine(const RowView& line) {
    if (line.currency(lineKind<ChartLines>().price).raw() < 0)
        UiServices::current().message(qtext(kJournalText["NegativePrice"]));
}

void frmSale_Entry_Adj::startDocument(KeyHeader* chosen) {
    DataEntryWindow::startDocument(chosen);
    txtinvno->clear();
}

} // namespace orv
