#pragma once

#include "data/PartyDataClass.h"

namespace orv {

// The data class of the sales credit note. A credit note is one Document_T row
// naming the customer, whose DocID numbers it, and one Sales_T line (doc_type
// CN) per billed invoice line it credits, carrying minus the quantity
// credited; the database gives the customer credit for the line's share of
// what the invoice line billed, takes the sales and VAT back and writes the
// VAT record.
class clsSale_CN : public PartyDataClass {
public:
    static inline const QString kFailureText = QStringLiteral("Error Entering Order");

    clsSale_CN();

    // The customer's billed lines left to credit (store_customer_cn3), read by
    // position: item, billed, credited, price, invoice, DO number, currency,
    // rate, VAT code, VAT rate as a fraction. Every line of every invoice, or
    // those of the `invoices` invoices after invoice `after` (none: from the
    // first).
    Recordset Get_Customer_Order(const QString& name, const QString& after = {}, int invoices = 0);
    // The day a sales invoice was issued, or no date.
    QDate Get_Invoice_Date(std::int64_t invNo);
    // Writes the credit note: the posting number, or kFailureText with
    // nothing kept.
    QString Send_Order(const Recordset& header, const Recordset& lines) {
        return writeDocument(kFailureText, header, lines);
    }
};

} // namespace orv
