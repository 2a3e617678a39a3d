/*
 * Builds the sales credit note window: a CN date, credit lines fed page by page from the
 * customer's billed lines, the customer header and the layout. It then checks a note before
 * posting and clears part of the window after a successful post. The pick feed reads the customer
 * from cboCompany each time it runs.
 */
#include "frmSale_CN.h"

#include "uicore/Controls.h"

#include <QComboBox>

namespace orv {

frmSale_CN::frmSale_CN(QWidget* parent)
    : DataEntryWindow(parent), txtVAT(makeControl<QLineEdit>(this, QStringLiteral("txtVAT"))),
      txtNett(makeControl<QLineEdit>(this, QStringLiteral("txtNett"))) {
    // The CN date picker is handed to CreditLines as well, where each line's date_dt comes from.
    dtpCNDate = useDatePicker(QStringLiteral("dtpCNDate"), 0);
    useLines(CreditLines(
        {{QStringLiteral("Product_No"), QStringLiteral("Qty_bill"), QStringLiteral("Qty_cn"),
          QStringLiteral("Sell_Price"), QStringLiteral("INV_No"), QStringLiteral("Do_no"),
          QStringLiteral("Cur_Type"), QStringLiteral("Cur_Rate"), QStringLiteral("VAT_code"),
          QStringLiteral("VAT_rate")},
         QStringLiteral("Qty_to_cn"),
         QStringLiteral("Description"),
         QStringLiteral("date_dt"),
         qtext(kText["SpecifyDescription"]),
         true},
        [this](const QString& after) {
            // The customer is read when the page is fetched, not when the window is built, so a
            // newly picked customer feeds the next page of kInvoicesPerPage invoices.
            return m_data->Get_Customer_Order(party->cboCompany->currentText(), after,
                                              CreditLines::kInvoicesPerPage);
        },
        dtpCNDate));
    // No rate box: each line is credited at the rate of the line it credits.
    useParty(new PartyHeader(this, partyReads(QStringLiteral("Customers")), 0,
                             {{QStringLiteral("CustomerID"), KeyHeader::kKey}}));
    layOut(kText,
           {{"Frame1: cboCompany / txtAddress / txtCity / txtRegion / txtCountry / txtPostal / txtPhone / "
             "cboCreditor / txtCurType"},
            {"hfgProducts Image1 | txtOrderID"},
            {"dgrOrderDetails"},
            {"dtpCNDate cboEmployee / cmdNew cmdSend", "|", ">txtSubTotal / >txtVAT / >txtNett"}},
           {900, 760});
}

CheckList frmSale_CN::postChecks() {
    // Checks go in this order: party, employee, line kinds, each line's date against its invoice
    // date, and last that the note has lines.
    return inOrder({
        party->checks(qtext(kText["CompanyInvalid"])),
        employeeChecks(),
        {kindChecks()},
        lineKind<CreditLines>().datedChecks(
            overLines(),
            [this](const RowView& line) {
                // Looks up each line's INV_No in Orders to get the date its invoice was issued.
                return m_data->Get_Invoice_Date(line.integer(QStringLiteral("INV_No")));
            },
            qtext(kText["BeforeInvoice"]), qtext(kText["TwoYears"]), dtpOrder->date(),
            notUnderTranslation(QStringLiteral("INV_No"), QStringLiteral("date_dt"))),
        {noLinesCheck(qtext(kSharedText["NoLines"]))},
    });
}

void frmSale_CN::afterPost(bool posted) {
    // A refused credit note keeps its customer and lines, so the clerk can
    // mend them and create it again. A created one leaves its lines on show.
    if (!posted)
        return;
    // Only the CN number and the customer are cleared, which leaves dgrOrderDetails showing the
    // lines.
    txtOrderID->clear();
    party->clear();
}

} // namespace orv
