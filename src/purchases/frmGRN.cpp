#include "frmGRN.h"

#include "uicore/Controls.h"
#include "values/Clock.h"

#include <QComboBox>

namespace orv {

frmGRN::frmGRN(QWidget* parent)
    : DataEntryWindow(parent), txtPO(makeControl<QLineEdit>(this, QStringLiteral("txtPO"))) {
    useParty(new PartyHeader(
        this, partyReads(QStringLiteral("creditors")), PartyHeader::RateBox,
        {{"CustomerID", KeyHeader::kKey}, {"Cur_Type", "Cur_Type"}, {"Cur_Rate", "txtCurRate"}}));
    // The header keeps ten characters of the order number: no more can be typed.
    limitLength(txtPO, 10, QStringLiteral("PO No."));
    hfgProducts->setToolTip(qtext(kText["PickHint"]));
    // A line comes in at its unit cost times its quantity, both above nothing.
    useLines(QuantityLines(
        {.quantity = "Qty_Order",
         .price = "Unit_Price_TI",
         .warnings = {{QuantityLines::Warning::NoDescription, qtext(kText["EnterDescription"])}},
         .rules = {{QuantityLines::Rule::NoQuantity, qtext(kText["NegativeQuantity"])},
                   {QuantityLines::Rule::NoPrice, qtext(kText["NegativePricing"])},
                   {QuantityLines::Rule::NoDescription, qtext(kText["EnterDescription"])}},
         .lowestPrice = Currency::fromRaw(1)}));
    // A note has no date of its own (each line keeps the day it was dragged
    // in): the layout leaves the date picker out.
    layOut(kText,
           {{"Frame1: cboCompany / txtAddress / txtCity / txtRegion / txtCountry / txtPostal / txtPhone / "
             "cboCreditor / txtCurType / txtCurRate / txtPO",
             "txtOrderID / txtSubTotal"},
            {"hfgProducts Image1 | cboEmployee"},
            {"dgrOrderDetails"},
            {"cmdNew cmdSend"}},
           {820, 640});
}

frmGRN::NewLine frmGRN::newLine() {
    // Each line keeps the day it was dragged in.
    return {{{1, QStringLiteral("Product_No")},
             {2, QStringLiteral("Description")},
             {3, QStringLiteral("vat_code")},
             {4, QStringLiteral("vat_rate")}},
            {{QStringLiteral("Date"), Variant(orv::today())},
             {QStringLiteral("Qty_Bal"), Variant(std::int32_t{1})},
             {QStringLiteral("Qty_Order"), Variant(std::int32_t{1})},
             {QStringLiteral("Doc_Type"), Variant(QStringLiteral("GRN"))},
             {QStringLiteral("Unit_Price_TI"), Variant(Currency::fromUnits(1))},
             {QStringLiteral("Order_Type"), Variant(QStringLiteral("PO"))}}};
}

CheckList frmGRN::postChecks() {
    return inOrder({
        employeeChecks(),
        party->checks(qtext(kText["CompanyInvalid"])),
        {Check::empty(txtPO, qtext(kText["SpecifyPO"]))},
        party->rateChecks(),
        {
            noLinesCheck(qtext(kSharedText["NoLines"])),
            kindChecks(),
            // The books keep each note within one year.
            linesInOneYear(QStringLiteral("Date"), qtext(kText["OneYear"])),
        },
    });
}

void frmGRN::afterPost(bool posted) {
    // A note the books refused keeps its supplier, order number and rate, so
    // the clerk can mend the lines and post again: picking the supplier anew
    // would discard them, and a local supplier's rate box is locked.
    if (!posted)
        return;
    txtPO->clear();
    party->clear();
}

} // namespace orv
