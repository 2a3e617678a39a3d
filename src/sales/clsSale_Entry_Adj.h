#pragma once

#include "data/PartyJournalDataClass.h"

namespace orv {

// The data class of the sales journal entry: the customer's lines go to
// Sales_Adj_T. An entry numbered like an open item of the customer adds to
// that item.
class clsSale_Entry_Adj : public PartyJournalDataClass {
public:
    static inline const QString kFailureText = QStringLiteral("Error Entering Order");

    clsSale_Entry_Adj();

    // One row whose outstanding_amt is what the customer owes, or NULL.
    Recordset Get_Balance(const QString& name);
};

} // namespace orv
