// VAT adjustments as the database posts them, written through the
// adjustment's own data class over the records of posted invoices: each line
// posts its signed amount against the code's VAT control account and becomes
// a record of type A of the code.
#include "support/Refusal.h"
#include "support/VatBook.h"

using namespace orv;

namespace {

// Each test runs the base set-up and then recordsToAdjust before its own steps.
class VatAdjustmentTest : public test::VatBook {
protected:
    void SetUp() override {
        VatBook::SetUp();
        recordsToAdjust();
    }
    // The records offered for a code: "party type ref amount date", one per row.
    QStringList offered(const QString& vatName) {
        // Columns 0 to 4 are read by position as party, type, reference, amount and date.
        Recordset rs = vatAdjustment.Get_Customer_Order(vatName);
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                               rs.value(3).toString(), rs.value(4).toDate().toString(Qt::ISODate)}
                       .join(QLatin1Char(' '));
        return out;
    }
    void expectRefused(const QString& result, const char* reason,
                       std::source_location at = std::source_location::current()) {
        // The shared helper checks the refusal; then the temporary lines table must be empty.
        test::expectRefused(vatAdjustment, result, clsVATAdjust::kFailureText, QLatin1String(reason), at);
        EXPECT_EQ(count(QStringLiteral("Temp_VAT_Control")), 0) << "nothing of a refused adjustment stays";
    }
};

} // namespace

TEST_F(VatAdjustmentTest, TheCodesUnmatchedRecordsAreOfferedOldestFirstWithAdjustmentsAmongThem) {
    // Only the reduced-rated code has unmatched records, a sale by 1200 and a purchase by 2010,
    // and the name matches in either case.
    EXPECT_EQ(offered(QStringLiteral("reduced rated")),
              (QStringList{"1200 S 2 -1 2010-06-20", "2010 P 5001 2 2010-06-20"}));
    EXPECT_EQ(offered(QStringLiteral("Standard Rated")), QStringList());
    // The adjustment returns its posting number as text, 3, and its record of type A is offered
    // last, dated 2010-06-25.
    ASSERT_EQ(adjustVat({{kCustomer, 2, "0.5"}}), QStringLiteral("3"));
    EXPECT_EQ(offered(QStringLiteral("Reduced Rated")).last(), QStringLiteral("1200 A 2 0.5 2010-06-25"));
}

TEST_F(VatAdjustmentTest, EachLinePostsAgainstTheControlAccountAndBecomesARecordOfTypeA) {
    ASSERT_EQ(adjustVat({{kCustomer, 2, "10"}, {kSupplier, 5001, "-2.5"}}), QStringLiteral("3"));
    // The VAT account sums -1.00 + 2.00 + 10.00 - 2.50 = 8.50, and the other-income account takes
    // the opposite of the two adjustment lines, -7.50.
    EXPECT_EQ(balance(kVat), QStringLiteral("8.50")) << "-1.00 sold, 2.00 bought, 10.00 and -2.50 adjusted";
    EXPECT_EQ(balance(kOtherIncome), QStringLiteral("-7.50"));
    // Amount is kept in ten-thousandths, so Amount / 100 shows 10.00 as 1000 and -2.50 as -250;
    // both records carry code 4, rate 5.0, status 0 and posting 3.
    EXPECT_EQ(
        scalar(QStringLiteral(
            "SELECT group_concat(customerid || '/' || vat_ref || '/' || vat_code || '/' || vat_rate || '/' "
            "|| vat_type || '/' || vat_status || '/' || (Amount / 100) || '/' || tran_date || '/' || "
            "Post_No, "
            "' ') FROM VAT_Control WHERE vat_type = 'A'")),
        QStringLiteral("1200/2/4/5.0/A/0/1000/2010-06-25/3 2010/5001/4/5.0/A/0/-250/2010-06-25/3"));
    // The temporary lines keep 5 % as 0.05, each with quantity 1.
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(vat_rate || '/' || qty_to_bill || '/' || Post_No, ' "
                                    "') FROM Temp_VAT_Control")),
              QStringLiteral("0.05/1/3 0.05/1/3"))
        << "the lines keep the rate as the fraction written";
    // Document 3 is of kind VATA.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Doc_Kind FROM Document_T WHERE DocID = 3")),
              QStringLiteral("VATA"));
}

TEST_F(VatAdjustmentTest, ALineTheBooksCannotTakeIsRefusedWithItsReason) {
    // A zero amount and an empty one are refused for different reasons; the empty one also sets
    // the sentence of the last refusal.
    expectRefused(adjustVat({{kCustomer, 2, "0"}}), "Temp_VAT_Control: amount 0");
    expectRefused(adjustVat({{kCustomer, 2, ""}}), "NOT NULL constraint failed: Temp_VAT_Control.unit_price");
    EXPECT_EQ(DataClass::lastRefusal()->sentence, QStringLiteral("Every line needs the amount to adjust."));
    // 1.005 is refused for not being whole cents rather than rounded.
    expectRefused(adjustVat({{kCustomer, 2, "1.005"}}), "Temp_VAT_Control: amount not in whole cents");
    expectRefused(adjustVat({{kCustomer, 2, "1000000000000.01"}}),
                  "Temp_VAT_Control: amount over the limit of 1,000,000,000,000.00 per line");
    // Reference 5001 is not a record of party 1200, so the second line matches nothing, and the
    // sentence names that line.
    expectRefused(adjustVat({{kCustomer, 2, "1"}, {kCustomer, 5001, "1"}}),
                  "Temp_VAT_Control: no such VAT record");
    EXPECT_EQ(
        DataClass::lastRefusal()->sentence,
        QStringLiteral("Line 2: reference 5001 of party 1200 has no VAT record of this code to adjust."));
    expectRefused(adjustVat({{kCustomer, 2, "1"}}, 1, QStringLiteral("7")),
                  "Temp_VAT_Control: no such VAT record");
    expectRefused(adjustVat({{kCustomer, 2, "1"}}, 9), "Temp_VAT_Control: unknown VAT code");
    // A rate of 50 on the reduced code differs from its 5 % and is refused with both rates named.
    expectRefused(adjustVat({{kCustomer, 2, "1"}}, kReduced, QStringLiteral("50")),
                  "Temp_VAT_Control: rate differs from the VAT code's");
    EXPECT_EQ(DataClass::lastRefusal()->sentence,
              QStringLiteral(
                  "Line 1 carries a VAT rate of 50 %; VAT code 4 is at 5 %. Choose the VAT name again."));
    // A fourth value in a line sets the account posted against: the VAT control account itself,
    // the sub-ledger accounts, unknown 9999 and the deactivated 6100 are all refused.
    expectRefused(adjustVat({{kCustomer, 2, "1", kVat}}),
                  "Temp_VAT_Control: the code's own VAT control account");
    expectRefused(adjustVat({{kCustomer, 2, "1", 1300}}), "Temp_VAT_Control: sub-ledger account");
    expectRefused(adjustVat({{kCustomer, 2, "1", kCustomer}}), "Temp_VAT_Control: sub-ledger account");
    expectRefused(adjustVat({{kCustomer, 2, "1", 9999}}), "Temp_VAT_Control: unknown or inactive account");
    setAccountActive(6100, false);
    expectRefused(adjustVat({{kCustomer, 2, "1", 6100}}), "Temp_VAT_Control: unknown or inactive account");
}
