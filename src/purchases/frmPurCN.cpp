#include "frmPurCN.h"

#include "uicore/Controls.h"

#include <QComboBox>

namespace orv {

frmPurCN::frmPurCN(QWidget* parent)
    : DataEntryWindow(parent), txtCN(makeControl<QLineEdit>(this, QStringLiteral("txtCN"))),
      txtVAT(makeControl<QLineEdit>(this, QStringLiteral("txtVAT"))),
      txtNett(makeControl<QLineEdit>(this, QStringLiteral("txtNett"))) {
    useLines(CreditLines({{QStringLiteral("ProductID"), QStringLiteral("Qty_Bill"), QStringLiteral("Qty_CN"),
                           QStringLiteral("Buying_Price"), QStringLiteral("inv_no"), QStringLiteral("GRN_No"),
                           QStringLiteral("Cur_Type"), QStringLiteral("Cur_Rate"), QStringLiteral("VAT_code"),
                           QStringLiteral("VAT_rate")},
                          QStringLiteral("Qty_to_CN"),
                          QStringLiteral("Description"),
                          {},
                          qtext(kText["SpecifyDescription"])},
                         [this](const QString& after) {
                             return m_data->Get_Customer_Order(party->cboCompany->currentText(), after,
                                                               CreditLines::kInvoicesPerPage);
                         }));
    // No rate box: each line is credited at the rate of the line it credits.
    useParty(new PartyHeader(this, partyReads(QStringLiteral("Creditors")), 0,
                             {{QStringLiteral("CustomerID"), KeyHeader::kKey}}));
    layOut(kText,
           {{"Frame1: cboCompany txtCN cboCreditor / txtAddress txtCity txtRegion txtCurType / "
             "txtCountry txtPostal txtPhone"},
            {"| txtOrderID"},
            {"hfgProducts Image1"},
            {"dgrOrderDetails"},
            {"dtpOrder / cboEmployee / cmdNew cmdSend", "|", ">txtSubTotal / >txtVAT / >txtNett"}},
           {900, 680});
}

CheckList frmPurCN::postChecks() {
    return inOrder({
        employeeChecks(),
        party->checks(qtext(kText["CompanyInvalid"])),
        // The number goes into a whole-number field of 32 bits.
        {Check::notWholeNumber(txtCN, qtext(kText["CNNotNumber"]))},
        {kindChecks()},
        lineKind<CreditLines>().datedChecks(
            overLines(),
            [this](const RowView& line) {
                return m_data->Get_Invoice_Date(party->cboCompany->currentText(),
                                                line.integer(QStringLiteral("inv_no")));
            },
            qtext(kText["BeforeInvoice"]), {}, dtpOrder->date(),
            notUnderTranslation(QStringLiteral("inv_no"))),
        {noLinesCheck(qtext(kText["NoLines"]))},
    });
}

void frmPurCN::afterPost(bool posted) {
    // A refused credit note keeps its supplier, number and lines, so the
    // clerk can mend them and post again. A posted one keeps its journal
    // number and lines on show.
    if (!posted)
        return;
    txtCN->clear();
    party->clear();
}

} // namespace orv
