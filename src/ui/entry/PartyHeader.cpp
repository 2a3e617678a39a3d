/*
 * Turns KeyHeader into a party header, with the party chosen by company name. partyDef declares
 * the address, contact and currency-type boxes, and adds credit term and limit under CreditBoxes.
 * The constructor picks up those boxes. It also makes the creditor box, one rate box and a balance
 * box, as the flags and the balance read ask. showRecord and clearDetails keep these extra boxes
 * in step with the record: Forex decides local or foreign, which fixes or frees the rate, and the
 * balance is read for each record shown. readRate parses the rate for its checks and for the
 * copied value. creditCheck measures the credit limit less the balance against an amount the
 * caller supplies.
 */
#include "PartyHeader.h"

#include "uicore/Controls.h"
#include "uicore/UiServices.h"

#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>

namespace orv {

namespace {

KeyHeaderDef partyDef(int boxes, std::vector<HeaderCopy> copies) {
    // The table and entries stay empty, so the list is read through the caller's list read.
    KeyHeaderDef def{
        QStringLiteral("cboCompany"), QString(), QStringLiteral("CompanyName"), {}, std::move(copies)};
    def.details = {{QStringLiteral("txtAddress"), QStringLiteral("Address")},
                   {QStringLiteral("txtCity"), QStringLiteral("City")},
                   {QStringLiteral("txtRegion"), QStringLiteral("Region")},
                   {QStringLiteral("txtCountry"), QStringLiteral("Country")},
                   {QStringLiteral("txtPostal"), QStringLiteral("PostalCode")},
                   {QStringLiteral("txtPhone"), QStringLiteral("Phone")},
                   {QStringLiteral("txtCurType"), QStringLiteral("Cur_Type")}};
    // Without CreditBoxes, box() finds no credit boxes and the credit term and limit pointers stay
    // null.
    if (boxes & PartyHeader::CreditBoxes) {
        def.details.push_back({QStringLiteral("txtCreditTerm"), QStringLiteral("credit_term")});
        def.details.push_back({QStringLiteral("txtCreditLimit"), QStringLiteral("credit_limit")});
    }
    return def;
}

} // namespace

PartyHeader::Boxes PartyHeader::BalanceBoxNeedsItsRead::operator()(BalanceRead read) const {
    // Refusing an empty read means a balance box always has a read, so showRecord calls it without
    // testing.
    if (!read)
        throw std::invalid_argument("a balance box needs the read that fills it");
    Boxes boxes;
    boxes.balance = std::move(read);
    return boxes;
}

PartyHeader::PartyHeader(QWidget* window, KeyReads reads, Boxes boxes, std::vector<HeaderCopy> copies)
    : KeyHeader(window, partyDef(boxes.flags, std::move(copies)), std::move(reads)), cboCompany(list()),
      txtAddress(box(QStringLiteral("txtAddress"))), txtCity(box(QStringLiteral("txtCity"))),
      txtRegion(box(QStringLiteral("txtRegion"))), txtCountry(box(QStringLiteral("txtCountry"))),
      txtPostal(box(QStringLiteral("txtPostal"))), txtPhone(box(QStringLiteral("txtPhone"))),
      cboCreditor(makeControl<QLineEdit>(window, QStringLiteral("cboCreditor"))),
      txtCurType(box(QStringLiteral("txtCurType"))), txtCreditTerm(box(QStringLiteral("txtCreditTerm"))),
      txtCreditLimit(box(QStringLiteral("txtCreditLimit"))), m_balanceRead(std::move(boxes.balance)) {
    cboCreditor->setReadOnly(true);
    txtAddress->setProperty(kShowsName, true);
    // RateBox wins when both flags are set, so at most one rate box is made.
    if (boxes.flags & RateBox)
        txtCurRate = makeControl<QLineEdit>(window, QStringLiteral("txtCurRate"));
    else if (boxes.flags & PaymentRateBox)
        txtPymntRate = makeControl<QLineEdit>(window, QStringLiteral("txtPymntRate"));
    if (m_balanceRead)
        txtbalance = makeControl<QLineEdit>(window, QStringLiteral("txtbalance"));
}

// --- the party chosen ---------------------------------------------------------

void PartyHeader::showRecord(const RowView& record) {
    KeyHeader::showRecord(record);
    // Only a Forex of "1", after trimming, counts as foreign; blank or any other value counts as
    // local.
    const bool foreign = record.value(QStringLiteral("Forex")).toString().trimmed() == QLatin1String("1");
    cboCreditor->setText(foreign ? kForeign : kLocal);
    if (QLineEdit* rate = rateBox()) {
        // A local party fixes the rate at 1 and locks the box; a foreign one leaves it empty for
        // the clerk.
        rate->setText(foreign ? QString() : QStringLiteral("1"));
        rate->setEnabled(foreign);
    }
    if (txtbalance) {
        // The balance is read by the name each time a record is shown and kept for creditCheck.
        m_balance = m_balanceRead(cboCompany->currentText());
        const QString balance = m_balance.isBlank() ? QString() : m_balance.toString().trimmed();
        // A blank or all-space balance shows as "0".
        txtbalance->setText(balance.isEmpty() ? QStringLiteral("0") : balance);
    }
}

void PartyHeader::clearDetails() {
    KeyHeader::clearDetails();
    cboCreditor->clear();
    // This resets the kept balance but leaves the balance box's text, which only a full clear
    // empties.
    m_balance = Variant();
    // No party, no rate: the box waits for a party to be chosen.
    if (QLineEdit* rate = rateBox()) {
        rate->clear();
        rate->setEnabled(false);
    }
}

void PartyHeader::clear() {
    KeyHeader::clear();
    if (txtbalance)
        txtbalance->clear();
}

bool PartyHeader::isForeign() const {
    return cboCreditor->text() == kForeign;
}

// --- the rate ----------------------------------------------------------------------

bool PartyHeader::readRate(const QString& text, Currency* rate) {
    if (Currency::tryParse(text, rate))
        return true;
    // Any other text that reads as a number ("1e2"), as long as the books
    // can keep it exactly: a decimal past the fourth is refused, never
    // rounded away.
    if (!isNumericText(text))
        return false;
    // Ten fixed decimals turn exponent forms into plain digits: "1e2" becomes "100.0000000000" for
    // Currency::tryParse.
    return Currency::tryParse(QString::number(text.trimmed().toDouble(), 'f', 10), rate);
}

bool PartyHeader::copiedValue(const QString& from, Variant* value) const {
    QLineEdit* rate = rateBox();
    if (!rate || from != rate->objectName())
        return KeyHeader::copiedValue(from, value);
    Currency kept;
    *value = readRate(rate->text(), &kept) ? Variant(kept) : Variant(rate->text());
    return true;
}

CheckList PartyHeader::rateChecks() const {
    // Each check dereferences the rate box without a test, so this needs a header that has one.
    QLineEdit* rate = rateBox();
    return {
        Check::when([rate] { return rate->text().isEmpty(); }, qtext(kText["EnterRate"]), rate,
                    kTitleMissingField),
        Check::when(
            [rate] {
                Currency value;
                return !readRate(rate->text(), &value);
            },
            qtext(kText["RateNotNumber"]), rate, kTitleInvalidInput)
            .selectingText(),
        Check::when(
            [rate] {
                Currency value;
                return readRate(rate->text(), &value) && value.raw() <= 0;
            },
            qtext(kText["RateNotPositive"]), rate)
            .selectingText(),
        // Amounts at a larger rate would soon leave the books' range.
        Check::when(
            [rate] {
                Currency value;
                return readRate(rate->text(), &value) && value > Currency::fromUnits(1000000);
            },
            qtext(kText["RateTooLarge"]), rate)
            .selectingText(),
    };
}

// --- credit ----------------------------------------------------------------------------

Check PartyHeader::creditCheck(const QString& message, std::function<std::optional<Currency>()> gross) const {
    return Check::when(
        [this, gross = std::move(gross)] {
            const std::optional<Currency> owed = gross();
            // An unchosen party or a missing amount makes the check fail.
            if (!isLoaded() || !owed)
                return true;
            // The limit comes from the record as read at pick, and a blank limit or balance counts
            // as zero.
            const Variant limit = valueAtPick(QStringLiteral("credit_limit"));
            const Currency room =
                (limit.isBlank() ? Currency() : limit.toCurrency()) -
                (m_balance.isBlank() || m_balance.toString().trimmed().isEmpty() ? Currency()
                                                                                 : m_balance.toCurrency());
            // With a limit of 5000 and a balance of 3000 the room is 2000: an amount of 2500
            // fails, and 2000 passes.
            return room < *owed;
        },
        message);
}

} // namespace orv
