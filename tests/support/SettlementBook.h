#pragma once

#include "PurchaseBook.h"
#include "SalesBook.h"
#include "cash/clsCashPymnt.h"
#include "cash/clsCashPymnt_Adj.h"
#include "cash/clsCashRec.h"
#include "purchases/clsAPAdjust.h"
#include "sales/clsARAdjust.h"

namespace orv::test {

// One line of a settlement: the open invoice, the amount taken off it and,
// on an adjustment, the account it goes to.
struct Settled {
    qint64 invNo;
    QString amount;
    int account = 6100;
};

// The rest of a settlement: the party (by its key and the name the window
// shows), its currency and the payment rate, the date, and for a collection
// or payment the bank and the cheque.
struct SettleNote {
    QString party = QStringLiteral("1200");
    QString partyName = QStringLiteral("Acme Trading");
    QString currency = QStringLiteral("SGD");
    QString rate = QStringLiteral("1");
    QDate date = QDate(2010, 6, 25);
    QString bank = QStringLiteral("1000");
    QString cheque = QStringLiteral("100001");
};

// One line of a bank adjustment: the account and its signed amount (debit +).
struct Journalled {
    int account;
    QString amount;
    QString description = QStringLiteral("bank charge");
};

// A settlement through one of the four data classes, its records filled as
// the window fills them: its posting number, or the data class's failure
// text (its reason in `reason`).
inline QString writeSettlement(SettlementDataClass& data, qint64 employee, const std::vector<Settled>& lines,
                               const SettleNote& note, QString* reason) {
    Recordset header = data.newHeader();
    assignText(header, QStringLiteral("CustomerID"), note.party);
    assignText(header, QStringLiteral("EmployeeID"), QString::number(employee));
    header.setValue(QStringLiteral("Date"), Variant(note.date));
    assignText(header, QStringLiteral("Cur_Type"), note.currency);
    assignText(header, QStringLiteral("Pymnt_Rate"), note.rate);
    if (header.hasField(QStringLiteral("Bank_Code_VC"))) {
        assignText(header, QStringLiteral("Bank_Code_VC"), note.bank);
        assignText(header, QStringLiteral("Chq_No_VC"), note.cheque);
    }
    Recordset open = data.Get_Customer_Order(note.partyName);
    Recordset rows = data.newLines();
    const int rate = rows.fieldCount() - 1;
    for (const Settled& s : lines) {
        rows.addNew();
        // The open item's figures as the pick list gives them; an item
        // it does not offer (settled, another party's) as typed.
        for (open.moveFirst(); !open.eof(); open.moveNext()) {
            if (open.value(0).toInt64() != s.invNo)
                continue;
            for (const auto& [field, column] : {std::pair{2, 1}, {3, 2}, {rate, 4}})
                assignText(rows, rows.field(field).name, open.value(column).toString());
        }
        assignText(rows, rows.field(0).name, QString::number(s.invNo));
        assignText(rows, rows.field(1).name, QStringLiteral("settled ") + QString::number(s.invNo));
        assignText(rows, rows.field(4).name, s.amount);
        if (rows.hasField(QStringLiteral("GL_ID")))
            assignText(rows, QStringLiteral("GL_ID"), QString::number(s.account));
    }
    const QString result = data.Send_Order(header, rows);
    *reason = data.lastFailureReason();
    return result;
}

// A sales book with suppliers and a bank, whose parties' open invoices are
// settled through the four settlement documents' data classes as their
// windows write them: each line copied from the party's open-item list, the
// amount (and account) typed. Customers: Acme Trading (1200, LOCAL), Boston
// Imports (1210, USD). Suppliers: Harbour Supplies (2010, LOCAL), Ohio Tools
// (2020, USD). Banks: City Bank (1000), Harbour Bank (1020).
class SettlementBook : public SalesBook {
protected:
    static constexpr int kForeignSupplier = 2020;
    static constexpr int kBank = 1000;
    static constexpr int kOtherBank = 1020;

    void SetUp() override {
        SalesBook::SetUp();
        addAccount(kForeignSupplier, QStringLiteral("Ohio Tools"));
        addForeignSupplier(kForeignSupplier, QStringLiteral("Ohio Tools"), QStringLiteral("USD"));
        addBank(kBank, QStringLiteral("City Bank"));
        addAccount(kOtherBank, QStringLiteral("Harbour Bank"), QStringLiteral("BS"), QStringLiteral("ASSETS"),
                   QStringLiteral("CURRENT ASSETS"));
        addBank(kOtherBank, QStringLiteral("Harbour Bank"));
        ASSERT_EQ(receive({{"A100", 1000, "1", QDate(2010, 5, 1)}}), QStringLiteral("1"));
    }

    // A customer's invoice of qty units of A100 at price (7% VAT on top),
    // delivered 15 days before `date` and ordered on it at `rate`: its
    // number, the item's inv_no.
    qint64 sellTo(int customer, int qty, const QString& price, const QString& rate = QStringLiteral("1"),
                  const QDate& date = QDate(2010, 6, 20)) {
        const QString delivered =
            deliver({{"A100", qty, price, date.addDays(-15)}}, QStringLiteral("PO-7"), customer);
        const QString currency = customer == kForeign ? QStringLiteral("USD") : QStringLiteral("SGD");
        const QString billed = invoice({{"A100", delivered.toLongLong(), qty, price}},
                                       {customer, currency, rate, date, date.addDays(7)});
        EXPECT_FALSE(billed.isEmpty() || billed.toLongLong() == 0) << lastReason.toStdString();
        return billed.toLongLong();
    }

    // A supplier's invoice number invNo of qty units of B200 at cost (7% VAT
    // on top), received and invoiced on `date` at `rate`.
    void buyFrom(int supplier, qint64 invNo, int qty, const QString& cost,
                 const QString& rate = QStringLiteral("1"), const QDate& date = QDate(2010, 6, 20)) {
        const bool foreign = supplier == kForeignSupplier;
        const QString received = receive(
            {{"B200", qty, cost, date}}, QStringLiteral("PO-9"),
            {QString::number(supplier), foreign ? QStringLiteral("USD") : QStringLiteral("SGD"), rate});
        const QString billed = writePurchaseInvoice(
            purchase, employee, supplier, {{"B200", static_cast<int>(received.toLongLong()), qty, {}, rate}},
            {QString::number(invNo), QString::number(supplier), date,
             foreign ? QStringLiteral("Ohio Tools") : QStringLiteral("Harbour Supplies")},
            &lastReason);
        EXPECT_NE(billed.toLongLong(), 0) << lastReason.toStdString();
    }

    // A settlement through one of the four data classes: its posting
    // number, or its failure text.
    QString settle(SettlementDataClass& data, const std::vector<Settled>& lines,
                   const SettleNote& note = {}) {
        return writeSettlement(data, employee, lines, note, &lastReason);
    }

    // A bank adjustment through its data class, its records filled as the
    // window fills them: its posting number, or its failure text.
    QString adjustBank(const std::vector<Journalled>& lines, const QString& cheque = QStringLiteral("ADJ-1"),
                       int bank = kBank, const QDate& date = QDate(2010, 6, 25)) {
        Recordset header = bankAdjustment.newHeader();
        assignText(header, QStringLiteral("EmployeeID"), QString::number(employee));
        header.setValue(QStringLiteral("Date"), Variant(date));
        assignText(header, QStringLiteral("Bank_Code_VC"), QString::number(bank));
        assignText(header, QStringLiteral("Chq_No_VC"), cheque);
        Recordset rows = bankAdjustment.newLines();
        for (const Journalled& j : lines) {
            rows.addNew();
            assignText(rows, QStringLiteral("GL_ID"), QString::number(j.account));
            assignText(rows, QStringLiteral("Descrip_VC"), j.description);
            assignText(rows, QStringLiteral("Amount_NU"), j.amount);
        }
        const QString result = bankAdjustment.Send_Order(header, rows);
        lastReason = bankAdjustment.lastFailureReason();
        return result;
    }

    // The open items a document's list offers a party: "inv payable settled balance rate".
    QStringList offered(SettlementDataClass& data, const QString& partyName) {
        Recordset rs = data.Get_Customer_Order(partyName);
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                               rs.value(3).toString(), rs.value(4).toString()}
                       .join(QLatin1Char(' '));
        return out;
    }

    clsPurInv purchase;
    clsARAdjust arAdjust;
    clsAPAdjust apAdjust;
    clsCashRec collection;
    clsCashPymnt payment;
    clsCashPymnt_Adj bankAdjustment;
};

} // namespace orv::test
