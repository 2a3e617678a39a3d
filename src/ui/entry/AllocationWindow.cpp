#include "AllocationWindow.h"

#include "uicore/Controls.h"

#include <QComboBox>
#include <stdexcept>

namespace orv {

void AllocationWindow::useLook(Look look) {
    m_look = std::move(look);
    // Every message the window shows is its own: a key it lacks is a fault
    // of its declaration, found when it is built rather than by a clerk.
    std::vector<const char*> keys{"PartyInvalid",  "NoEmployee", "SpecifyEmployee", "SpecifyDescription",
                                  "SpecifyAmount", "NoLines",    "Posted"};
    if (!m_look.account.isEmpty())
        keys.push_back("SpecifyAccount");
    if (m_look.bank)
        keys.insert(keys.end(), {"NoBank", "SpecifyBank", "SpecifyCheque"});
    for (const char* key : keys)
        if (text(key).isEmpty())
            throw std::logic_error(std::string("a settlement window's texts lack ") + key);

    // The rate of the document: typed for a FOREIGN party, 1 for a LOCAL one.
    useParty(new PartyHeader(
        this, tableReads(m_look.partyTable, [this](const QString& name) { return partyRecord(name); }),
        PartyHeader::PaymentRateBox,
        {{QStringLiteral("CustomerID"), KeyHeader::kKey},
         {QStringLiteral("Cur_Type"), QStringLiteral("txtCurType")},
         {QStringLiteral("Pymnt_Rate"), QStringLiteral("txtPymntRate")}}));
    if (m_look.bank) {
        // Choosing a bank starts the document afresh, as choosing the party does.
        m_bank = useBankHeader([this](const QString& name) { return bankRecord(name); }, text("NoBank"));
        bank = m_bank.bank;
        cboBank = m_bank.cboBank;
        txtBank_Add_VC = m_bank.txtBank_Add_VC;
        txtCheque = m_bank.txtCheque;
    }

    AllocationLines lines;
    lines.allocated = m_look.allocated;
    lines.account = m_look.account;
    lines.noAccount = m_look.account.isEmpty() ? QString() : text("SpecifyAccount");
    lines.noDescription = text("SpecifyDescription");
    lines.noAmount = text("SpecifyAmount");
    // Only a party that is chosen has its invoices offered: a name typed over
    // offers none, so no line names another party's invoice.
    lines.page = [this](const QString& after) {
        return openItems(party->isLoaded() ? party->cboCompany->currentText() : QString(), after);
    };
    lines.pickWidths = m_look.pickWidths;
    lines.invoiceDay = [this](std::int64_t invoice) { return invoiceDate(party->key(), invoice); };
    useLines(std::move(lines));

    if (m_look.bank) {
        layOut({m_look.texts},
               {{"Frame1: cboCompany txtCity / txtAddress txtRegion / txtCountry txtPostal / txtCurType "
                 "txtPhone",
                 "Frame2: cboBank / txtBank_Add_VC / txtCheque"},
                {"hfgProducts Image1 | cboCreditor txtPymntRate"},
                {"dgrOrderDetails"},
                {"dtpOrder cboEmployee | >txtSubTotal"},
                {"cmdNew cmdSend | txtOrderID"}},
               {900, 680});
    } else {
        layOut({m_look.texts},
               {{"Frame1: cboCompany txtCity txtRegion / txtAddress txtPostal txtPhone / "
                 "txtCountry txtCurType txtPymntRate"},
                {"hfgProducts | cboCreditor"},
                {"dgrOrderDetails"},
                {"dtpOrder cboEmployee | >txtSubTotal"},
                {"cmdNew cmdSend | txtOrderID"}},
               {760, 640});
    }
}

QString AllocationWindow::text(const char* key) const {
    const auto wanted = std::string_view(key);
    for (const PinnedText& pinned : m_look.texts)
        if (pinned.key == wanted)
            return qtext(pinned.text);
    return {};
}

CheckList AllocationWindow::postChecks() {
    const CheckList bankChecks =
        bank ? m_bank.checks(text("SpecifyBank"), text("SpecifyCheque")) : CheckList{};
    return inOrder({
        party->checks(text("PartyInvalid")),
        bankChecks,
        employeeChecks(),
        party->rateChecks(),
        {kindChecks(), noLinesCheck(text("NoLines")),
         lineKind<AllocationLines>().notBeforeInvoice(overLines(), dtpOrder->date()),
         notUnderTranslation(QStringLiteral("inv_no"))},
    });
}

std::vector<AllocationWindow::HeaderBox> AllocationWindow::headerBoxes() const {
    std::vector<HeaderBox> boxes{{QStringLiteral("Date"), dtpOrder}};
    if (txtCheque)
        boxes.push_back(m_bank.chequeBox());
    return boxes;
}

void AllocationWindow::afterPost(bool posted) {
    // A refused document keeps every box and line for the clerk to mend and
    // post again. A posted one empties the boxes; the party type stays shown.
    if (!posted)
        return;
    if (bank) {
        txtCheque->clear();
        bank->clear();
    }
    party->clearKeeping({party->cboCreditor});
    cboEmployee->setCurrentIndex(-1);
    cboEmployee->setEditText(QString());
    txtSubTotal->clear();
    txtOrderID->clear();
}

} // namespace orv
