// The header side of the entry frame: the party and key headers, the
// employee, and the lists read again when the books changed.
#include "EntryWindow.h"

#include "ui/setup/SetupSection.h"
#include "uicore/Controls.h"
#include "uicore/UiServices.h"

#include <QComboBox>
#include <QDateEdit>

namespace orv {

// --- key headers -------------------------------------------------------------

KeyHeader* EntryWindow::useKeyHeader(KeyHeader* header, bool startsDocument) {
    // Every header registered here is filled by fillKeyHeaders, read again by refreshLists and
    // copied into the document's header by copyHeaders.
    m_keyHeaders.push_back(header);
    if (startsDocument) {
        // A list that starts the document first asks about unposted work. On No, the header takes
        // back its earlier choice and the document is left as it was.
        onChoice(header->list(), [this, header] {
            if (mayStartAnew(header))
                startDocument(header);
        });
    } else {
        // Other lists only load the chosen record's details; the document carries on.
        onChoice(header->list(), [header] { header->load(); });
    }
    return header;
}

void EntryWindow::useParty(PartyHeader* header) {
    party = header;
    // The party is always a header that starts the document afresh.
    useKeyHeader(header, true);
}

KeyHeader* EntryWindow::useNameList(const QString& list, const QString& table, const QString& keyField,
                                    const QString& emptyMessage) {
    return useKeyHeader(new KeyHeader(
        this, {list, table, QStringLiteral("CompanyName"), {}, {{keyField, KeyHeader::kKey}}, emptyMessage},
        tableReads(table)));
}

EntryWindow::BankHeader EntryWindow::useBankHeader(std::function<Recordset(const QString&)> details,
                                                   const QString& emptyMessage) {
    BankHeader h;
    // The bank list reads Bank_T by Bank_name, fills the address box from Bank_Add_VC and keys on
    // Bank_Code_VC. Choosing a bank starts the document, as a party does.
    h.bank = useKeyHeader(new KeyHeader(this,
                                        {QStringLiteral("cboBank"),
                                         QStringLiteral("Bank_T"),
                                         QStringLiteral("Bank_name"),
                                         {{QStringLiteral("txtBank_Add_VC"), QStringLiteral("Bank_Add_VC")}},
                                         {{QStringLiteral("Bank_Code_VC"), KeyHeader::kKey}},
                                         emptyMessage},
                                        tableReads(QStringLiteral("Bank_T"), std::move(details))),
                          true);
    h.cboBank = h.bank->list();
    h.txtBank_Add_VC = h.bank->box(QStringLiteral("txtBank_Add_VC"));
    // Marked as showing a name, the address box is held as wide as a 30-character name by the
    // layout.
    h.txtBank_Add_VC->setProperty(kShowsName, true);
    // The header does not make the cheque box; it is built here beside it.
    h.txtCheque = makeControl<QLineEdit>(this, QStringLiteral("txtCheque"));
    // A key past the limit is refused with the limit, never cut silently.
    limitLength(h.txtCheque, BankHeader::kChequeLength, QStringLiteral("Cheque No"));
    return h;
}

HeaderBox BankHeader::chequeBox() const {
    return {QStringLiteral("Chq_No_VC"), txtCheque};
}

CheckList BankHeader::checks(const QString& bankMessage, const QString& chequeMessage) const {
    CheckList list = bank->checks(bankMessage);
    QLineEdit* cheque = txtCheque;
    // Added after the bank's own checks; a cheque of blanks only counts as empty.
    list.push_back(
        Check::when([cheque] { return cheque->text().trimmed().isEmpty(); }, chequeMessage, cheque));
    return list;
}

KeyReads EntryWindow::tableReads(const QString& table, std::function<Recordset(const QString&)> details) {
    KeyReads reads;
    // table is captured by value, so each read still names its table after the caller's string is
    // gone.
    reads.list = [this, table] { return readTable(table); };
    reads.id = [this, table](const QString& name) { return lookupId(table, name); };
    reads.details = std::move(details);
    return reads;
}

void EntryWindow::startDocument(KeyHeader* chosen) {
    // The chosen record is loaded before the document starts, as if by the New button.
    chosen->load();
    cmdNew_Click();
}

bool EntryWindow::mayStartAnew(KeyHeader* chosen) {
    // The clerk is asked only when there is unposted work; otherwise the choice goes ahead without
    // a question.
    if (!holdsUnpostedWork() || UiServices::current().ask(qtext(kSharedText["DropOnChoice"])))
        return true;
    chosen->restoreChosen();
    return false;
}

void EntryWindow::fillKeyHeaders() {
    // Each list on its own: one that cannot be read leaves the others usable.
    for (KeyHeader* header : m_keyHeaders)
        guarded([header] { header->fillList(); });
}

void EntryWindow::copyHeaders() {
    for (const KeyHeader* header : m_keyHeaders)
        header->copyInto(m_header);
    // Header boxes are written after the key headers, so a field written by both takes the box's
    // value. A date picker gives a date, any other box its text.
    for (const HeaderBox& filled : headerBoxes()) {
        if (const auto* picker = qobject_cast<const QDateEdit*>(filled.box))
            m_header.setValue(filled.field, Variant(picker->date()));
        else
            assignText(m_header, filled.field, fieldText(filled.box));
    }
}

void EntryWindow::refreshLists() {
    for (KeyHeader* header : m_keyHeaders)
        guarded([header] { header->readListAgain(); });
    // The employee list is read again keeping what the clerk typed in it.
    guarded([this] { keepingText(cboEmployee, [this] { fillEmployees(true); }); });
}

// --- the employee and credit ----------------------------------------------------

CheckList EntryWindow::employeeChecks() {
    const QString message = employeeMessage();
    return {
        Check::empty(cboEmployee, message),
        // A typed name that is no employee's (or has no comma) cannot post;
        // the key found here is the one the post writes.
        Check::when(
            [this] {
                // The check also records the key the post writes, so a post must run these checks
                // before it writes. An empty key fails the check.
                m_employeeKey = lookupId(QStringLiteral("Employees"), cboEmployee->currentText());
                return m_employeeKey.isEmpty();
            },
            message, cboEmployee),
    };
}

std::optional<Currency> EntryWindow::postingGross() {
    const std::optional<line::Amounts> amounts = documentAmounts();
    // When documentAmounts gives none, the gross is none too.
    return amounts ? std::optional<Currency>(amounts->gross) : std::nullopt;
}

Check EntryWindow::creditCheck(const QString& message) {
    // The gross is read when the check runs rather than when it is built, so it covers the lines
    // as they stand at posting.
    return party->creditCheck(message, [this] { return postingGross(); });
}

} // namespace orv
