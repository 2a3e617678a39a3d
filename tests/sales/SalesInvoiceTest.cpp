// Sales invoices as the database posts them, written through the invoice's
// own data class: the customer's open item, sales and VAT at the invoice's
// rate, the delivery's cost relieved into cost of sales, one VAT record per
// line, and a refused invoice leaves nothing.
#include "db/RefusalReasons.h"
#include "support/Refusal.h"
#include "support/SalesBook.h"
#include "support/VatStaging.h"
#include "vat/clsVATSetup.h"

using namespace orv;

namespace {

// Every test starts from one receipt and delivery order 1 to the local customer, so refusals can
// be checked against a known open delivered quantity and invoices are numbered from 2.
class SalesInvoiceTest : public test::SalesBook {
protected:
    void SetUp() override {
        SalesBook::SetUp();
        // This receipt sets the cost that delivery carries into the shipped account: 8 bolts x
        // 10.5 = 84.00 plus 2 brackets x 3 = 6.00, 90.00 in all.
        ASSERT_EQ(receive({{"A100", 10, "10.5"}, {"B200", 5, "3"}}), QStringLiteral("1"));
        // Done before the delivery below, which gives the brackets VAT code 2 at rate 0.
        setItemVatCode(QStringLiteral("B200"), 2);
        // Order 1: eight anchor bolts at 10, VAT 7 %, and two zero-rated brackets at 0.50.
        ASSERT_EQ(deliver({{"A100", 8}, {"B200", 2, "0.5", QDate(2010, 6, 5), "2", "0"}}),
                  QStringLiteral("1"));
    }
    // Besides the refusal text, this checks that nothing partial stays: no Sales_T row, no order
    // other than deliveries, and the delivered quantity still open.
    void expectRefused(const QString& result, const char* reason,
                       std::source_location at = std::source_location::current()) {
        test::expectRefused(sale, result, clsSale_Entry::kFailureText, QLatin1String(reason), at);
        EXPECT_EQ(count(QStringLiteral("Sales_T")), 0) << "nothing of a refused invoice stays";
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Orders WHERE Order_Kind IS NOT 'DO'")),
                  QStringLiteral("0"));
        // The open delivered quantity must equal openDelivered: 8 bolts + 2 brackets = 10, or 11
        // once a test adds a one-bolt delivery.
        EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(Open_Qty) FROM Temp_Stock_T WHERE doc_type = 'DO'")),
                  QString::number(openDelivered));
    }
    // Tests that deliver again must raise this before calling expectRefused, or its open-quantity
    // check fails.
    int openDelivered = 10;
    // The first eight columns of each pick-list row are joined with '|', and rows are joined with
    // spaces. A fully billed list gives an empty string. The third column shows what is already
    // billed: 4 of 8 after the first invoice.
    QString pickList(const QString& customer) {
        Recordset list = sale.Get_Customer_Order(customer);
        QStringList rows;
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            QStringList row;
            for (int c = 0; c < 8; ++c)
                row << list.value(c).toString();
            rows << row.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char(' '));
    }
    // The string "null" stands for a customer with no outstanding amount yet, as the first check
    // of the first test relies on.
    QString owed(const QString& customer) {
        Recordset r = sale.Get_Balance(customer);
        r.moveFirst();
        return r.value(QStringLiteral("outstanding_amt")).isNull() ? QStringLiteral("null")
                                                                   : r.value(0).toString();
    }
};

} // namespace

TEST_F(SalesInvoiceTest, AnInvoiceBillsDeliveredLinesIntoTheCustomersOpenItem) {
    EXPECT_EQ(owed(QStringLiteral("Acme Trading")), QStringLiteral("null"));
    // The delivery already took number 1, so the invoice gets 2.
    ASSERT_EQ(invoice({{"A100", 1, 4}}), QStringLiteral("2")) << "one numbering for orders and invoices";

    // 4 x 10 = 40.00 and 7 % VAT 2.80; cost relieved: half of 84.00.
    EXPECT_EQ(balance(kCustomer), QStringLiteral("42.80"));
    EXPECT_EQ(balance(kSales), QStringLiteral("-40.00"));
    EXPECT_EQ(balance(kVat), QStringLiteral("-2.80"));
    // Four of the eight bolts relieve half of their 84.00 cost, and the shipped account keeps
    // 90.00 - 42.00 = 48.00.
    EXPECT_EQ(balance(kCostOfSales), QStringLiteral("42.00"));
    EXPECT_EQ(balance(kShipped), QStringLiteral("48.00"));
    // Every ledger row of invoice 2 must carry one date, the order date.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(DISTINCT date_dt) FROM Ledger_T WHERE Post_Seq = 'ORD' "
                              "AND Post_No = 2")),
        QStringLiteral("2010-06-20"))
        << "the invoice posts at its order date";
    // The rate is passed as 0.07 but stored as the percentage 7.0. Remaining net plus VAT is kept
    // in ten-thousandths: 428000 / 10000 = 42.8.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT group_concat(date_dt || '/' || vat_rate || '/' || Credit_Limit || '/' || "
                  "Rem_Qty || '/' || ((Rem_N + Rem_V) / 10000.0)) FROM Sales_T")),
              QStringLiteral("2010-06-27/7.0/5000/4/42.8"))
        << "the line carries the required date and the rate per cent";
    // The VAT record is negative, the sign of the VAT credit leg.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(vat_type || '/' || vat_ref || '/' || tran_date || '/' || "
                              "(Amount / 10000.0)) FROM VAT_Control")),
        QStringLiteral("S/2/2010-06-20/-2.8"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Order_Kind FROM Orders WHERE OrderID = 2")),
              QStringLiteral("INV"));
    EXPECT_EQ(owed(QStringLiteral("Acme Trading")), QStringLiteral("42.8"));
    // The bolts' line shows 4 of 8 billed, and the brackets' line shows 0 of 2 billed.
    EXPECT_EQ(pickList(QStringLiteral("Acme Trading")),
              QStringLiteral("A100|8|4|1|PO-7|10|1|0.07 B200|2|0|1|PO-7|0.5|2|0"));

    // The rest, and the zero-rated brackets: the shipped account is back at nothing.
    ASSERT_EQ(invoice({{"A100", 1, 4}, {"B200", 1, 2, "0.5", "2", "0"}}), QStringLiteral("3"));
    // Invoice 3 bills the last 4 bolts and both brackets, so cost of sales reaches 84.00 + 6.00 =
    // 90.00.
    EXPECT_EQ(balance(kShipped), QStringLiteral("0.00"));
    EXPECT_EQ(balance(kCostOfSales), QStringLiteral("90.00"));
    // One record comes from invoice 2 and two from invoice 3, the zero-rated brackets' line
    // included.
    EXPECT_EQ(count(QStringLiteral("VAT_Control")), 3) << "a zero-rated line has its record too";
    EXPECT_EQ(pickList(QStringLiteral("Acme Trading")), QString());
    // 42.80 + 42.80 for the bolts + 2 x 0.50 for the brackets = 86.60.
    EXPECT_EQ(owed(QStringLiteral("Acme Trading")), QStringLiteral("86.6"));
}

TEST_F(SalesInvoiceTest, AForeignCustomerIsBilledInItsCurrencyAndPostedAtTheRate) {
    ASSERT_EQ(deliver({{"A100", 2, "10"}}, QStringLiteral("B-1"), kForeign), QStringLiteral("2"));
    EXPECT_EQ(pickList(QStringLiteral("Boston Imports")), QStringLiteral("A100|2|0|2|B-1|10|1|0.07"));
    ASSERT_EQ(
        invoice({{"A100", 2, 2, "10", "1", "0.07", "B-1"}},
                {.customer = kForeign, .currency = QStringLiteral("USD"), .rate = QStringLiteral("1.5")}),
        QStringLiteral("3"));
    // 2 x 10 = 20 USD plus 7 % = 21.40 USD. At 1.5 that posts 32.10: sales 30.00 and VAT 2.10.
    EXPECT_EQ(balance(kForeign), QStringLiteral("32.10"));
    EXPECT_EQ(balance(kSales), QStringLiteral("-30.00"));
    EXPECT_EQ(balance(kVat), QStringLiteral("-2.10"));
    EXPECT_EQ(owed(QStringLiteral("Boston Imports")), QStringLiteral("21.4")) << "owed in dollars";
}

TEST_F(SalesInvoiceTest, ALineThatBillsWhatWasNotDeliveredIsRefused) {
    ASSERT_EQ(deliver({{"A100", 1}}, QStringLiteral("B-1"), kForeign), QStringLiteral("2"));
    // The one-bolt delivery to the foreign customer adds to the open delivered quantity.
    openDelivered = 11;
    // Each case is one line billed alone to the local customer. Delivery 2 belongs to the foreign
    // customer, so for this customer it counts as no such line, and 9 exceeds the 8 bolts
    // delivered.
    const struct {
        Billed line;
        const char* reason;
    } cases[] = {
        {{"A100", 1, 9}, "Sales_T: billed quantity exceeds delivered quantity"},
        {{"A100", 1, 0}, "Sales_T: quantity not above 0"},
        {{"A100", 1, 1, "-1"}, "Sales_T: unit price negative"},
        {{"A100", 2, 1}, "Sales_T: no such delivery line of the customer"}, // the foreign customer's
        {{"A100", 7, 1}, "Sales_T: no such delivery line of the customer"},
        {{"P300", 1, 1}, "Sales_T: no such delivery line of the customer"},
        {{"A100", 1, 1, "10", "2", "0.07"}, "Sales_T: VAT code or rate differs from the delivery line's"},
        {{"A100", 1, 1, "10", "1", "0.05"}, "Sales_T: VAT code or rate differs from the delivery line's"},
    };
    // In the invoice after the loop, 5 and then 4 of the same 8 bolts exceed what was delivered.
    // The refusal also drops the brackets' line that came between them.
    for (const auto& c : cases)
        expectRefused(invoice({c.line}), c.reason);
    // Billed twice in one invoice: the second line finds nothing left.
    expectRefused(
        invoice({{"A100", 1, 5}, {"B200", 1, 1, "0.5", "2", "0"}, {"A100", 1, 4, "10", "1", "0.07", "PO-8"}}),
        "Sales_T: billed quantity exceeds delivered quantity");
}

TEST_F(SalesInvoiceTest, AnInvoiceIsRefusedForACurrencyOrRateItsCustomerCannotHave) {
    // Each note changes one field from the local customer's defaults: a foreign currency, a zero
    // or empty rate, or a rate other than 1.
    const struct {
        test::SaleNote note;
        const char* reason;
    } cases[] = {
        {{.currency = QStringLiteral("USD")}, "Sales_T: currency differs from the customer's"},
        {{.rate = QStringLiteral("0")}, "Sales_T: rate missing or not above 0"},
        {{.rate = QString()}, "Sales_T: rate missing or not above 0"},
        {{.rate = QStringLiteral("1.5")}, "Sales_T: a local customer's rate must be 1"},
    };
    for (const auto& c : cases)
        expectRefused(invoice({{"A100", 1, 1}}, c.note), c.reason);
    // A rate whose amounts the books cannot hold says so.
    ASSERT_EQ(deliver({{"A100", 1}}, QStringLiteral("B-1"), kForeign), QStringLiteral("2"));
    // The foreign delivery raises the open delivered quantity to 11.
    openDelivered = 11;
    // This rate makes the posted amounts too large for the books, and the refusal says so.
    expectRefused(invoice({{"A100", 2, 1}}, {.customer = kForeign,
                                             .currency = QStringLiteral("USD"),
                                             .rate = QStringLiteral("99999999999")}),
                  "rate out of range");
    EXPECT_TRUE(
        db::RefusalReasons::explain(sale.lastFailureReason()).sentence.contains(QLatin1String("range")));
}

TEST_F(SalesInvoiceTest, AVatCodeWithRecordsKeepsItsControlAccount) {
    // The invoice gives VAT code 1 a VAT record, so the code now has transaction history.
    ASSERT_EQ(invoice({{"A100", 1, 1}}), QStringLiteral("2"));
    clsVATSetup setup;
    test::expectRefused(
        setup,
        setup.Update_Order(
            test::vatStaging(test::vatCode(1, QStringLiteral("Standard Rated"), QStringLiteral("7"), 2000))),
        clsVATSetup::kFailed.update,
        QStringLiteral("Temp_VAT: VAT code or control account of a code with transaction history"));
    // The refused update leaves the control account at 2200 rather than 2000.
    EXPECT_EQ(scalar(QStringLiteral("SELECT VAT_Control FROM VAT_T WHERE VAT_Code = 1")),
              QStringLiteral("2200"));
}

TEST_F(SalesInvoiceTest, AnInvoiceDatedBeforeTheDeliveryItBillsIsRefused) {
    // The second delivery leaves on 12/06/2010, later than the first.
    ASSERT_EQ(deliver({{"A100", 1, "10", QDate(2010, 6, 12)}}, QStringLiteral("PO-8")), QStringLiteral("2"));
    openDelivered = 11;
    expectRefused(invoice({{"A100", 1, 1}, {"A100", 2, 1, "10", "1", "0.07", "PO-8"}},
                          {.orderDate = QDate(2010, 6, 11)}),
                  "Sales_T: invoice dated before its delivery");
    EXPECT_EQ(db::RefusalReasons::explain(sale.lastFailureReason()).sentence,
              QStringLiteral("Line 2: delivery order 2 left on 12/06/2010, after this invoice's date."));
    // No cost is relieved: 90.00 + 10.50 from the second delivery = 100.50.
    EXPECT_EQ(balance(kShipped), QStringLiteral("100.50")) << "both deliveries wait to be billed";
    // An invoice dated the day the goods left is accepted and numbered 3.
    EXPECT_EQ(invoice({{"A100", 1, 1}, {"A100", 2, 1, "10", "1", "0.07", "PO-8"}},
                      {.orderDate = QDate(2010, 6, 12)}),
              QStringLiteral("3"))
        << "billed on the day the goods left";
}
