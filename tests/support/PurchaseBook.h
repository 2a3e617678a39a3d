#pragma once

#include "PartyJournal.h"
#include "PartyStaging.h"
#include "StockBook.h"
#include "purchases/clsAPSetup.h"
#include "purchases/clsPurCN.h"
#include "purchases/clsPurInv.h"
#include "purchases/clsPurInvAdj.h"

#include <optional>

namespace orv::test {

// One line of a purchase invoice: the received line billed and the quantity.
struct BilledLine {
    QString item;
    int grn;
    int qty;
    // Another price or rate than the received line's (the window never
    // offers one; the database takes it).
    std::optional<QString> price = {};
    std::optional<QString> rate = {};
    QString vatRate = QStringLiteral("0.07");
    std::optional<QString> vatCode = {};
};
// The invoice itself: the supplier's number, the supplier, its date.
struct InvoiceHeader {
    QString invNo = QStringLiteral("5001");
    QString supplier = QString(); // empty: the book's supplier
    QDate date = QDate(2010, 6, 20);
    QString supplierName = QStringLiteral("Harbour Supplies");
};

// A purchase invoice's records as its data class declares them, filled the
// way the window fills them: each line copied from the supplier's pick list
// (select_creditor_order), with the quantity and description the clerk types.
// The invoice's number, or the data class's failure text (its reason in
// `reason`).
inline QString writePurchaseInvoice(clsPurInv& invoice, qint64 employee, int supplier,
                                    const std::vector<BilledLine>& lines, const InvoiceHeader& inv,
                                    QString* reason) {
    const auto copyPick = [](const Recordset& pick, Recordset& rows) {
        static const char* const kFields[] = {"ProductID", "Qty_GRN",  "Qty_Billed", "GRN_No",   "PO",
                                              "Cur_Type",  "Cur_Rate", "Unit_Price", "VAT_code", "VAT_rate"};
        for (int i = 0; i < 10; ++i)
            assignText(rows, QLatin1String(kFields[i]), pick.value(i).toString());
    };
    Recordset header = invoice.newHeader();
    assignText(header, QStringLiteral("CustomerID"),
               inv.supplier.isEmpty() ? QString::number(supplier) : inv.supplier);
    assignText(header, QStringLiteral("EmployeeID"), QString::number(employee));
    assignText(header, QStringLiteral("inv_no"), inv.invNo);
    header.setValue(QStringLiteral("Date_dt"), Variant(inv.date));
    Recordset pick = invoice.Get_Customer_Order(inv.supplierName);
    Recordset rows = invoice.newLines();
    for (const BilledLine& b : lines) {
        rows.addNew();
        for (pick.moveFirst(); !pick.eof(); pick.moveNext())
            if (pick.value(0).toString() == b.item && pick.value(3).toInt64() == b.grn)
                copyPick(pick, rows);
        // A line the list does not offer (billed in full, another supplier's) as typed.
        assignText(rows, QStringLiteral("ProductID"), b.item);
        assignText(rows, QStringLiteral("GRN_No"), QString::number(b.grn));
        assignText(rows, QStringLiteral("Description"), QStringLiteral("billed ") + b.item);
        assignText(rows, QStringLiteral("Qty_to_Bill"), QString::number(b.qty));
        assignText(rows, QStringLiteral("VAT_rate"), b.vatRate);
        if (b.price)
            assignText(rows, QStringLiteral("Unit_Price"), *b.price);
        if (b.rate)
            assignText(rows, QStringLiteral("Cur_Rate"), *b.rate);
        if (rows.value(QStringLiteral("Cur_Rate")).isBlank())
            assignText(rows, QStringLiteral("Cur_Rate"), QStringLiteral("1"));
        if (b.vatCode)
            assignText(rows, QStringLiteral("VAT_code"), *b.vatCode);
        if (rows.value(QStringLiteral("VAT_code")).isBlank())
            assignText(rows, QStringLiteral("VAT_code"), QStringLiteral("1"));
    }
    const QString result = invoice.Send_Order(header, rows);
    *reason = invoice.lastFailureReason();
    return result;
}

// One line of a purchase credit note: the invoice line credited (the
// supplier's invoice, goods received note, item) and the quantity; another
// price than the invoice line's where given.
struct CreditedLine {
    QString item;
    int invNo;
    int grn;
    std::optional<int> qty; // none: the cell left blank
    std::optional<QString> price = {};
};
// The credit note itself: the supplier's credit note number, its date, the supplier.
struct CreditHeader {
    QString cnNo = QStringLiteral("7001");
    QDate date = QDate(2010, 6, 25);
    int supplier = 0; // 0: the book's supplier
    QString supplierName = QStringLiteral("Harbour Supplies");
};

// A purchase credit note's records as its data class declares them, each line
// copied from the supplier's pick list (store_creditor_cn) as the window
// copies it, with the quantity and description the clerk types. Its journal
// number, or the failure text (its reason in `reason`).
inline QString writePurchaseCredit(clsPurCN& credit, qint64 employee, int supplier,
                                   const std::vector<CreditedLine>& lines, const CreditHeader& cn,
                                   QString* reason) {
    static const char* const kPicked[] = {"ProductID", "Qty_Bill", "Qty_CN",   "Buying_Price", "inv_no",
                                          "GRN_No",    "Cur_Type", "Cur_Rate", "VAT_code",     "VAT_rate"};
    Recordset header = credit.newHeader();
    assignText(header, QStringLiteral("CustomerID"), QString::number(cn.supplier ? cn.supplier : supplier));
    assignText(header, QStringLiteral("EmployeeID"), QString::number(employee));
    assignText(header, QStringLiteral("inv_number"), cn.cnNo);
    header.setValue(QStringLiteral("date_dt"), Variant(cn.date));
    Recordset pick = credit.Get_Customer_Order(cn.supplierName);
    Recordset rows = credit.newLines();
    for (const CreditedLine& c : lines) {
        rows.addNew();
        for (pick.moveFirst(); !pick.eof(); pick.moveNext())
            if (pick.value(0).toString() == c.item && pick.value(4).toInt64() == c.invNo &&
                pick.value(5).toInt64() == c.grn)
                for (int i = 0; i < 10; ++i)
                    assignText(rows, QLatin1String(kPicked[i]), pick.value(i).toString());
        assignText(rows, QStringLiteral("ProductID"), c.item);
        assignText(rows, QStringLiteral("inv_no"), QString::number(c.invNo));
        assignText(rows, QStringLiteral("GRN_No"), QString::number(c.grn));
        assignText(rows, QStringLiteral("Description"), QStringLiteral("credit ") + c.item);
        if (c.qty)
            assignText(rows, QStringLiteral("Qty_to_CN"), QString::number(*c.qty));
        if (c.price)
            assignText(rows, QStringLiteral("Buying_Price"), *c.price);
        for (const char* field : {"Buying_Price", "VAT_code", "VAT_rate", "Cur_Rate"})
            if (rows.value(QLatin1String(field)).isBlank())
                assignText(rows, QLatin1String(field), QStringLiteral("1"));
    }
    const QString result = credit.Send_Order(header, rows);
    *reason = credit.lastFailureReason();
    return result;
}

// The purchase invoices of a stock book, written through their data class.
class PurchaseBook : public StockBook {
protected:
    using Billed = BilledLine;
    using Invoice = InvoiceHeader;
    using Credited = CreditedLine;
    using Credit = CreditHeader;

    static constexpr int kForeign = 2020;

    // A USD supplier, "Ohio Tools", whose goods came in on a note at 1.5:
    // four of A100 at 10.00 (note 1 in a book with no other posting).
    void receiveFromForeignSupplier(const QString& noteNo = QStringLiteral("1")) {
        addAccount(kForeign, QStringLiteral("Ohio Tools"));
        clsAPSetup setup;
        ASSERT_NE(setup.Send_Order(partyStaging(foreignParty(kForeign, QStringLiteral("Ohio Tools")), true)),
                  clsAPSetup::kFailed.create);
        ASSERT_EQ(receive({{"A100", 4, "10"}}, QStringLiteral("PO-9"),
                          {.supplier = QString::number(kForeign), .currency = "USD", .rate = "1.5"}),
                  noteNo);
    }

    // A purchase invoice; its number, or the data class's failure text.
    QString bill(const std::vector<Billed>& lines, const Invoice& inv = Invoice()) {
        return writePurchaseInvoice(invoice, employee, kSupplier, lines, inv, &lastReason);
    }

    // A purchase credit note; its journal number, or the failure text.
    QString credit(const std::vector<CreditedLine>& lines, const CreditHeader& cn = CreditHeader()) {
        return writePurchaseCredit(creditNote, employee, kSupplier, lines, cn, &lastReason);
    }
    // A purchase journal entry of the supplier; its number, or the failure text.
    QString journalEntry(const std::vector<JournalEntryLine>& lines, const JournalEntryNote& note = {},
                         int supplier = kSupplier) {
        return writePartyJournal(purchaseEntry, employee, supplier, lines, note, &lastReason);
    }

    clsPurInv invoice;
    clsPurCN creditNote;
    clsPurInvAdj purchaseEntry;
};

} // namespace orv::test
