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
        {{"CustomerID", KeyHeader::kKey}, {"Cur_Type", "txtCurType"}, {"Pymnt_Rate", "txtPymntRate"}}));
    if (m_look.bank) {
        // Choosing a bank starts the document afresh, as choosing the party does.
        m_bank = useBankHeader([this](const QString& name) { return bankRecord(name); }, text("NoBank"));
        bank = m_bank.bank;
        cboBank = m_bank.cboBank;
        txtBank_Add_VC = m_bank.txtBank_Add_VC;
        txtCheque = m_bank.txtCheque;
    }

    AllocationLines lines = AllocationLines::settling(m_look.allocated, m_look.account, m_look.texts);
    // Only a party that is chosen has its invoices offered: a name typed over
    // offers none, so no line names another party's invoice.
    lines.page = [this](const QString& after) {
        return openItems(party->isLoaded() ? party->cboCompany->currentText() : QString(), after);
    };
    lines.pickWidths = m_look.pickWidths;
    lines.invoiceDay = [this](std::int64_t invoice) { return invoiceDate(party->key(), invoice); };
    useLines(std::move(lines));

    // A bank's frame stands beside the party's and the payment rate beside
    // the drag picture; the grid, the totals and the buttons are the same
    // with or without a bank.
    const auto layOutWith = [this](Band top, const char* pick, QSize size) {
        layOut({m_look.texts},
               {top,
                {pick},
                {"dgrOrderDetails"},
                {"dtpOrder cboEmployee | >txtSubTotal"},
                {"cmdNew cmdSend | txtOrderID"}},
               size);
    };
    if (m_look.bank)
        layOutWith(
            {"Frame1: cboCompany txtCity / txtAddress txtRegion / txtCountry txtPostal / txtCurType txtPhone",
             "Frame2: cboBank / txtBank_Add_VC / txtCheque"},
            "hfgProducts Image1 | cboCreditor txtPymntRate", {900, 680});
    else
        layOutWith({"Frame1: cboCompany txtCity txtRegion / txtAddress txtPostal txtPhone / "
                    "txtCountry txtCurType txtPymntRate"},
                   "hfgProducts | cboCreditor", {760, 640});
}

CheckList AllocationWindow::postChecks() {
    return inOrder({
        party->checks(text("PartyInvalid")),
        bank ? m_bank.checks(text("SpecifyBank"), text("SpecifyCheque")) : CheckList{},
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
