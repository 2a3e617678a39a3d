#include "PartyJournalWindow.h"

#include "uicore/Controls.h"
#include "uicore/UiServices.h"

#include <QLabel>
#include <QPushButton>

namespace orv {

PartyJournalWindow::PartyJournalWindow(Look look, QWidget* parent)
    : EntryWindow(parent), txtinvno(makeControl<QLineEdit>(this, QStringLiteral("txtinvno"))),
      m_look(std::move(look)) {
    useChartLines({.type = QStringLiteral("Acct_Type"),
                   .quantity = QStringLiteral("Qty_to_Bill"),
                   .price = QStringLiteral("Unit_Price")});
    offerChart(AtLoad);
    if (receivable()) {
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
    } else {
        lblsign = makeControl<QLabel>(this, QStringLiteral("lblsign"));
        QFont bold = lblsign->font();
        bold.setBold(true);
        lblsign->setFont(bold);
    }
}

void PartyJournalWindow::useJournalParty(KeyReads reads, PartyHeader::BalanceRead balance) {
    // The header takes the party's key, its currency and the rate as the
    // boxes show them when the entry is posted.
    const std::vector<HeaderCopy> copies{
        {"CustomerID", KeyHeader::kKey}, {"Cur_Type", "txtCurType"}, {"Cur_Rate", "txtCurRate"}};
    if (receivable()) {
        useParty(new PartyHeader(this, std::move(reads),
                                 PartyHeader::RateBox | PartyHeader::CreditBoxes |
                                     PartyHeader::BalanceBox(std::move(balance)),
                                 copies));
        layOut(
            {m_look.texts, kJournalText.entries},
            {{"Frame1: cboCompany / txtAddress / txtCity / txtRegion / txtCountry / txtPostal / txtPhone / "
              "cboCreditor / txtCurType / txtCurRate / txtCreditTerm / txtCreditLimit"},
             {"hfgProducts Image1 | txtinvno"},
             {"dgrOrderDetails | txtbalance"},
             {"dtpOrder cboEmployee | >txtSubTotal"},
             {"cmdNew cmdSend"}},
            {900, 780});
        return;
    }
    useParty(new PartyHeader(this, std::move(reads), PartyHeader::RateBox, copies));
    layOut({m_look.texts, kJournalText.entries},
           {{"Frame1: cboCompany txtinvno cboCreditor / txtAddress txtCity txtRegion txtCurType / "
             "txtCountry txtPostal txtPhone txtCurRate"},
            {"| txtOrderID"},
            {"hfgProducts Image1"},
            {"lblsign"},
            {"dgrOrderDetails"},
            {"dtpOrder cboEmployee | >txtSubTotal"},
            {"cmdNew cmdSend"}},
           {900, 700});
}

void PartyJournalWindow::Form_Load() {
    if (lblsign)
        lblsign->hide();
    EntryWindow::Form_Load();
}

void PartyJournalWindow::startDocument(KeyHeader* chosen) {
    EntryWindow::startDocument(chosen);
    // A number typed before the customer was chosen is not this entry's.
    if (receivable())
        txtinvno->clear();
    else
        lblsign->show();
}

void PartyJournalWindow::checkLine(const RowView& line) {
    // Warnings only: the total stays that of the lines as they stand.
    const ChartLines& kind = chartLines();
    UiServices& ui = UiServices::current();
    if (isBlankCell(line.value(kind.quantity)) || line.integer(kind.quantity) < 1)
        ui.message(qtext(kJournalText["MinimumQtyWarning"]));
    else if (receivable() && line.currency(kind.price).raw() < 0)
        ui.message(qtext(kJournalText["NegativePrice"]));
}

CheckList PartyJournalWindow::postChecks() {
    const ChartLines& kind = chartLines();
    std::vector<Check> perLine{kind.noDescription(qtext(kJournalText["EnterDescription"])),
                               kind.noQuantity(qtext(kJournalText["MinimumQty"]))};
    CheckList credit;
    // The books keep whole cents; a fraction is refused, never rounded away.
    CheckList after{eachLine({kind.notWholeCents(qtext(kJournalText["WholeCents"]))})};
    if (receivable()) {
        // The limit against the balance read at the pick and the exact sum
        // of the lines, whatever the balance and total boxes show.
        credit.push_back(creditCheck(m_look.overCredit));
        perLine.push_back(kind.negativePrice(qtext(kJournalText["NegativePrice"])));
    } else {
        // The supplier's item cannot fall below zero.
        after.push_back(Check::when(
            [this] {
                const std::optional<Currency> total = postingGross();
                return total && total->raw() < 0;
            },
            m_look.totalBelowZero, dgrOrderDetails));
    }
    return inOrder({party->checks(qtext(kJournalText["CompanyInvalid"])),
                    {Check::notWholeNumber(txtinvno, qtext(kJournalText["InvNoNotNumber"])),
                     notUnderTranslation(txtinvno)},
                    party->rateChecks(),
                    credit,
                    employeeChecks(),
                    {eachLine(std::move(perLine)), noLinesCheck(qtext(kSharedText["NoLines"]))},
                    after});
}

void PartyJournalWindow::afterPost(bool posted) {
    // A refused entry keeps its party, number, rate and lines, to be mended
    // and posted again. A posted one empties the party's boxes and the number;
    // the lines, total, employee and date stay, and a customer's balance.
    if (!posted)
        return;
    txtinvno->clear();
    if (receivable())
        party->clearKeeping({party->txtbalance});
    else
        party->clear();
}

} // namespace orv
