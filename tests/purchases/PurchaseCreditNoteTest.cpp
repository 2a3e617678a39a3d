// Purchase credit notes as the database posts them, written through the
// credit note's own data class: each line takes its share of what the invoice
// line billed off the supplier's open item, back out of VAT and cost of sales,
// under the supplier's own credit note number; a refused one leaves nothing.
#include "db/RefusalReasons.h"
#include "support/Refusal.h"
#include "support/SettlementBook.h"

using namespace orv;

namespace {

class PurchaseCreditNoteTest : public test::PurchaseBook {
protected:
    void SetUp() override {
        PurchaseBook::SetUp();
        // Note 1 receives ten of A100 at 10.50; invoice 5001 (posting 2) bills all ten: 112.35.
        ASSERT_EQ(receive({{"A100", 10, "10.5"}}), QStringLiteral("1"));
        ASSERT_EQ(bill({{"A100", 1, 10}}), QStringLiteral("2"));
    }
    void expectRefused(const QString& result, const char* reason,
                       std::source_location at = std::source_location::current()) {
        test::expectRefused(creditNote, result, clsPurCN::kFailureText, QLatin1String(reason), at);
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Document_T "
                                        "WHERE Doc_Kind NOT IN ('GRN', 'PI', 'PCN', 'APA')")),
                  QStringLiteral("0"))
            << "nothing of a refused credit note stays";
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Purchases_T WHERE doc_type = 'CN'")),
                  QString::number(creditLines));
    }
    QString rows(const QString& query) {
        return scalar(QStringLiteral("SELECT group_concat(x, ' ') FROM (") + query + ")");
    }
    int creditLines = 0;
};

} // namespace

TEST_F(PurchaseCreditNoteTest, ACreditNoteTakesItsShareOfTheBilledLineUnderTheSuppliersNumber) {
    Recordset offered = creditNote.Get_Customer_Order(QStringLiteral("Harbour Supplies"));
    ASSERT_EQ(offered.recordCount(), 1);
    offered.moveFirst();
    QStringList cells;
    for (int c = 0; c < 10; ++c)
        cells << offered.value(c).toString();
    EXPECT_EQ(cells.join(QLatin1Char('|')), QStringLiteral("A100|10|0|10.5|5001|1|SGD|1|1|0.07"));

    // Four of ten: 42.00 and VAT 2.94 back off the supplier.
    ASSERT_EQ(credit({{"A100", 5001, 1, 4}}), QStringLiteral("3"));
    EXPECT_EQ(balance(kSupplier), QStringLiteral("-67.41"));
    EXPECT_EQ(balance(2200), QStringLiteral("4.41"));
    EXPECT_EQ(balance(5000), QStringLiteral("-42.00")) << "the nett goes back to cost of sales";
    EXPECT_EQ(balance(2100), QStringLiteral("0.00")) << "received-not-billed is not touched";
    EXPECT_EQ(rows("SELECT qty_to_bill || '/' || cn_no || '/' || sm_posting_id || '/' || vat_rate || '/' || "
                   "date_dt AS x FROM Purchases_T WHERE doc_type = 'CN'"),
              QStringLiteral("-4/7001/3/7.0/2010-06-25"));
    EXPECT_EQ(rows("SELECT vat_type || '/' || vat_ref || '/' || (Amount / 10000.0) AS x FROM VAT_Control "
                   "ORDER BY VatID"),
              QStringLiteral("P/5001/7.35 P/5001/-2.94"));
    EXPECT_EQ(rows("SELECT Doc_Kind || '/' || inv_no AS x FROM Document_T WHERE DocID = 3"),
              QStringLiteral("PCN/7001"));

    // The supplier's number again is refused; another supplier may use it.
    creditLines = 1;
    expectRefused(credit({{"A100", 5001, 1, 1}}), "Purchases_T: credit note number already used");
    EXPECT_EQ(
        db::RefusalReasons::explain(creditNote.lastFailureReason()).sentence,
        QStringLiteral("The supplier's credit note number 7001 is already in the books for this supplier."));
    receiveFromForeignSupplier(QStringLiteral("4"));
    ASSERT_EQ(bill({{"A100", 4, 2}}, {.invNo = QStringLiteral("88"),
                                      .supplier = QString::number(kForeign),
                                      .supplierName = QStringLiteral("Ohio Tools")}),
              QStringLiteral("5"));
    // 2 x 10.00 at 1.5 and 7 %: 21.40 dollars carried at 32.10; crediting both clears it.
    EXPECT_EQ(
        credit({{"A100", 88, 4, 2}}, {.supplier = kForeign, .supplierName = QStringLiteral("Ohio Tools")}),
        QStringLiteral("6"));
    EXPECT_EQ(balance(kForeign), QStringLiteral("0.00"));

    // The rest of the first invoice: its line and item end at nothing.
    ASSERT_EQ(credit({{"A100", 5001, 1, 6}}, {.cnNo = QStringLiteral("7002")}), QStringLiteral("7"));
    EXPECT_EQ(balance(kSupplier), QStringLiteral("0.00"));
    EXPECT_EQ(
        rows("SELECT Rem_Qty || '/' || Rem_N || '/' || Rem_VL AS x FROM Purchases_T WHERE doc_type = 'GRN'"),
        QStringLiteral("0/0/0 0/0/0"));
    EXPECT_EQ(creditNote.Get_Customer_Order(QStringLiteral("Harbour Supplies")).recordCount(), 0);
}

TEST_F(PurchaseCreditNoteTest, ALineThatCreditsWhatWasNotBilledIsRefused) {
    const struct {
        std::vector<Credited> lines;
        Credit cn;
        const char* reason;
    } cases[] = {
        {{{"A100", 5001, 1, 11}}, {}, "Purchases_T: credit exceeds what the invoice line has left"},
        {{{"A100", 5001, 1, 0}}, {}, "Purchases_T: credit of no quantity"},
        {{{"A100", 5001, 1, std::nullopt}}, {}, "NOT NULL constraint failed: Purchases_T.qty_to_bill"},
        {{{"A100", 5002, 1, 1}}, {}, "Purchases_T: no such invoice line of the party"},
        {{{"A100", 5001, 1, 1, QStringLiteral("9")}}, {}, "Purchases_T: price or VAT code differs"},
        {{{"A100", 5001, 1, 1}}, {.cnNo = QString()}, "Purchases_T: credit note number missing"},
        {{{"A100", 5001, 1, 1}},
         {.date = QDate(2010, 6, 19)},
         "Purchases_T: credit note dated before its invoice"},
    };
    for (const auto& c : cases)
        expectRefused(credit(c.lines, c.cn), c.reason);
    EXPECT_EQ(
        db::RefusalReasons::explain(creditNote.lastFailureReason()).sentence,
        QStringLiteral("Line 1: invoice 5001 was posted on 20/06/2010, after this credit note's date."));
}

TEST_F(PurchaseCreditNoteTest, ACreditAboveWhatTheInvoiceIsStillOwedIsRefused) {
    // 92.35 of the 112.35 is adjusted off: 20.00 is still owed, less than two's 22.47.
    clsAPAdjust paidOff;
    ASSERT_EQ(test::writeSettlement(
                  paidOff, employee, {{5001, QStringLiteral("92.35")}},
                  {.party = QString::number(kSupplier), .partyName = QStringLiteral("Harbour Supplies")},
                  &lastReason),
              QStringLiteral("3"))
        << lastReason.toStdString();
    expectRefused(credit({{"A100", 5001, 1, 2}}), "Purchases_T: credit exceeds the invoice's open amount");
}
