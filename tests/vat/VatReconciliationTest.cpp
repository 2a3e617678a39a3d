// VAT reconciliations as the books take them, written through the
// reconciliation's own data class from the records it lists: each line
// changes the status of the first record of the other status that matches
// it, under the posting number, and posts nothing.
#include "support/Refusal.h"
#include "support/VatBook.h"

using namespace orv;

namespace {

// Each test begins from the base books, the records to adjust and an adjustment of 0.5 posted as
// number 3.
class VatReconciliationTest : public test::VatBook {
protected:
    void SetUp() override {
        VatBook::SetUp();
        recordsToAdjust();
        ASSERT_EQ(adjustVat({{kCustomer, 2, "0.5"}}), QStringLiteral("3"));
    }
    // The records listed under a status: "type party ref", one per row.
    QStringList listed(const QString& status) {
        // Columns 5, 0 and 1 give type, party and reference.
        Recordset rs = vatRecon.Get_Customer_Order(status);
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << QStringList{rs.value(5).toString(), rs.value(0).toString(), rs.value(1).toString()}.join(
                QLatin1Char(' '));
        return out;
    }
};

} // namespace

TEST_F(VatReconciliationTest, AllocatingMatchesTheRecordsAndReversingUnmatchesThemUnderTheirPostingNumbers) {
    // At status 0 the sale, the purchase and the adjustment are listed; status 1 and status 2 list
    // nothing.
    EXPECT_EQ(listed(QStringLiteral("0")), (QStringList{"S 1200 2", "P 2010 5001", "A 1200 2"}));
    EXPECT_EQ(listed(QStringLiteral("1")), QStringList());
    EXPECT_EQ(listed(QStringLiteral("2")), QStringList()) << "a status is 0 or 1";
    // All three are matched under posting 4, then the purchase, row 1 of the status-1 list, is
    // unmatched under posting 5; vatRecords shows type/party/ref/amount/status/posting.
    ASSERT_EQ(reconcile(QStringLiteral("0"), {0, 1, 2}), QStringLiteral("4"));
    ASSERT_EQ(reconcile(QStringLiteral("1"), {1}, QDate(2010, 7, 2)), QStringLiteral("5"));
    EXPECT_EQ(vatRecords(), QStringLiteral("S/1200/2/-100/1/4 P/2010/5001/200/0/5 A/1200/2/50/1/4"));
    EXPECT_EQ(listed(QStringLiteral("0")), QStringList{"P 2010 5001"});
    // VAT_Return holds one row per change: three to status 1 under 4 and one back to 0 under 5 on
    // its own date.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT group_concat(postingid || '/' || vat_status || '/' || vat_date || '/' || "
                  "qty_to_bill || '/' || VatID, ' ') FROM VAT_Return")),
              QStringLiteral("4/1/2010-06-30/1/1 4/1/2010-06-30/1/2 4/1/2010-06-30/1/3 5/0/2010-07-02/1/2"));
    // Document 5 is a VATR kept with no date.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Doc_Kind || '/' || COALESCE(date_dt, 'no date') FROM Document_T "
                                    "WHERE DocID = 5")),
              QStringLiteral("VATR/no date"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Ledger_T WHERE Post_No IN (4, 5)")),
              QStringLiteral("0"))
        << "a reconciliation posts nothing";
}

TEST_F(VatReconciliationTest, ARecordAnotherPostingChangedAlreadyIsRefusedAndNothingStays) {
    // Both calls are given the same listing, so the second still offers the purchase that the
    // first already matched.
    const Recordset before = vatRecon.Get_Customer_Order(QStringLiteral("0"));
    ASSERT_EQ(reconcile(QStringLiteral("0"), {1}, QDate(2010, 6, 30), &before), QStringLiteral("4"));
    const QString result = reconcile(QStringLiteral("0"), {0, 1}, QDate(2010, 6, 30), &before);
    test::expectRefused(vatRecon, result, clsVAT_Recon::kFailureText,
                        QStringLiteral("VAT_Return: no such VAT record of the other status"));
    EXPECT_EQ(DataClass::lastRefusal()->sentence,
              QStringLiteral("Line 2: reference 5001 of party 2010 has no VAT record of this amount left to "
                             "change; another posting has already changed it. Press NEW to list the records "
                             "again."));
    EXPECT_EQ(count(QStringLiteral("VAT_Return")), 1);
    EXPECT_EQ(vatRecords(), QStringLiteral("S/1200/2/-100/0/- P/2010/5001/200/1/4 A/1200/2/50/0/-"));
}

TEST_F(VatReconciliationTest, TwoEqualRecordsAreChangedOldestFirstOneLineEach) {
    // A second equal adjustment is posted as 4; listing the same row twice changes VatIDs 3 and 4,
    // in that order, under posting 5.
    ASSERT_EQ(adjustVat({{kCustomer, 2, "0.5"}}), QStringLiteral("4"));
    // The older adjustment listed on both lines: the second line takes the younger.
    ASSERT_EQ(reconcile(QStringLiteral("0"), {2, 2}), QStringLiteral("5"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(VatID || '/' || postingid, ' ') FROM VAT_Return")),
              QStringLiteral("3/5 4/5"));
    EXPECT_EQ(vatRecords(),
              QStringLiteral("S/1200/2/-100/0/- P/2010/5001/200/0/- A/1200/2/50/1/5 A/1200/2/50/1/5"));
}
