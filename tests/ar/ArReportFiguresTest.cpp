// The receivables and payables reports over a book posted through the
// documents' data classes, run through their data sources as the windows
// run them, on 22 November 2010: the ageing by hand against the parties'
// accounts, the paid and unpaid lists, a statement in the customer's
// currency with its ageing in local currency, and the printed documents'
// totals (a credit note's with its VAT) against what their postings wrote.
#include "db/CompanyDatabase.h"
#include "reports/ShapedRows.h"
#include "reports/ar/DE_AR.h"
#include "reports/purchases/APReport.h"
#include "support/SettlementBook.h"

using namespace orv;
using namespace orv::reports;

namespace {

// Pinned as the database's today in SetUp; every age, bucket and days-overdue figure the tests
// expect is counted back from this date.
const QDate kToday(2010, 11, 22);

class ArReportFigures : public test::SettlementBook {
protected:
    void SetUp() override {
        SettlementBook::SetUp();
        // Set before the sales below are posted and before any report runs, so the ages the tests
        // expect are measured from kToday and not from the day the test runs.
        db::CompanyDatabase::setToday(kToday);
        // Acme: 107.00 billed on 20 June (155 days), 50.00 of it collected;
        // 107.00 on 30 September (53 days), 7.00 of it adjusted away.
        // Boston: USD 107.00 at 1.5 on 1 November (21 days).
        first = sellTo(kCustomer, 10, QStringLiteral("10"), QStringLiteral("1"), QDate(2010, 6, 20));
        // 5 units at 20 give 100.00 net and 107.00 with the 7.00 VAT, the same gross as the first
        // sale's 10 units at 10.
        second = sellTo(kCustomer, 5, QStringLiteral("20"), QStringLiteral("1"), QDate(2010, 9, 30));
        // At rate 1.5 the USD 107.00 is 160.50 in local currency: the ageing and the statement's
        // buckets show 160.5, while the unpaid list and the statement line keep 107 in USD.
        foreign = sellTo(kForeign, 10, QStringLiteral("10"), QStringLiteral("1.5"), QDate(2010, 11, 1));
        // A failed settlement stops the test and prints its reason, since every figure below
        // relies on the 50.00 collected leaving 57.00 open on the first invoice.
        ASSERT_NE(
            settle(collection, {{first, "50"}}, {.date = QDate(2010, 7, 1), .cheque = "CHQ-1"}).toLongLong(),
            0)
            << lastReason.toStdString();
        // An adjustment, not a collection: the paid list shows it with an empty cheque column and
        // the statement as an ADJ line of -7, leaving 100.00 open on the second invoice.
        ASSERT_NE(settle(arAdjust, {{second, "7"}}, {.date = QDate(2010, 10, 1)}).toLongLong(), 0)
            << lastReason.toStdString();
        // Harbour: 107.00 on 25 July (120 days); Ohio: USD 107.00 at 2 on 1 October (52 days).
        buyFrom(kSupplier, 7001, 4, QStringLiteral("25"), QStringLiteral("1"), QDate(2010, 7, 25));
        // With the line above: 4 at 25 at rate 1 is 107.00, 120 days old, and 2 at 50 at rate 2 is
        // 214.00 local, 52 days old; the expected supplier rows put the 120-day item in the last
        // bucket.
        buyFrom(kForeignSupplier, 7002, 2, QStringLiteral("50"), QStringLiteral("2"), QDate(2010, 10, 1));
    }
    // Closing the command's result set first makes every call query again, so figures posted
    // between two calls show up in the second.
    ShapedRows::Ptr run(ReportDataSource& source, const QString& command,
                        const std::vector<Variant>& inputs = {}) {
        source.resultSet(command).close();
        source.run(command, inputs);
        return source.resultSet(command).rows();
    }
    // Each row's columns as text, joined by "|".
    static QStringList table(const ShapedRows::Ptr& rows, const QStringList& columns) {
        QStringList out;
        for (int r = 0; r < rows->rowCount(); ++r) {
            QStringList cells;
            for (const QString& c : columns)
                cells << rows->value(r, c).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // What the accounts hold, debit positive.
    QString balance(const QString& accounts) {
        // Amounts are stored in ten-thousandths, hence the division before printing to two
        // decimals. The sum covers every posting to the listed accounts, e.g. 317.50 for the two
        // receivables accounts here.
        return scalar(
            QStringLiteral("SELECT printf('%.2f', SUM(Amount_NU) / 10000.0) FROM Ledger_T WHERE GL_ID IN (") +
            accounts + QLatin1Char(')'));
    }

    // The five ageing bucket columns, youngest first, in the order the expected rows list them.
    const QStringList kBuckets{"<30dys", "30dys-60dys", "60dys-90dys", "90dys-120dys", ">120dys"};
    qint64 first = 0, second = 0, foreign = 0;
    DE_AR ar;
    APReport ap;
};

} // namespace

TEST_F(ArReportFigures, AgeingPutsEachPartysOpenAmountsInTheBucketOfTheirAgeAndAddsUpToItsAccounts) {
    // The grand total holds one row whose children are the groups, and each group's children are
    // its customers.
    const ShapedRows::Ptr top = run(ar, DE_AR::GrandTotal1);
    ASSERT_EQ(top->rowCount(), 1);
    const ShapedRows::Ptr groups = top->children(0);
    ASSERT_EQ(groups->rowCount(), 2) << "no two customers share their five amounts";
    QStringList lines;
    double total = 0;
    for (int g = 0; g < groups->rowCount(); ++g) {
        lines << table(groups->children(g), QStringList{"customerid", "companyname"} + kBuckets);
        // The group's bucket values are added, not the customers', so the total holds only while
        // each group has one customer, as two groups for two customers shows.
        for (const QString& b : kBuckets)
            total += groups->value(g, b).toString().toDouble();
    }
    lines.sort();
    // Local customer: the second invoice's 100 at 53 days falls in 30-60 and the first's 57 at 155
    // days in >120. The foreign customer's 160.5 at 21 days falls in <30.
    EXPECT_EQ(lines, (QStringList{"1200|Acme Trading|0|100|0|0|57", "1210|Boston Imports|160.5|0|0|0|0"}));
    // 100 + 57 + 160.5 = 317.50 must equal the receivables accounts' debit balance.
    EXPECT_EQ(QString::number(total, 'f', 2), balance(QStringLiteral("1200, 1210")));

    // The payables ageing's top rows are the groups themselves, one level shallower than the
    // receivables grand total.
    const ShapedRows::Ptr owed = run(ap, APReport::cmAP_Ageing_Grouping);
    QStringList suppliers;
    total = 0;
    for (int g = 0; g < owed->rowCount(); ++g) {
        suppliers << table(owed->children(g), QStringList{"customerid", "companyname"} + kBuckets);
        // Subtracted because supplier balances are credits, negative in balance(), while the
        // report shows them positive: -(107 + 214) = -321.00.
        for (const QString& b : kBuckets)
            total -= owed->value(g, b).toString().toDouble();
    }
    suppliers.sort();
    EXPECT_EQ(suppliers, (QStringList{"2010|Harbour Supplies|0|0|0|0|107", "2020|Ohio Tools|0|214|0|0|0"}));
    EXPECT_EQ(QString::number(total, 'f', 2), balance(QStringLiteral("2010, 2020")));
}

TEST_F(ArReportFigures, PaidListsCollectionsAndAdjustmentsAndUnpaidListsTheOpenItems) {
    // Both settlements of the local customer come in date order, the collection with its cheque
    // and the adjustment without one; the foreign invoice has none, so it has no row.
    EXPECT_EQ(table(run(ar, DE_AR::cmPaid), {"Pymnt Date", "CustomerID", "Customer Name", "Inv No",
                                             "Chq_No_VC", "Credit Term", "Cur_Type", "Paid Amount"}),
              (QStringList{QStringLiteral("2010-07-01|1200|Acme Trading|%1|CHQ-1|30|SGD|50").arg(first),
                           QStringLiteral("2010-10-01|1200|Acme Trading|%1||30|SGD|7").arg(second)}));
    // Each open invoice shows its amount in the invoice's own currency: the foreign one shows 107
    // USD, not the 160.5 of the ageing.
    EXPECT_EQ(table(run(ar, DE_AR::cmUnpaid),
                    {"CustomerID", "CompanyName", "inv_no", "Credit_Term", "Cur_Type", "Unpaid Amount"}),
              (QStringList{QStringLiteral("1200|Acme Trading|%1|30|SGD|57").arg(first),
                           QStringLiteral("1200|Acme Trading|%1|30|SGD|100").arg(second),
                           QStringLiteral("1210|Boston Imports|%1|60|USD|107").arg(foreign)}));
}

TEST_F(ArReportFigures, StatementListsThePostingsOfOpenItemsInTheCustomersCurrencyAndItsAgeingInLocal) {
    // The customer code goes in as a 32-bit integer variant; the result has one row of the
    // customer's particulars, whose children are the statement lines.
    ShapedRows::Ptr soa = run(ar, DE_AR::cmSOA_Grouping, {Variant(std::int32_t(kForeign))});
    ASSERT_EQ(soa->rowCount(), 1) << "every line carries the same particulars";
    EXPECT_EQ(table(soa, QStringList{"companyname", "customerid", "cur_type", "fax"} + kBuckets),
              QStringList{"Boston Imports|1210|USD||160.5|0|0|0|0"});
    // Due 60 days after 1 November, on 31 December, and not yet due on kToday, so 0 days overdue.
    EXPECT_EQ(table(soa->children(0),
                    {"date_dt", "doc_type", "reference", "descrip_vc", "Due_date", "Days Overdue", "amt"}),
              QStringList{QStringLiteral("2010-11-01|INV|%1|billed A100|2010-12-31|0|107").arg(foreign)});

    soa = run(ar, DE_AR::cmSOA_Grouping, {Variant(std::int32_t(kCustomer))});
    ASSERT_EQ(soa->rowCount(), 1);
    EXPECT_EQ(table(soa, kBuckets), QStringList{"0|100|0|0|57"});
    // Each due date is 30 days after its invoice. A receipt or adjustment line carries its
    // invoice's due date and days overdue, e.g. 20 July to 22 November is 125 days.
    EXPECT_EQ(
        table(soa->children(0), {"date_dt", "doc_type", "reference", "Due_date", "Days Overdue", "amt"}),
        (QStringList{QStringLiteral("2010-06-20|INV|%1|2010-07-20|125|107").arg(first),
                     QStringLiteral("2010-07-01|RC|%1|2010-07-20|125|-50").arg(first),
                     QStringLiteral("2010-09-30|INV|%1|2010-10-30|23|107").arg(second),
                     QStringLiteral("2010-10-01|ADJ|%1|2010-10-30|23|-7").arg(second)}));

    EXPECT_EQ(run(ar, DE_AR::cmSOA_Grouping, {Variant(std::int32_t(9999))})->rowCount(), 0)
        << "no such customer: an empty statement";

    // One collection over both invoices: each invoice's line carries the description of its own line.
    ASSERT_NE(
        settle(collection, {{first, "5"}, {second, "6"}}, {.date = QDate(2010, 11, 2), .cheque = "CHQ-2"})
            .toLongLong(),
        0)
        << lastReason.toStdString();
    // Read after the second collection, so the statement holds its two lines, -5 and -6, each
    // against its own invoice.
    const QStringList lines =
        table(run(ar, DE_AR::cmSOA_Grouping, {Variant(std::int32_t(kCustomer))})->children(0),
              {"date_dt", "reference", "descrip_vc", "amt"});
    EXPECT_TRUE(lines.contains(QStringLiteral("2010-11-02|%1|settled %1|-5").arg(first)))
        << lines.join(' ').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("2010-11-02|%1|settled %1|-6").arg(second)))
        << lines.join(' ').toStdString();
}

TEST_F(ArReportFigures, PrintedDocumentsCarryTheTotalsTheirPostingsWrote) {
    // The invoice is found by its number; the date is not read.
    ShapedRows::Ptr inv =
        run(ar, DE_AR::cmInvoice_Grouping, {Variant(std::int32_t(second)), Variant(QDate(2010, 11, 22))});
    ASSERT_EQ(inv->rowCount(), 1);
    // The printed net, VAT and total, 100, 7 and 107, are the amounts the posting check below
    // reads from the ledger.
    EXPECT_EQ(
        table(inv, {"CompanyName", "Address", "inv_no", "credit_term", "Date", "Cur_Type", "Amt", "SumVAT",
                    "SumTotal"}),
        QStringList{QStringLiteral("Acme Trading|1 Main St|%1|30|2010-09-30|SGD|100|7|107").arg(second)});
    EXPECT_EQ(table(inv->children(0),
                    {"pdt_id_vc", "descrip_vc", "qty_to_bill", "unit_price", "Amount", "VAT", "Total"}),
              QStringList{"A100|billed A100|5|20|100|7|107"});
    // Reads the invoice posting's legs sorted by name: ITEM debits the gross 107.00, while SALES
    // and VAT credit 100.00 and 7.00.
    const QString posted =
        QStringLiteral("SELECT group_concat(Leg || ' ' || printf('%.2f', Amount_NU / 10000.0), "
                       "', ') FROM (SELECT * FROM Ledger_T WHERE Post_Seq = 'ORD' AND Post_No = %1 "
                       "AND Leg IN ('ITEM', 'SALES', 'VAT') ORDER BY Leg)")
            .arg(second);
    EXPECT_EQ(scalar(posted), QStringLiteral("ITEM 107.00, SALES -100.00, VAT -7.00"));

    // The delivery order that the second invoice billed, typed with blanks around it.
    const qint64 shipped = second - 1;
    // The number is passed as text with blanks around it and the order is still found, so the
    // lookup trims its input.
    ShapedRows::Ptr order = run(ar, DE_AR::cmDO_Grouping, {Variant(QStringLiteral(" %1 ").arg(shipped))});
    ASSERT_EQ(order->rowCount(), 1);
    // Total here is the 5 units shipped, not an amount.
    EXPECT_EQ(table(order, {"ShipName", "shipcountry", "do_no", "orderdate", "cur_type", "Total"}),
              QStringList{QStringLiteral("Acme Trading|Singapore|%1|2010-06-05|SGD|5").arg(shipped)});
    EXPECT_EQ(table(order->children(0), {"pdt_id_vc", "qty_nu"}), QStringList{"A100|5"});
    // A credit note of one unit of the second invoice: its amount carries the VAT given back.
    const QString credited = creditNote({{"A100", second, shipped, 1, QDate(2010, 10, 5)}});
    ASSERT_NE(credited.toLongLong(), 0) << lastReason.toStdString();
    ShapedRows::Ptr note = run(ar, DE_AR::cmCN_Grouping, {Variant(std::int32_t(credited.toInt()))});
    ASSERT_EQ(note->rowCount(), 1);
    EXPECT_EQ(
        table(note, {"companyname", "address", "cur_type", "cn_no", "Total"}),
        QStringList{QStringLiteral("Acme Trading|%1|SGD|%2|21.4")
                        .arg(scalar("SELECT Address FROM Customers WHERE CustomerID = 1200"), credited)});
    EXPECT_EQ(table(note->children(0), {"pdt_id_vc", "inv_no", "qty_cn", "unit_price", "amt"}),
              QStringList{QStringLiteral("A100|%1|1|20|21.4").arg(second)});
    // The note's posting is filed under Post_Seq 'DOC', and its ITEM leg credits the gross 21.40.
    EXPECT_EQ(scalar(QStringLiteral("SELECT printf('%.2f', Amount_NU / 10000.0) FROM Ledger_T WHERE Post_Seq "
                                    "= 'DOC' AND Post_No = ") +
                     credited + QStringLiteral(" AND Leg = 'ITEM'")),
              QStringLiteral("-21.40"));
    // The statement's credit note line carries the invoice number as its reference, not the note's
    // own number.
    EXPECT_TRUE(table(run(ar, DE_AR::cmSOA_Grouping, {Variant(std::int32_t(kCustomer))})->children(0),
                      {"date_dt", "doc_type", "reference", "amt"})
                    .contains(QStringLiteral("2010-10-05|CN|%1|-21.4").arg(second)))
        << "the statement lists the credit note";
    // A number with a trailing letter, the invoice's own number and an empty text each find no
    // delivery order.
    for (const QString& other : {QStringLiteral("%1x").arg(shipped), QString::number(second), QString()})
        EXPECT_EQ(run(ar, DE_AR::cmDO_Grouping, {Variant(other)})->rowCount(), 0) << other.toStdString();
}
