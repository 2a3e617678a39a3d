#pragma once

#include "data/DataClass.h"

namespace orv {

// The data class of the VAT reconciliation. A reconciliation is one
// Document_T row with the employee only (no date), whose DocID numbers it,
// and one VAT_Return row per VAT record chosen: the record as it was listed,
// the status it is to take and the posting date. The books give the first
// matching record of the other status the new status; nothing is posted to
// the ledger.
class clsVAT_Recon : public DataClass {
public:
    clsVAT_Recon();

    // The VAT records of one status ("0" unmatched, "1" matched), oldest
    // first, read by position (select_vat_control).
    Recordset Get_Customer_Order(const QString& status);
    // A page of those records: the next `records` after the record dated
    // afterDate whose VatID is afterId (a null date: from the first).
    Recordset Get_Customer_Order(const QString& status, const QDate& afterDate, qint64 afterId, int records);

    // Writes the reconciliation: the posting number, or the failure text
    // with nothing kept, whatever the books refused.
    static inline const QString kFailureText = QStringLiteral("Error Entering Order");
    QString Send_Order(const Recordset& header, const Recordset& lines) {
        return writeDocument(kFailureText, header, lines);
    }
};

} // namespace orv
