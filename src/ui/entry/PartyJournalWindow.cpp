#include "PartyJournalWindow.h"

#include "uicore/Controls.h"
#include "uicore/UiServices.h"

namespace orv {

PartyJournalWindow::PartyJournalWindow(Look look, QWidget* parent)
    : EntryWindow(parent), txtinvno(makeControl<QLineEdit>(this, QStringLiteral("txtinvno"))),
      m_look(std::move(look)) {
    useLines(ChartLines({.type = QStringLiteral("Acct_Type"),
                         .quantity = QStringLiteral("Qty_to_Bill"),
                         .price = QStringLiteral("Unit_Price")}));
    offerChart(AtLoad);
}

void PartyJournalWindow::useJournalParty(KeyReads reads, PartyHeader::Boxes boxes,
                                         std::initializer_list<Band> bands, QSize size) {
    // The header takes the party's key, its currency and the rate as the
    // boxes show them when the entry is posted.
    useParty(new PartyHeader(
        this, std::move(reads), PartyHeader::RateBox | boxes,
        {{"CustomerID", KeyHeader::kKey}, {"Cur_Type", "txtCurType"}, {"Cur_Rate", "txtCurRate"}}));
    layOut({m_look.texts, kJournalText.entries}, bands, size);
}

void PartyJournalWindow::checkLine(const RowView& line) {
    // Warnings only: the total stays that of the lines as they stand.
    const ChartLines& kind = lineKind<ChartLines>();
    if (isBlankCell(line.value(kind.quantity)) || line.integer(kind.quantity) < 1)
        UiServices::current().message(qtext(kJournalText["MinimumQtyWarning"]));
    else
        warnLine(line);
}

CheckList PartyJournalWindow::postChecks() {
    const ChartLines& kind = lineKind<ChartLines>();
    std::vector<Check> perLine{kind.noDescription(qtext(kJournalText["EnterDescription"])),
                               kind.noQuantity(qtext(kJournalText["MinimumQty"]))};
    for (Check& check : lineChecks())
        perLine.push_back(std::move(check));
    return inOrder(
        {party->checks(qtext(kJournalText["CompanyInvalid"])),
         {Check::notWholeNumber(txtinvno, qtext(kJournalText["InvNoNotNumber"])), numberNotTranslated()},
         party->rateChecks(),
         partyChecks(),
         employeeChecks(),
         {eachLine(std::move(perLine)), noLinesCheck(qtext(kSharedText["NoLines"]))},
         // The books keep whole cents; a fraction is refused, never rounded away.
         {eachLine({kind.notWholeCents(qtext(kJournalText["WholeCents"]))})},
         totalChecks()});
}

Check PartyJournalWindow::numberNotTranslated() {
    bool whole = false;
    const qint64 number = txtinvno->text().trimmed().toLongLong(&whole);
    const QDate day = whole && party ? translationDay(party->key(), number, dtpOrder->date()) : QDate();
    return Check::when([day] { return day.isValid(); },
                       qtext(kSharedText["Translated"])
                           .arg(QString::number(number), day.toString(QStringLiteral("dd/MM/yyyy"))),
                       txtinvno);
}

void PartyJournalWindow::afterPost(bool posted) {
    // A refused entry keeps its party, number, rate and lines, to be mended
    // and posted again. A posted one empties the party's boxes and the number;
    // the lines, total, employee and date stay, and a balance where shown.
    if (!posted)
        return;
    txtinvno->clear();
    if (party->txtbalance)
        party->clearKeeping({party->txtbalance});
    else
        party->clear();
}

} // namespace orv
