/*
 * Maps each main-menu button's object name to an action that opens its window through the shared
 * WindowRegistry. Orvan::wireButtons looks each of its buttons up here by name: a match becomes
 * the click handler, and a name with no entry leaves that button disabled. cmdExit_Main has no
 * entry because Orvan wires it itself. Keys must match the object names exactly. What a key opens
 * is set only by its lambda, not by its name: Command3 opens frmVAT_Adjust, and Command1 opens
 * frmAP_Forex.
 */
#include "Orvan.h"
#include "Websitefrm.h"
#include "ar/frmAR.h"
#include "ar/frmARSetup.h"
#include "cash/frmCash.h"
#include "cash/frmCashPymnt.h"
#include "cash/frmCashPymnt_Adj.h"
#include "cash/frmCashSetup.h"
#include "cash/frmCash_Rec.h"
#include "forex/frmAP_Forex.h"
#include "forex/frmFX.h"
#include "forex/frmFX_AR.h"
#include "forex/frmFX_Reversal.h"
#include "forex/frmFX_Reversal_AR.h"
#include "gl/frmCOASetup.h"
#include "gl/frmGL.h"
#include "gl/frmGLEntry.h"
#include "gl/frmREEntry.h"
#include "inventory/frmIVSetup.h"
#include "inventory/frmStkAdj.h"
#include "inventory/frmStockReport.h"
#include "purchases/frmAPAdjust.h"
#include "purchases/frmAPReport.h"
#include "purchases/frmAPSetup.h"
#include "purchases/frmGRN.h"
#include "purchases/frmPurCN.h"
#include "purchases/frmPurInv.h"
#include "purchases/frmPurInvAdj.h"
#include "sales/frmAR_Adjust.h"
#include "sales/frmDO_Entry.h"
#include "sales/frmSale_CN.h"
#include "sales/frmSale_Entry.h"
#include "sales/frmSale_Entry_Adj.h"
#include "ui/WindowRegistry.h"
#include "vat/frmVAT.h"
#include "vat/frmVATSetup.h"
#include "vat/frmVAT_Adjust.h"
#include "vat/frmVAT_Recon.h"

namespace orv {

// Builds a fresh map on each call. The lambdas run later, on clicks, after this function has
// returned, so they reach the registry through r, which is a reference to the object shared()
// returns and not a local copy.
std::map<QString, std::function<void()>> mainMenuTargets() {
    auto& r = WindowRegistry::shared();
    // Every entry calls show except cmdCall_GRN, which calls showModal. The map's initializer-list
    // constructor drops a second entry whose key is already present, so each name may appear only
    // once or its later action is silently lost.
    return {
        {QStringLiteral("Command6"), [&r] { r.show<Websitefrm>(); }},
        {QStringLiteral("cmdCallAP_Setup"), [&r] { r.show<frmAPSetup>(); }},
        {QStringLiteral("cmdCallAR_Report"), [&r] { r.show<frmAR>(); }},
        {QStringLiteral("cmdCallAR_Setup"), [&r] { r.show<frmARSetup>(); }},
        {QStringLiteral("cmdCallBank_Setup"), [&r] { r.show<frmCashSetup>(); }},
        {QStringLiteral("cmdCallDO_Entry"), [&r] { r.show<frmDO_Entry>(); }},
        {QStringLiteral("cmdCallSales_Entry"), [&r] { r.show<frmSale_Entry>(); }},
        {QStringLiteral("cmdCallSales_CN"), [&r] { r.show<frmSale_CN>(); }},
        {QStringLiteral("cmdCallStk_Setup"), [&r] { r.show<frmIVSetup>(); }},
        {QStringLiteral("cmdCallStk_Report"), [&r] { r.show<frmStockReport>(); }},
        {QStringLiteral("cmdCallAP_Report"), [&r] { r.show<frmAPReport>(); }},
        {QStringLiteral("cmdCall_GRN"), [&r] { r.showModal<frmGRN>(); }},
        {QStringLiteral("cmdCallPur_Inv"), [&r] { r.show<frmPurInv>(); }},
        {QStringLiteral("cmdPur_CN"), [&r] { r.show<frmPurCN>(); }},
        {QStringLiteral("cmdSales_Adj"), [&r] { r.show<frmSale_Entry_Adj>(); }},
        {QStringLiteral("cmdPurInv_Adj"), [&r] { r.show<frmPurInvAdj>(); }},
        {QStringLiteral("cmdCallGL_Setup"), [&r] { r.show<frmCOASetup>(); }},
        {QStringLiteral("cmdCallGL_Entry"), [&r] { r.show<frmGLEntry>(); }},
        {QStringLiteral("cmdGL_Report"), [&r] { r.show<frmGL>(); }},
        {QStringLiteral("cmd_Stk_Adj"), [&r] { r.show<frmStkAdj>(); }},
        {QStringLiteral("cmdRE_Entry"), [&r] { r.show<frmREEntry>(); }},
        {QStringLiteral("cmdVAT"), [&r] { r.show<frmVATSetup>(); }},
        {QStringLiteral("Command3"), [&r] { r.show<frmVAT_Adjust>(); }},
        {QStringLiteral("Command1"), [&r] { r.show<frmAP_Forex>(); }},
        {QStringLiteral("cmdForex"), [&r] { r.show<frmFX>(); }},
        {QStringLiteral("Command2"), [&r] { r.show<frmFX_Reversal>(); }},
        {QStringLiteral("cmdAR_UnRG"), [&r] { r.show<frmFX_AR>(); }},
        {QStringLiteral("cmdFX_AR"), [&r] { r.show<frmFX_Reversal_AR>(); }},
        {QStringLiteral("cmdAR_Adjust"), [&r] { r.show<frmAR_Adjust>(); }},
        {QStringLiteral("cmdAP_Adjust"), [&r] { r.show<frmAPAdjust>(); }},
        {QStringLiteral("cmdCall_Receipt"), [&r] { r.show<frmCash_Rec>(); }},
        {QStringLiteral("cmdCall_Pymnt"), [&r] { r.show<frmCashPymnt>(); }},
        {QStringLiteral("cmdCash_Adj"), [&r] { r.show<frmCashPymnt_Adj>(); }},
        {QStringLiteral("cmdCallBank_Report"), [&r] { r.show<frmCash>(); }},
        {QStringLiteral("Command5"), [&r] { r.show<frmVAT_Recon>(); }},
        {QStringLiteral("Command4"), [&r] { r.show<frmVAT>(); }},
    };
}

} // namespace orv
