#include "frmDO_Entry.h"

#include "uicore/Controls.h"
#include "values/Clock.h"

namespace orv {

frmDO_Entry::frmDO_Entry(QWidget* parent)
    : DataEntryWindow(parent), txtPO(makeControl<QLineEdit>(this, QStringLiteral("txtPO"))) {
    // The party's header fields: the customer's key and name, and where the
    // goods go as the boxes show it.
    const std::vector<HeaderCopy> copies{{"CustomerID", KeyHeader::kKey}, {"ShipName", KeyHeader::kName},
                                         {"ShipAddress", "txtAddress"},   {"ShipCity", "txtCity"},
                                         {"ShipRegion", "txtRegion"},     {"ShipCountry", "txtCountry"},
                                         {"ShipPostalCode", "txtPostal"}};
    useParty(new PartyHeader(this, partyReads(QStringLiteral("Customers")), 0, copies));
    shippers = useNameList(QStringLiteral("cboShipVia"), QStringLiteral("Shippers"),
                           QStringLiteral("ShipVia"), qtext(kText["NoShippers"]));
    cboShipVia = shippers->list();
    dtpRequired = useDatePicker(QStringLiteral("dtpRequired"), 7);
    limitLength(txtPO, 10, QStringLiteral("PO Number"));
    hfgProducts->setToolTip(qtext(kText["PickHint"]));
    hfgProducts->mergeEqualNeighbours(0);
    // A line takes no more than the stock of its item, at its price times its quantity.
    useLines(QuantityLines(
        {.offered = "Qty_Bal",
         .quantity = "Qty_Order",
         .price = "Sell_Price",
         .warnings = {{QuantityLines::Warning::BeyondOpen, qtext(kText["OverStock"])},
                      {QuantityLines::Warning::NoDescription, qtext(kText["EnterDescription"])}},
         .rules = {{QuantityLines::Rule::NoQuantity, qtext(kText["NegativeQuantity"])},
                   {QuantityLines::Rule::NoPrice, qtext(kText["NegativePricing"])},
                   {QuantityLines::Rule::NoDescription, qtext(kText["EnterDescription"])}}}));
    layOut(kText,
           {{"Frame1: cboCompany / txtAddress / txtCity / txtRegion / txtCountry / txtPostal / txtPhone / "
             "cboCreditor / txtCurType / txtPO"},
            {"cboEmployee / cboShipVia", "dtpOrder / dtpRequired", "txtOrderID / >txtSubTotal"},
            {"hfgProducts Image1 | cmdNew cmdSend"},
            {"dgrOrderDetails"}},
           {860, 660});
}

frmDO_Entry::NewLine frmDO_Entry::newLine() {
    // The press copies the item, its name, the stock, the VAT code and rate;
    // each line keeps the day it was dragged in.
    return {{{1, QStringLiteral("Product_No")},
             {2, QStringLiteral("Description")},
             {5, QStringLiteral("Qty_Bal")},
             {3, QStringLiteral("vat_code")},
             {4, QStringLiteral("vat_rate")}},
            {{QStringLiteral("Date"), Variant(orv::today())},
             {QStringLiteral("Qty_Order"), Variant(std::int32_t{1})},
             {QStringLiteral("Doc_Type"), Variant(QStringLiteral("DO"))},
             {QStringLiteral("Sell_Price"), Variant(Currency::fromUnits(1))},
             {QStringLiteral("Order_Type"), Variant(QStringLiteral("SO"))}}};
}

CheckList frmDO_Entry::postChecks() {
    return inOrder({
        party->checks(qtext(kText["CompanyInvalid"])),
        employeeChecks(),
        shippers->checks(qtext(kText["SpecifyShipper"])),
        {Check::empty(txtPO, qtext(kText["SpecifyPO"]))},
        {
            // Quantities and prices below 1 are refused, blank ones too.
            kindChecks(),
            noLinesCheck(qtext(kSharedText["NoLines"])),
            linesInOneYear(QStringLiteral("Date"), qtext(kText["OneYear"])),
        },
    });
}

void frmDO_Entry::afterPost(bool posted) {
    // A refused order keeps its customer and PO number, so the clerk can mend
    // the lines and post again. A posted one leaves the customer's currency.
    if (!posted)
        return;
    txtPO->clear();
    party->clearKeeping({party->txtCurType});
}

} // namespace orv
