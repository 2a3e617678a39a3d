/*
 * Builds the stock adjustment window. An account-set header, keyed by Acctset_ID, fills its list
 * and three boxes from Product_AccountSet_T. Below it are a pick grid of offered stock rows, the
 * lines grid, the date, the employee and the total. Before posting, postChecks runs the set,
 * employee and line checks in that order. Line checks compare each counted quantity with the
 * quantity the pick grid offers for the same Doc_ID.
 */
#include "frmStkAdj.h"

namespace orv {

frmStkAdj::frmStkAdj(QWidget* parent)
    : DataEntryWindow(parent),
      // A set's name is its key: a name of the list is read, any other is not.
      sets(useKeyHeader(
          new KeyHeader(
              this,
              {"cboCompany",
               "Product_AccountSet_T",
               "Acctset_ID",
               {{"txtAcctset", "pdt_acctset_vc"}, {"txtStock", "Stock_in"}, {"txtCosting", "Cost_method_vc"}},
               {{"Stock_IN", "Stock_in"}}},
              {[this] { return readTable(QStringLiteral("Product_AccountSet_T")); },
               [this](const QString& id) { return m_data->Get_Customer_Details(id); },
               {}}),
          true)),
      cboCompany(sets->list()), txtAcctset(sets->box(QStringLiteral("txtAcctset"))),
      txtStock(sets->box(QStringLiteral("txtStock"))), txtCosting(sets->box(QStringLiteral("txtCosting"))) {
    layOut(kText,
           {{"Frame1: cboCompany / txtAcctset / txtStock / txtCosting"},
            {"Label8 Image1"},
            {"hfgProducts"},
            {"Label9"},
            {"dgrOrderDetails"},
            {"dtpOrder cboEmployee | txtSubTotal"},
            {"cmdNew cmdSend | txtOrderID"}},
           {760, 600});
}

// A linear scan of the pick grid, where column 0 holds the Doc_ID and column 2 the quantity; a
// Doc_ID not found counts as 0 offered.
std::int64_t frmStkAdj::offeredQuantity(const QString& docId) const {
    for (int row = 0; row < hfgProducts->rows(); ++row)
        if (hfgProducts->cellText(row, 0) == docId)
            return hfgProducts->cellText(row, 2).toLongLong();
    return 0;
}

Check frmStkAdj::countedBeforeReceipt() {
    for (const RowView line : m_lines.rows()) {
        const QString docId = line.text(QStringLiteral("Doc_ID"));
        // Only lines that lower stock are checked: with 10 offered, a count of 10 or 12 is skipped
        // and a count of 7 goes on to the receipt date.
        if (line.value(QStringLiteral("Qty_NU")).toInt64() >= offeredQuantity(docId))
            continue;
        const QDate received = m_data->receivedOn(docId);
        // A null receipt date never refuses; a receipt after the journal date refuses the line,
        // numbered from 1, with the date shown as dd/MM/yyyy and the date picker passed along.
        if (received.isValid() && received > dtpOrder->date())
            return refusingLine(line.index(),
                                qtext(kText["CountedBeforeReceived"])
                                    .arg(line.index() + 1)
                                    .arg(docId, received.toString(QStringLiteral("dd/MM/yyyy"))),
                                dtpOrder);
    }
    // Returned when no line is refused.
    return refusingLine(-1, QString());
}

CheckList frmStkAdj::postChecks() {
    const QString qty = QStringLiteral("Qty_NU");
    // countedBeforeReceipt() is called while this list is built, so its receipt-date lookups
    // happen here, not when the checks run.
    CheckList lines{
        eachLine({
            Check::onLine(blankField("GL_ID"), qtext(kText["SpecifyAccount"])),
            Check::onLine(blankField("Description"), qtext(kText["SpecifyDescription"])),
            // Stock never falls below nothing, and what comes in has a price.
            Check::onLine(
                [=](const RowView& line) { return blankField("Qty_NU")(line) || line.integer(qty) < 0; },
                qtext(kText["NegativeCount"])),
            Check::onLine(
                [=, this](const RowView& line) {
                    // A price is demanded only when the count is above the offered quantity, that
                    // is, when stock comes in: with 5 offered and 8 counted, the price must be
                    // present and zero or more.
                    return line.integer(qty) > offeredQuantity(line.text(QStringLiteral("Doc_ID"))) &&
                           (blankField("Unit_Price_TI")(line) || line.currency("Unit_Price_TI").raw() < 0);
                },
                qtext(kText["NegativePrice"])),
        }),
        noLinesCheck(qtext(kSharedText["NoLines"])),
        // The books refuse stock leaving before it arrived; say which line first.
        countedBeforeReceipt(),
    };
    // The set comes first, then the employee, then the lines, so header problems are reported
    // before any line problem.
    return inOrder({sets->checks(qtext(kText["SelectSet"])), employeeChecks(), lines});
}

} // namespace orv
