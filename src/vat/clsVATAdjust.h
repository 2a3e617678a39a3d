#pragma once

#include "data/DataClass.h"

namespace orv {

// The data class of the VAT adjustment. An adjustment is one Document_T row
// with the employee and the date, whose DocID numbers it, and one
// Temp_VAT_Control row per line: the VAT record adjusted (its party and
// reference), the code and its rate as a fraction, the signed amount and the
// ledger account to post it against. The database posts each line against
// the code's VAT control account and keeps it as a VAT record of type A.
class clsVATAdjust : public DataClass {
public:
    clsVATAdjust();

    // The VAT_T rows of a VAT name, every column.
    Recordset Get_Customer_Details(const QString& vatName);
    // The unmatched VAT records of the code named (vat_ar_adjust): party,
    // type, reference, amount and date, read by position.
    Recordset Get_Customer_Order(const QString& vatName);

    // Writes the adjustment (newHeader, newLines): the posting number, or the
    // failure text with nothing kept, whatever the books refused.
    static inline const QString kFailureText = QStringLiteral("COA Code does not exist in Chart of Account");
    // The cause the failure text names (an account is not in the chart):
    // the clerk reads that text only for a refusal of this cause.
    static inline const QString& kFailureCause = kCauseNoAccount;
    QString Send_Order(const Recordset& header, const Recordset& lines) {
        return writeDocument(kFailureText, header, lines);
    }
};

} // namespace orv
