/*
 * Configures the AR adjustment as a settlement over customers, with store_ar_adjust for the open
 * invoices, Sales_T rows of type AR keyed by inv_no, Allocated and allocate fields, and no
 * placeholder VAT.
 */
#include "clsARAdjust.h"

namespace orv {

clsARAdjust::clsARAdjust()
    : SettlementDataClass({.party = PartyTable::customers(),
                           .openItems = QStringLiteral("store_ar_adjust"),
                           .lineTable = QStringLiteral("Sales_T"),
                           .docType = QStringLiteral("AR"),
                           .invoiceField = QStringLiteral("inv_no"),
                           .settledField = QStringLiteral("Allocated"),
                           .allocateField = QStringLiteral("allocate"),
                           .placeholderVat = false},
                          kFailureText) {}

} // namespace orv
