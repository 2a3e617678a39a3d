/*
 * Ties the sales journal to customers and Sales_Adj_T, and reads a balance through
 * select_customer_balance.
 */
#include "clsSale_Entry_Adj.h"

namespace orv {

clsSale_Entry_Adj::clsSale_Entry_Adj()
    : PartyJournalDataClass(PartyTable::customers(), QStringLiteral("Sales_Adj_T"), {}, kFailureText) {}

Recordset clsSale_Entry_Adj::Get_Balance(const QString& name) {
    return read(QStringLiteral("EXEC select_customer_balance ?"), {Variant(name)});
}

} // namespace orv
