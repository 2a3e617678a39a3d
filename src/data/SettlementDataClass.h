#pragma once

#include "PartyDataClass.h"

#include <QDate>
#include <cstdint>

namespace orv {

// What sets one settlement document apart from its three siblings: whose
// open items it takes amounts off, where the amounts go (a ledger account
// typed on each line, or a bank named once with its cheque) and how its
// records and rows are named.
struct Settlement {
    PartyTable party;           // the customers or the suppliers
    QString openItems;          // the procedure listing the party's open items
    QString lineTable;          // Sales_T or Purchases_T
    QString docType;            // the lines' doc_type: AR, AP, RC or PY
    QString invoiceField;       // the line field of the item's number
    QString settledField;       // the line field of what was settled on it before
    QString allocateField;      // the line field of the amount taken off it now
    bool bank = false;          // a cash document: a bank and a cheque, one Cash_T row
    bool datedHeader = true;    // the Document_T row carries the date
    bool placeholderVat = true; // the lines carry vat_rate 0.99, which the books ignore
};

// The data class of a document that takes amounts off a party's open
// invoices: the AR and AP adjustments, the customer collection and the
// supplier payment. A document is one Document_T row naming the party and the
// employee, whose DocID numbers it, for a cash document one Cash_T row with
// its bank and cheque, and one line per invoice settled carrying minus the
// amount (unit_price) at quantity 1. The books settle each item at its
// carrying amount and take the difference the payment rate makes to the
// party's realised gain or loss account.
//
// The header record: CustomerID, EmployeeID, Date, Cur_Type, Pymnt_Rate, and
// for a cash document Bank_Code_VC and Chq_No_VC. The line record: the
// item's number, Description, Payable, what was settled before, the amount,
// Balance, the ledger account GL_ID (adjustments only) and Cur_Rate.
class SettlementDataClass : public PartyDataClass {
public:
    // The party's open items (the document's procedure), read by position:
    // 0 "Inv No", 1 "Payable", 2 "Allocated" ("Paid" for a supplier),
    // 3 "Balance", 4 "Cur Rate".
    Recordset Get_Customer_Order(const QString& name);
    // A page of them: the `items` open items after the item numbered `after`
    // (from the first when `after` is empty).
    Recordset Get_Customer_Order(const QString& name, const QString& after, int items);
    // The day the party's open item of that number was invoiced, or no date.
    QDate Get_Invoice_Date(std::int64_t partyId, std::int64_t invNo);
    // Writes the document (newHeader, newLines): the posting number, or the
    // class's failure text with nothing kept, whatever the books refused.
    QString Send_Order(const Recordset& header, const Recordset& lines) {
        return writeDocument(m_failureText, header, lines);
    }

protected:
    SettlementDataClass(const Settlement& kind, QString failureText);

private:
    QString m_openItems;
    QString m_partyKind; // C or S, as the ledger marks the party's items
    QString m_failureText;
};

} // namespace orv
