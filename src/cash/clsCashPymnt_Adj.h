#pragma once

#include "data/PartyDataClass.h"

namespace orv {

// The data class of the bank adjustment: signed amounts journalled from one
// bank to accounts of the chart under one cheque number. An adjustment is one
// Document_T row with the employee and the date, whose DocID numbers it, one
// Cash_T row with the bank, the cheque and the category CH, and one Cash_Adj_T
// row per line (the account, its signed amount, debit positive, and the
// description), each copying the document's number and date and the bank row's
// bank and cheque. The books credit the bank what each line debits.
class clsCashPymnt_Adj : public PartyDataClass {
public:
    static inline const QString kFailureText =
        QStringLiteral("Duplicate cheque number identified,Error Entering Payment");
    // The cause the failure text names (a cheque entered before):
    // the clerk reads that text only for a refusal of this cause.
    static inline const QString& kFailureCause = kCauseExists;

    clsCashPymnt_Adj();

    // Writes the adjustment (newHeader, newLines): the posting number, or the
    // failure text with nothing kept, whatever the books refused.
    QString Send_Order(const Recordset& header, const Recordset& lines) {
        return writeDocument(kFailureText, header, lines);
    }
};

} // namespace orv
