/*
 * Builds the supplier payment's settlement data class from one description of its tables and
 * fields, with the duplicate-cheque failure text.
 */
#include "clsCashPymnt.h"

namespace orv {

// Open invoices come from store_cred_pymnt, and each allocation writes a Purchases_T row of kind
// PY.
clsCashPymnt::clsCashPymnt()
    : SettlementDataClass({.party = PartyTable::suppliers(),
                           .openItems = QStringLiteral("store_cred_pymnt"),
                           .lineTable = QStringLiteral("Purchases_T"),
                           .docType = QStringLiteral("PY"),
                           .invoiceField = QStringLiteral("INV_No"),
                           .settledField = QStringLiteral("Paid"),
                           .allocateField = QStringLiteral("Allocate"),
                           .bank = true},
                          kFailureText) {}

} // namespace orv
