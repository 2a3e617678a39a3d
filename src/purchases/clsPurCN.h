#pragma once

#include "data/PartyDataClass.h"

namespace orv {

// The data class of the purchase credit note. A credit note is one Document_T
// row naming the supplier and the supplier's own credit note number, whose
// DocID numbers it (the journal number), and one Purchases_T line (doc_type
// CN) per billed invoice line it credits, carrying minus the quantity credited
// and the credit note number; the database takes the line's share of what the
// invoice line billed off the supplier, credits cost of sales and the VAT and
// writes the VAT record.
class clsPurCN : public PartyDataClass {
public:
    static inline const QString kFailureText =
        QStringLiteral("Duplicate CN Number not Allowed,Error Entering CN");
    // The cause the failure text names (a supplier's number used before):
    // the clerk reads that text only for a refusal of this cause.
    static inline const QString& kFailureCause = kCauseExists;

    clsPurCN();

    // The supplier's billed lines left to credit (store_creditor_cn), read by
    // position: item, billed, credited, price, invoice, GRN number, currency,
    // rate, VAT code, VAT rate as a fraction. Every line of every invoice, or
    // those of the `invoices` invoices after invoice `after` (none: from the
    // first).
    Recordset Get_Customer_Order(const QString& name, const QString& after = {}, int invoices = 0);
    // The day a supplier's invoice was posted, or no date.
    QDate Get_Invoice_Date(const QString& supplier, std::int64_t invNo);
    // Writes the credit note: the posting number, or kFailureText with
    // nothing kept.
    QString Send_Order(const Recordset& header, const Recordset& lines) {
        return writeDocument(kFailureText, header, lines);
    }
};

} // namespace orv
