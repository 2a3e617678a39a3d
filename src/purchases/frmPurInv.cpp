#include "frmPurInv.h"

#include "uicore/Controls.h"

#include <QComboBox>

namespace orv {

frmPurInv::frmPurInv(QWidget* parent)
    : DataEntryWindow(parent), txtinvno(makeControl<QLineEdit>(this, QStringLiteral("txtinvno"))),
      txtVAT(makeControl<QLineEdit>(this, QStringLiteral("txtVAT"))),
      txtNett(makeControl<QLineEdit>(this, QStringLiteral("txtNett"))) {
    // Each line bills what its note left unbilled, in the local currency at
    // the rate the goods came in at.
    useLines(QuantityLines::billing("Qty_GRN", "Qty_Billed", "Qty_to_Bill", "Unit_Price", "VAT_rate",
                                    Currency::fromRaw(1), "Cur_Rate"));
    // No rate box: each line is billed at the rate its goods came in at.
    useParty(new PartyHeader(this, partyReads(QStringLiteral("Creditors")), 0,
                             {{QStringLiteral("CustomerID"), KeyHeader::kKey}}));
    layOut(kText,
           {{"Frame1: cboCompany txtinvno cboCreditor / txtAddress txtCity txtRegion txtCurType / "
             "txtCountry txtPostal txtPhone"},
            {"| txtOrderID"},
            {"hfgProducts Image1"},
            {"dgrOrderDetails"},
            {"dtpOrder / cboEmployee / cmdNew cmdSend", "|", "txtSubTotal / txtVAT / txtNett"}},
           {900, 680});
}

// --- picks and lines ---------------------------------------------------------

frmPurInv::PickFeed frmPurInv::pickFeed() {
    return {[this] { return m_data->Get_Customer_Order(party->cboCompany->currentText()); },
            AtNew,
            {1200, 1300, 1300, 1000, 800}};
}

frmPurInv::NewLine frmPurInv::newLine() {
    return {{{0, QStringLiteral("ProductID")},
             {1, QStringLiteral("Qty_GRN")},
             {2, QStringLiteral("Qty_Billed")},
             {3, QStringLiteral("GRN_No")},
             {4, QStringLiteral("PO")},
             {5, QStringLiteral("Cur_Type")},
             {6, QStringLiteral("Cur_Rate")},
             {7, QStringLiteral("Unit_Price")},
             {8, QStringLiteral("VAT_code")},
             {9, QStringLiteral("VAT_rate")}},
            {{QStringLiteral("Description"), Variant(QString())},
             {QStringLiteral("Qty_to_Bill"), Variant(std::int32_t{1})}}};
}

frmPurInv::LineLook frmPurInv::lineLook() const {
    // Only the description and the quantity to bill are the clerk's.
    return {{1000, 1200, 800, 1000, 1000, 800, 0, 0, 1200}, {0, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};
}

// --- post ------------------------------------------------------------------------

CheckList frmPurInv::postChecks() {
    return inOrder({
        employeeChecks(),
        party->checks(qtext(kText["CompanyInvalid"])),
        {
            Check::empty(txtinvno, qtext(kText["SpecifyInvNo"])),
            // A whole number the supplier could not have printed: none, a
            // negative one, or one past what the books keep.
            Check::wholeNumberOutside(txtinvno, 1, 2147483647, qtext(kText["InvNoRange"])),
            // The number goes into a whole-number field of 32 bits.
            Check::notWholeNumber(txtinvno, qtext(kText["InvNoNotNumber"])),
        },
        billedLineChecks(
            QStringLiteral("GRN_No"), QStringLiteral("ProductID"),
            [this](std::int64_t no, const QString& item) { return m_data->Get_Receipt_Date(no, item); },
            qtext(kText["BeforeReceipt"]), qtext(kSharedText["NoLines"])),
    });
}

void frmPurInv::afterPost(bool posted) {
    // An invoice the books refused keeps its supplier, number and lines, so
    // the clerk can mend it and post again: picking the supplier anew would
    // discard the lines.
    if (!posted)
        return;
    txtinvno->clear();
    const QString kind = party->cboCreditor->text(); // the supplier type stays shown
    party->clear();
    party->cboCreditor->setText(kind);
}

} // namespace orv
