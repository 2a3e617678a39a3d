// Sales credit notes as the database posts them, written through the credit
// note's own data class: each line takes its share of what the invoice line
// billed back out of sales and VAT, credits the customer's open item at its
// carrying amount, and a refused credit note leaves nothing.
#include "db/RefusalReasons.h"
#include "support/Refusal.h"
#include "support/SettlementBook.h"

using namespace orv;

namespace {

class SalesCreditNoteTest : public test::SalesBook {
protected:
    void SetUp() override {
        SalesBook::SetUp();
        ASSERT_EQ(receive({{"A100", 12, "10.5"}, {"B200", 5, "3"}}), QStringLiteral("1"));
        setItemVatCode(QStringLiteral("B200"), 2);
        // Order 1 delivers eight anchor bolts at 10, VAT 7 %; invoice 2 bills five of them: 53.50.
        ASSERT_EQ(deliver({{"A100", 8}}), QStringLiteral("1"));
        ASSERT_EQ(invoice({{"A100", 1, 5}}), QStringLiteral("2"));
    }
    void expectRefused(const QString& result, const char* reason,
                       std::source_location at = std::source_location::current()) {
        test::expectRefused(credit, result, clsSale_CN::kFailureText, QLatin1String(reason), at);
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT count(*) FROM Document_T WHERE Doc_Kind NOT IN ('GRN', 'ARA')")),
            QStringLiteral("0"))
            << "nothing of a refused credit note stays";
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Sales_T WHERE doc_type = 'CN'")),
                  QStringLiteral("0"));
    }
    QString rows(const QString& query) {
        return scalar(QStringLiteral("SELECT group_concat(x, ' ') FROM (") + query + ")");
    }
    QString pickList(const QString& customer) {
        Recordset list = credit.Get_Customer_Order(customer);
        QStringList out;
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            QStringList row;
            for (int c = 0; c < 10; ++c)
                row << list.value(c).toString();
            out << row.join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char(' '));
    }
};

} // namespace

TEST_F(SalesCreditNoteTest, APartThenTheRestOfAnInvoiceLineIsCreditedBackToNothing) {
    EXPECT_EQ(pickList(QStringLiteral("Acme Trading")), QStringLiteral("A100|5|0|10|2|1|SGD|1|1|0.07"));
    ASSERT_EQ(creditNote({{"A100", 2, 1, 2}}), QStringLiteral("2")) << "numbered by the document";

    // Two of five: 20.00 and VAT 1.40 back.
    EXPECT_EQ(balance(kCustomer), QStringLiteral("32.10"));
    EXPECT_EQ(balance(kSales), QStringLiteral("-30.00"));
    EXPECT_EQ(balance(kVat), QStringLiteral("-2.10"));
    EXPECT_EQ(balance(kCostOfSales), QStringLiteral("52.50")) << "no cost comes back";
    EXPECT_EQ(rows("SELECT qty_to_bill || '/' || vat_rate || '/' || sm_posting_id || '/' || inv_no || '/' || "
                   "date_dt AS x FROM Sales_T WHERE doc_type = 'CN'"),
              QStringLiteral("-2/7.0/2/2/2010-06-25"));
    EXPECT_EQ(rows("SELECT vat_type || '/' || vat_ref || '/' || tran_date || '/' || (Amount / 10000.0) AS x "
                   "FROM VAT_Control ORDER BY VatID"),
              QStringLiteral("S/2/2010-06-20/-3.5 S/2/2010-06-25/1.4"))
        << "the record gives the VAT back with the sign of its leg";
    EXPECT_EQ(scalar(QStringLiteral("SELECT Doc_Kind FROM Document_T WHERE DocID = 2")),
              QStringLiteral("SCN"));
    EXPECT_EQ(pickList(QStringLiteral("Acme Trading")), QStringLiteral("A100|5|2|10|2|1|SGD|1|1|0.07"));

    // The last three take exactly what is left: nothing stays on the line or the item.
    ASSERT_EQ(creditNote({{"A100", 2, 1, 3}}), QStringLiteral("3"));
    EXPECT_EQ(balance(kCustomer), QStringLiteral("0.00"));
    EXPECT_EQ(balance(kSales), QStringLiteral("0.00"));
    EXPECT_EQ(rows("SELECT Rem_Qty || '/' || Rem_N || '/' || Rem_V || '/' || Rem_NL || '/' || Rem_VL AS x "
                   "FROM Sales_T WHERE doc_type = 'DO'"),
              QStringLiteral("0/0/0/0/0"));
    EXPECT_EQ(rows("SELECT Open || '/' || Open_Local AS x FROM v_AR_Item"), QStringLiteral("0/0"));
    EXPECT_EQ(pickList(QStringLiteral("Acme Trading")), QString());
}

TEST_F(SalesCreditNoteTest, AForeignItemIsCreditedAtItsCarryingAmountTheDifferenceRealised) {
    // Invoice 4 at 1.5: three bolts at 0.03 with 7 % (0.10, local 0.16) and two zero-rated
    // brackets at 0.05 (0.10, local 0.15): 0.20 dollars carried at 0.31.
    ASSERT_EQ(deliver({{"A100", 3, "0.03"}, {"B200", 2, "0.05", QDate(2010, 6, 5), "2", "0"}},
                      QStringLiteral("B-1"), kForeign),
              QStringLiteral("3"));
    ASSERT_EQ(
        invoice({{"A100", 3, 3, "0.03", "1", "0.07", "B-1"}, {"B200", 3, 2, "0.05", "2", "0", "B-1"}},
                {.customer = kForeign, .currency = QStringLiteral("USD"), .rate = QStringLiteral("1.5")}),
        QStringLiteral("4"));
    // The brackets carry half of 0.31, 0.16, against 0.15 of sales: 0.01 lost.
    ASSERT_EQ(creditNote({{"B200", 4, 3, 2}}, kForeign, QStringLiteral("Boston Imports")),
              QStringLiteral("2"));
    EXPECT_EQ(balance(kForeign), QStringLiteral("0.15"));
    EXPECT_EQ(balance(kRL), QStringLiteral("0.01"));
    // The bolts take the rest of the item: their 0.16 against 0.15 carried, 0.01 gained.
    ASSERT_EQ(creditNote({{"A100", 4, 3, 3}}, kForeign, QStringLiteral("Boston Imports")),
              QStringLiteral("3"));
    EXPECT_EQ(balance(kForeign), QStringLiteral("0.00"));
    EXPECT_EQ(balance(kRG), QStringLiteral("-0.01"));
    EXPECT_EQ(rows("SELECT Open || '/' || Open_Local AS x FROM v_AR_Item WHERE customerid = 1210"),
              QStringLiteral("0/0"));
}

TEST_F(SalesCreditNoteTest, ALineThatCreditsWhatWasNotBilledIsRefused) {
    ASSERT_EQ(deliver({{"A100", 1}}, QStringLiteral("B-1"), kForeign), QStringLiteral("3"));
    ASSERT_EQ(
        invoice({{"A100", 3, 1, "10", "1", "0.07", "B-1"}},
                {.customer = kForeign, .currency = QStringLiteral("USD"), .rate = QStringLiteral("1.5")}),
        QStringLiteral("4"));
    const struct {
        std::vector<Credited> lines;
        const char* reason;
    } cases[] = {
        {{{"A100", 2, 1, 6}}, "Sales_T: credit exceeds what the invoice line has left"},
        {{{"A100", 2, 1, 0}}, "Sales_T: credit of no quantity"},
        {{{"A100", 2, 1, std::nullopt}}, "NOT NULL constraint failed: Sales_T.qty_to_bill"},
        {{{"A100", 4, 3, 1}}, "Sales_T: no such invoice line of the party"}, // the foreign customer's
        {{{"A100", 2, 1, 1, QDate(2010, 6, 25), QStringLiteral("9")}},
         "Sales_T: price or VAT code differs from the invoice line's"},
        {{{"A100", 2, 1, 1, QDate(2010, 6, 25), {}, QStringLiteral("2")}},
         "Sales_T: price or VAT code differs from the invoice line's"},
        // The legs credit at the invoice line's rates: the line may keep no other.
        {{{"A100", 2, 1, 1, QDate(2010, 6, 25), {}, {}, QStringLiteral("0.25")}},
         "Sales_T: VAT rate differs from the invoice line's"},
        {{{"A100", 2, 1, 1, QDate(2010, 6, 25), {}, {}, {}, QStringLiteral("9.99")}},
         "Sales_T: currency rate differs from the invoice line's"},
        // Credited twice in one note: the second line finds too little left.
        {{{"A100", 2, 1, 3}, {"A100", 2, 1, 3}}, "Sales_T: credit exceeds what the invoice line has left"},
    };
    for (const auto& c : cases)
        expectRefused(creditNote(c.lines), c.reason);
    expectRefused(creditNote({{"A100", 2, 1, 1, QDate(2010, 6, 25), {}, {}, QStringLiteral("0.25")}}),
                  "Sales_T: VAT rate differs from the invoice line's");
    EXPECT_EQ(
        db::RefusalReasons::explain(credit.lastFailureReason()).sentence,
        QStringLiteral("Line 1 (item A100 of invoice 2) carries VAT rate 25; the invoice billed it at 7."));

    expectRefused(creditNote({{"A100", 2, 1, 1}, {"A100", 2, 1, 1, QDate(2010, 6, 19)}}),
                  "Sales_T: credit note dated before its invoice");
    EXPECT_EQ(db::RefusalReasons::explain(credit.lastFailureReason()).sentence,
              QStringLiteral("Line 2: invoice 2 was issued on 20/06/2010, after this line's date."));
    EXPECT_EQ(creditNote({{"A100", 2, 1, 1, QDate(2010, 6, 20)}}), QStringLiteral("2"))
        << "credited on the day the invoice was issued";
}

TEST_F(SalesCreditNoteTest, ACreditAboveWhatTheInvoiceStillOwesIsRefused) {
    // 33.50 of the 53.50 is adjusted off: 20.00 is still owed, less than two bolts' 21.40.
    clsARAdjust paidOff;
    ASSERT_EQ(test::writeSettlement(paidOff, employee, {{2, QStringLiteral("33.50")}}, {}, &lastReason),
              QStringLiteral("2"))
        << lastReason.toStdString();
    expectRefused(creditNote({{"A100", 2, 1, 1}, {"A100", 2, 1, 1}}),
                  "Sales_T: credit exceeds the invoice's open amount");
    EXPECT_EQ(db::RefusalReasons::explain(credit.lastFailureReason()).line, 2);
}
