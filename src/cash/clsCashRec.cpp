/*
 * Builds the customer receipt's settlement data class over Customers, store_cust_receipt and
 * Sales_T rows of kind RC, with its own failure text.
 */
#include "clsCashRec.h"

namespace orv {

// With datedHeader false the Document_T row carries no date; the settled column here is Allocated,
// not the payment's Paid.
clsCashRec::clsCashRec()
    : SettlementDataClass({.party = PartyTable::customers(),
                           .openItems = QStringLiteral("store_cust_receipt"),
                           .lineTable = QStringLiteral("Sales_T"),
                           .docType = QStringLiteral("RC"),
                           .invoiceField = QStringLiteral("inv_no"),
                           .settledField = QStringLiteral("Allocated"),
                           .allocateField = QStringLiteral("allocate"),
                           .bank = true,
                           .datedHeader = false},
                          kFailureText) {}

} // namespace orv
