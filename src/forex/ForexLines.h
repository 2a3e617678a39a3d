#pragma once

#include "data/DataClass.h"

namespace orv {

// What sets one of the four foreign-exchange documents apart: a translation
// of a period's open foreign-currency invoices at the closing rate, or its
// reversal; of the receivables or of the payables.
struct ForexLook {
    bool reversal = false;       // a reversal (its list whole, read at load and New) or a translation
    bool receivables = false;    // the customers' invoices or the suppliers'
    QString procedure;           // the list of items offered
    QString table;               // the line table written
    bool placeholderVat = false; // the lines carry vat_rate 0.99, which the books ignore
};

// The data class of the translation and reversal documents. A document is
// one Document_T row with the employee, whose DocID numbers it, and one row
// per line in the look's table: the party, the invoice, its amount and what
// is allocated of it, its currency, its rate and the closing rate, with the
// year and period of the header. The books post the translation (or negate
// the translation reversed) on the party's account against its unrealised
// gain or loss account.
//
// The header record: EmployeeID, Period, Year. The line record: creditorid,
// inv_no, payable, allocated, Cur_Type, Cur_Rate, Clsg_Rate, the
// translation amount shown and the carrying amount it is computed from
// (neither written).
class ForexLines : public DataClass {
public:
    static inline const QString kFailureText = QStringLiteral("Error Entering Order");
    static inline const QString kAmountField = QStringLiteral("UnRealised_Amount");
    // The local amount the item is carried at, from the list (never written).
    static inline const QString kCarryingField = QStringLiteral("Carrying");

    const ForexLook& look() const { return m_look; }
    // The items offered, read by position: 0 party, 1 invoice, 2 amount,
    // 3 allocated, 4 currency, 5 rate, 6 closing rate, 7 the local amount the
    // item is carried at (a reversal's list: 7 year and 8 period translated,
    // 9 the carrying amount). A translation lists the period's.
    Recordset Get_Customer_Order(const QString& period = QString());
    // Writes the document: the posting number, or the failure text with
    // nothing kept, whatever the books refused.
    QString Send_Order(const Recordset& header, const Recordset& lines) {
        return writeDocument(kFailureText, header, lines);
    }

protected:
    explicit ForexLines(ForexLook look);

private:
    ForexLook m_look;
};

// The four documents: payables and receivables, translated and reversed.
class clsFX : public ForexLines {
public:
    clsFX();
};
class clsFX_AR : public ForexLines {
public:
    clsFX_AR();
};
class clsFX_Reversal : public ForexLines {
public:
    clsFX_Reversal();
};
class clsFX_Reversal_AR : public ForexLines {
public:
    clsFX_Reversal_AR();
};

} // namespace orv
