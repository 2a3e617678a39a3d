// Delivery orders as the database posts them, written through the order's
// own data class: stock leaves at cost into the shipped-not-billed account,
// each line waits for the invoice, and a refused order leaves nothing.
#include "support/Refusal.h"
#include "support/SalesBook.h"

using namespace orv;

namespace {

// Fixture over the sales book for delivery orders. Its refusal check also proves that a refused
// order leaves no Orders row and no DO lines in Temp_Stock_T. The source_location default reports
// failures at the calling test line rather than inside the helper.
class DeliveryOrderTest : public test::SalesBook {
protected:
    void expectRefused(const QString& result, const char* reason,
                       std::source_location at = std::source_location::current()) {
        test::expectRefused(delivery, result, clsDO_Entry::kFailureText, QLatin1String(reason), at);
        EXPECT_EQ(count(QStringLiteral("Orders")), 0) << "nothing of a refused order stays";
        // scalar returns text, so the count is compared with "0".
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Temp_Stock_T WHERE doc_type = 'DO'")),
                  QStringLiteral("0"));
    }
};

} // namespace

TEST_F(DeliveryOrderTest, StockLeavesAtCostAndWaitsForTheInvoice) {
    ASSERT_EQ(receive({{"A100", 10, "10.5"}}), QStringLiteral("1"));
    ASSERT_EQ(receive({{"A100", 5, "20"}, {"P300", 3, "1.005"}}), QStringLiteral("2"));
    // FIFO: ten at 10.50 and two of the later layer at 20; AVEG: one third of 3.02.
    const QString number = deliver({{"A100", 12, "30", QDate(2010, 6, 3)}, {"P300", 1}});
    ASSERT_EQ(number, QStringLiteral("1"));

    // onHand gives quantity and value as "quantity/value". Three A100 remain from the 20.00 layer:
    // 3 × 20 = 60.00.
    EXPECT_EQ(onHand(QStringLiteral("A100")), QStringLiteral("3/60.00"));
    EXPECT_EQ(onHand(QStringLiteral("P300")), QStringLiteral("2/2.01"));
    // The shipped cost is 10 × 10.50 + 2 × 20 = 145.00.
    EXPECT_EQ(balance(kShipped), QStringLiteral("145.00"));
    // The three P300 cost 3 × 1.005 = 3.015, kept as 3.02. One unit leaves at 1.01 and the two
    // left hold 2.01.
    EXPECT_EQ(balance(kAvegShipped), QStringLiteral("1.01"));
    EXPECT_EQ(balance(1300), QStringLiteral("60.00"));
    // Open_Value is stored in ten-thousandths, so the query divides by 10000.0 to show 145.0.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT group_concat(Doc_No_VC || '/' || Order_No || '/' || PO || '/' || date_dt || '/' || "
                  "Open_Qty || '/' || (Open_Value / 10000.0) || '/' || Clear_GL, ' ') FROM Temp_Stock_T "
                  "WHERE doc_type = 'DO'")),
              QStringLiteral("1/1/PO-7/2010-06-03/12/145.0/1310 1/1/PO-7/2010-06-05/1/1.01/1330"))
        << "each line carries the order's number, the PO and the day it was dropped";
    EXPECT_EQ(scalar(QStringLiteral("SELECT customerid || '/' || Order_Kind || '/' || "
                                    "COALESCE(ShipRegion, 'null') || '/' || COALESCE(Freight, 'null') "
                                    "FROM Orders")),
              QStringLiteral("1200/DO/null/null"))
        << "a blank region and the freight are not written";
    // Nothing is billed yet, so Sales_T stays empty.
    EXPECT_EQ(count(QStringLiteral("Sales_T")), 0);
}

TEST_F(DeliveryOrderTest, AGivenRegionIsWrittenAndTheListOffersOnlyStockOnHand) {
    ASSERT_EQ(receive({{"A100", 2, "1"}, {"B200", 1, "1"}}), QStringLiteral("1"));
    // After the lines come the PO, the customer and a region. A region that is given is written to
    // ShipRegion.
    ASSERT_EQ(deliver({{"B200", 1}}, QStringLiteral("PO-7"), kCustomer, QStringLiteral("Central")),
              QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ShipRegion FROM Orders")), QStringLiteral("Central"));
    // B200's only unit was delivered, so only A100, with 2 on hand, is offered.
    Recordset list = delivery.Get_Products();
    ASSERT_EQ(list.recordCount(), 1) << "items with nothing on hand are not offered";
    list.moveFirst();
    QStringList row;
    for (int c = 0; c < 6; ++c)
        row << list.value(c).toString();
    EXPECT_EQ(row.join(QLatin1Char('|')), QStringLiteral("GEN|A100|Anchor bolt|1|0.07|2"));
}

TEST_F(DeliveryOrderTest, ALineTheStockOrTheYearCannotHoldIsRefused) {
    ASSERT_EQ(receive({{"A100", 5, "2"}, {"B200", 2, "1"}}), QStringLiteral("1"));
    // Each refusal also checks that nothing stays behind. Asking for 6 of the 5 on hand is one
    // case, and P300, never received, is another.
    expectRefused(deliver({{"A100", 6}}), "Temp_Stock_T: delivery exceeds stock on hand");
    expectRefused(deliver({{"P300", 1}}), "Temp_Stock_T: delivery exceeds stock on hand");
    expectRefused(deliver({{"A100", 0}}), "Temp_Stock_T: quantity not above 0");
    expectRefused(deliver({{"A100", 1, "-1"}}), "Temp_Stock_T: selling price missing or negative");
    expectRefused(deliver({{"A100", 1, ""}}), "Temp_Stock_T: selling price missing or negative");
    expectRefused(deliver({{"NOPE", 1}}), "Temp_Stock_T: unknown item");
    expectRefused(deliver({{"A100", 1, "10", QDate(2010, 6, 5), "99"}}), "Temp_Stock_T: unknown VAT code");
    // The second line is dated 2011 while the first keeps a 2010 date, so the document spans two
    // years.
    expectRefused(deliver({{"A100", 1}, {"B200", 1, "1", QDate(2011, 1, 2)}}),
                  "Temp_Stock_T: document spans two years");
    // After every refusal the five A100 at 2 still hold their 10.00.
    EXPECT_EQ(onHand(QStringLiteral("A100")), QStringLiteral("5/10.00"));
}

TEST_F(DeliveryOrderTest, ALineKeepsItsItemsVatAndAPriceOneInvoiceLineCanCarry) {
    ASSERT_EQ(receive({{"A100", 5, "2"}}), QStringLiteral("1"));
    addVatCode(4, QStringLiteral("Reduced"), QStringLiteral("5"));
    const QDate day(2010, 6, 5);
    expectRefused(deliver({{"A100", 1, "10", day, ""}}), "Temp_Stock_T: delivery without its VAT code");
    expectRefused(deliver({{"A100", 1, "10", day, "4", "0.05"}}),
                  "Temp_Stock_T: VAT code differs from the item's");
    // Each would be billed at it: VAT of 25.00, 9,900.00 or -7.00 on 100.00, or never billed.
    for (const char* rate : {"0.25", "99", "-0.07", "-3", "0.05", ""})
        expectRefused(deliver({{"A100", 1, "10", day, "1", QLatin1String(rate)}}),
                      "Temp_Stock_T: VAT rate differs from the code's");
    // One unit and its 7 % must fit on one invoice line of 1,000,000,000,000.00.
    for (const char* price : {"1000000000000.01", "934579439252.35", "922337203685477.5807"})
        expectRefused(deliver({{"A100", 1, QLatin1String(price)}}),
                      "Temp_Stock_T: selling price beyond an invoice line");
    // At 7 % VAT, 934579439252.34 gives 65420560747.66, a total of exactly 1,000,000,000,000.00.
    // One cent more gives 65420560747.66 on 934579439252.35, which passes the limit by a cent.
    ASSERT_EQ(deliver({{"A100", 1, "934579439252.34"}}), QStringLiteral("1"));
    EXPECT_EQ(invoice({{"A100", 1, 1, "934579439252.34"}}), QStringLiteral("2")) << "and its invoice posts";
}

TEST_F(DeliveryOrderTest, AHeaderSaysWhichOfItsPartiesOrItsDateIsMissingOrUnknown) {
    ASSERT_EQ(receive({{"A100", 5, "2"}}), QStringLiteral("1"));
    const struct {
        const char* field;
        const char* text;
        const char* reason;
    } cases[] = {
        {"CustomerID", "", "Orders: customer missing"},  {"CustomerID", "1300", "Orders: customer unknown"},
        {"EmployeeID", "", "Orders: employee missing"},  {"EmployeeID", "99999", "Orders: employee unknown"},
        {"ShipVia", "99999", "Orders: shipper unknown"}, {"OrderDate", "", "Orders: date missing"},
    };
    // Each case starts from a fresh, valid header and a valid line. Only the one field it changes
    // can cause the refusal.
    for (const auto& c : cases) {
        Recordset header =
            orderHeader(delivery.newHeader(), kCustomer, QDate(2010, 6, 5), QDate(2010, 6, 12));
        assignText(header, QLatin1String(c.field), QLatin1String(c.text));
        Recordset rows = delivery.newLines();
        rows.addNew();
        rows.setValue(QStringLiteral("Date"), Variant(QDate(2010, 6, 5)));
        // Every line field is assigned as text, as a form would enter it.
        for (const auto& [field, text] : {std::pair{"Product_No", "A100"},
                                          {"Qty_Order", "1"},
                                          {"Doc_Type", "DO"},
                                          {"Sell_Price", "10"},
                                          {"vat_code", "1"},
                                          {"vat_rate", "0.07"}})
            assignText(rows, QLatin1String(field), QLatin1String(text));
        // Send_Order's result must carry the refusal text and the named reason, and nothing of the
        // order may remain.
        expectRefused(delivery.Send_Order(header, rows), c.reason);
    }
}
