/*
 * Lays out the cash adjustment window and decides when a journal may be posted: employee, bank and
 * cheque first, then every line's description and amount, then at least one non-zero amount.
 */
#include "frmCashPymnt_Adj.h"
#include "ui/lines/ChartLines.h"

#include <QLabel>

namespace orv {

// The bank header looks a picked name up through the data class's Get_Bank_Details.
frmCashPymnt_Adj::frmCashPymnt_Adj(QWidget* parent)
    : DataEntryWindow(parent),
      bank(useBankHeader([this](const QString& name) { return m_data->Get_Bank_Details(name); }, QString())) {
    useLines(ChartLines({.type = QStringLiteral("Acct_Type"),
                         .description = QStringLiteral("Descrip_VC"),
                         .price = QStringLiteral("Amount_NU")}));
    offerChart(AtLoad);
    layOut(kText,
           {{"fraBank: cboBank / txtBank_Add_VC / txtCheque", "cboEmployee / dtpOrder"},
            {"Label1 Image1"},
            {"hfgProducts"},
            {"Label2 | lblsign"},
            {"dgrOrderDetails"},
            {"cmdNew cmdSend | >txtSubTotal"},
            {"| txtOrderID"}},
           {760, 640});
    // The sign label stays hidden until startDocument shows it.
    lblsign = findChild<QLabel*>(QStringLiteral("lblsign"));
    lblsign->hide();
}

CheckList frmCashPymnt_Adj::postChecks() {
    const ChartLines& lines = lineKind<ChartLines>();
    // noLinesCheck comes before the zero test, because that loop returns true over an empty grid
    // as well.
    return inOrder({employeeChecks(),
                    bank.checks(qtext(kText["SpecifyBank"]), qtext(kText["SpecifyCheque"])),
                    {eachLine({lines.noDescription(qtext(kText["SpecifyDescription"]))}),
                     noLinesCheck(qtext(kText["NoLines"])),
                     // An amount cleared from its cell is no amount; the books keep whole cents and a
                     // fraction is refused, never rounded away.
                     eachLine({lines.noPrice(qtext(kText["SpecifyAmount"])),
                               lines.notWholeCents(qtext(kText["WholeCents"]))}),
                     // Lines of 0.00 only would post nothing and use up the cheque number.
                     Check::when(
                         [this, price = lines.price] {
                             // True means refused: lines of 0.00 and 0.00 return true, while a
                             // single line of 12.50 returns false and lets the post go on.
                             for (const RowView line : m_lines.rows())
                                 if (line.currency(price).raw() != 0)
                                     return false;
                             return true;
                         },
                         qtext(kText["MovesNothing"]), dgrOrderDetails)}});
}

void frmCashPymnt_Adj::startDocument(KeyHeader* chosen) {
    // The label is shown before the base starts the document, so it appears with the first bank
    // chosen.
    lblsign->show();
    DataEntryWindow::startDocument(chosen);
}

} // namespace orv
