/*
 * Configures the AP adjustment's settlement data: suppliers' open items come from store_ap_adjust,
 * each invoice settled gets one Purchases_T row of doc type AP, INV_No names the invoice, and Paid
 * and Allocate hold the settled and allocated amounts; a refusal reports kFailureText.
 */
#include "clsAPAdjust.h"

namespace orv {

clsAPAdjust::clsAPAdjust()
    : SettlementDataClass({.party = PartyTable::suppliers(),
                           .openItems = QStringLiteral("store_ap_adjust"),
                           .lineTable = QStringLiteral("Purchases_T"),
                           .docType = QStringLiteral("AP"),
                           .invoiceField = QStringLiteral("INV_No"),
                           .settledField = QStringLiteral("Paid"),
                           .allocateField = QStringLiteral("Allocate")},
                          kFailureText) {}

} // namespace orv
