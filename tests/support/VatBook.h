#pragma once

#include "PurchaseBook.h"
#include "SalesBook.h"
#include "vat/clsVATAdjust.h"
#include "vat/clsVAT_Recon.h"

#include <QDate>
#include <QString>
#include <vector>

namespace orv::test {

// A sales book with a 5 per cent code, "Reduced Rated" (4), on the VAT
// control account 2200, which item B200 carries. recordsToAdjust() sells
// and buys B200 so that the code holds a sale's record and a purchase's;
// VAT adjustments are written through the adjustment's own data class.
class VatBook : public SalesBook {
protected:
    static constexpr int kReduced = 4;
    static constexpr int kOtherIncome = 4100;

    // One line of an adjustment: the record adjusted (party and reference),
    // the signed amount and the account it is posted against.
    struct Adjusted {
        int party;
        qint64 ref;
        QString amount;
        int glId = kOtherIncome;
    };

    void SetUp() override {
        SalesBook::SetUp();
        addVatCode(kReduced, QStringLiteral("Reduced Rated"), QStringLiteral("5"));
        setItemVatCode(QStringLiteral("B200"), kReduced);
    }

    // The code's records: customer 1200's invoice 2, VAT -1.00 (two B200 at
    // 10.00), and supplier 2010's invoice 5001, VAT 2.00 (four at 10.00).
    void recordsToAdjust() {
        ASSERT_EQ(receive({{"B200", 10, "10"}}, QStringLiteral("PO-1"), {.vatCode = QStringLiteral("4")}),
                  QStringLiteral("1"));
        ASSERT_EQ(
            deliver({{"B200", 2, "10", QDate(2010, 6, 5), QStringLiteral("4"), QStringLiteral("0.05")}}),
            QStringLiteral("1"));
        ASSERT_EQ(invoice({{"B200", 1, 2, "10", QStringLiteral("4"), QStringLiteral("0.05")}}),
                  QStringLiteral("2"));
        ASSERT_EQ(writePurchaseInvoice(purchase, employee, kSupplier,
                                       {{"B200", 1, 4, {}, {}, QStringLiteral("0.05"), QStringLiteral("4")}},
                                       {}, &lastReason),
                  QStringLiteral("2"));
    }

    // A VAT adjustment of the code dated 25 June 2010, the rate in per cent
    // as the window copies it; its number, or the failure text.
    QString adjustVat(const std::vector<Adjusted>& lines, int code = kReduced,
                      const QString& rate = QStringLiteral("5")) {
        Recordset header = vatAdjustment.newHeader();
        assignText(header, QStringLiteral("EmployeeID"), QString::number(employee));
        assignText(header, QStringLiteral("VAT_Code"), QString::number(code));
        assignText(header, QStringLiteral("VAT_Rate"), rate);
        header.setValue(QStringLiteral("Date"), Variant(QDate(2010, 6, 25)));
        Recordset rows = vatAdjustment.newLines();
        for (const Adjusted& a : lines) {
            rows.addNew();
            assignText(rows, QStringLiteral("CustomerID"), QString::number(a.party));
            assignText(rows, QStringLiteral("vat_ref"), QString::number(a.ref));
            assignText(rows, QStringLiteral("Description"), QStringLiteral("adjust"));
            assignText(rows, QStringLiteral("VAT_Input_Output"), a.amount);
            assignText(rows, QStringLiteral("GL_ID"), QString::number(a.glId));
        }
        const QString result = vatAdjustment.Send_Order(header, rows);
        lastReason = vatAdjustment.lastFailureReason();
        return result;
    }

    // A reconciliation dated `date` of the records listed under the status
    // ("0" or "1") at the positions given, each copied cell by cell as the
    // window copies a dropped row; its number, or the failure text. With
    // `listed`, the rows come from that list as read earlier.
    QString reconcile(const QString& status, const std::vector<int>& rows,
                      const QDate& date = QDate(2010, 6, 30), const Recordset* listed = nullptr) {
        const Recordset list = listed ? *listed : vatRecon.Get_Customer_Order(status);
        Recordset header = vatRecon.newHeader();
        assignText(header, QStringLiteral("EmployeeID"), QString::number(employee));
        header.setValue(QStringLiteral("Date"), Variant(date));
        Recordset lines = vatRecon.newLines();
        for (int row : rows) {
            lines.addNew();
            for (int cell = 0; cell < 9; ++cell)
                assignText(lines, lines.field(cell).name, list.valueAt(row, cell).toString());
        }
        const QString result = vatRecon.Send_Order(header, lines);
        lastReason = vatRecon.lastFailureReason();
        return result;
    }
    // The records, "type/party/ref/amount/status/reconciled by", oldest first.
    QString vatRecords() {
        return scalar(QStringLiteral("SELECT group_concat(vat_type || '/' || customerid || '/' || vat_ref || "
                                     "'/' || (Amount / 100) || '/' || "
                                     "vat_status || '/' || COALESCE(Recon_Post_No, '-'), ' ') FROM (SELECT * "
                                     "FROM VAT_Control ORDER BY VatID)"));
    }

    clsPurInv purchase;
    clsVATAdjust vatAdjustment;
    clsVAT_Recon vatRecon;
};

} // namespace orv::test
