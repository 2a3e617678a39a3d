#pragma once

#include "PartyJournal.h"
#include "StockBook.h"
#include "sales/clsDO_Entry.h"
#include "sales/clsSale_CN.h"
#include "sales/clsSale_Entry.h"
#include "sales/clsSale_Entry_Adj.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orv::test {

// What a sales invoice's header carries besides its lines: by default the
// book's LOCAL customer in its own currency at rate 1, ordered on 20 June 2010
// and required a week later.
struct SaleNote {
    int customer = 1200;
    QString currency = QStringLiteral("SGD");
    QString rate = QStringLiteral("1");
    QDate orderDate = QDate(2010, 6, 20);
    QDate requiredDate = QDate(2010, 6, 27);
};

// A stock book with customers and a shipper: a LOCAL customer (account 1200)
// and a FOREIGN one in USD (1210). Goods go out through the delivery order's
// data class and are billed through the sales invoice's, as the windows
// write them.
class SalesBook : public StockBook {
protected:
    static constexpr int kCustomer = 1200;
    static constexpr int kForeign = 1210;
    static constexpr int kSales = 4000;
    static constexpr int kCostOfSales = 5000;
    static constexpr int kShipped = 1310;
    static constexpr int kVat = 2200;

    struct Delivered {
        QString item;
        int qty;
        QString price = QStringLiteral("10");
        QDate date = QDate(2010, 6, 5);
        QString vatCode = QStringLiteral("1");
        QString vatRate = QStringLiteral("0.07");
    };
    struct Billed {
        QString item;
        qint64 doNo;
        int qty;
        QString price = QStringLiteral("10");
        QString vatCode = QStringLiteral("1");
        QString vatRate = QStringLiteral("0.07");
        QString po = QStringLiteral("PO-7");
    };
    // One line of a sales credit note: the invoice line credited (invoice,
    // delivery order, item), the quantity and the line's date; another price
    // or VAT code than the invoice line's where given (the window never
    // offers one; the database refuses it).
    struct Credited {
        QString item;
        qint64 invNo;
        qint64 doNo;
        std::optional<int> qty; // none: the cell left blank
        QDate date = QDate(2010, 6, 25);
        std::optional<QString> price = {};
        std::optional<QString> vatCode = {};
        std::optional<QString> vatRate = {}; // a fraction, as the list gives it
        std::optional<QString> curRate = {};
    };

    void SetUp() override {
        StockBook::SetUp();
        addAccount(kCustomer, QStringLiteral("Acme Debtor"));
        addLocalCustomer(kCustomer, QStringLiteral("Acme Trading"));
        addAccount(kForeign, QStringLiteral("Boston Debtor"));
        addForeignCustomer(kForeign, QStringLiteral("Boston Imports"), QStringLiteral("USD"));
        addShipper(QStringLiteral("Swift Couriers"));
        shipper = scalar(QStringLiteral("SELECT ShipperID FROM Shippers")).toLongLong();
    }

    // The Orders header both windows fill, for a customer of the book.
    Recordset orderHeader(Recordset h, int customer, const QDate& orderDate, const QDate& requiredDate,
                          const QString& region = QString()) {
        assignText(h, QStringLiteral("CustomerID"), QString::number(customer));
        assignText(h, QStringLiteral("EmployeeID"), QString::number(employee));
        h.setValue(QStringLiteral("OrderDate"), Variant(orderDate));
        h.setValue(QStringLiteral("RequiredDate"), Variant(requiredDate));
        assignText(h, QStringLiteral("ShipVia"), QString::number(shipper));
        assignText(h, QStringLiteral("ShipName"), QStringLiteral("Acme Trading"));
        assignText(h, QStringLiteral("ShipAddress"), QStringLiteral("1 Main St"));
        assignText(h, QStringLiteral("ShipCity"), QStringLiteral("Singapore"));
        assignText(h, QStringLiteral("ShipRegion"), region);
        assignText(h, QStringLiteral("ShipCountry"), QStringLiteral("Singapore"));
        assignText(h, QStringLiteral("ShipPostalCode"), QStringLiteral("123456"));
        return h;
    }

    // A delivery order dated 5 June 2010; its number, or the failure text.
    QString deliver(const std::vector<Delivered>& lines, const QString& po = QStringLiteral("PO-7"),
                    int customer = kCustomer, const QString& region = QString()) {
        Recordset header =
            orderHeader(delivery.newHeader(), customer, QDate(2010, 6, 5), QDate(2010, 6, 12), region);
        assignText(header, QStringLiteral("PO"), po);
        Recordset rows = delivery.newLines();
        for (const Delivered& d : lines) {
            rows.addNew();
            rows.setValue(QStringLiteral("Date"), Variant(d.date));
            assignText(rows, QStringLiteral("Product_No"), d.item);
            assignText(rows, QStringLiteral("Qty_Order"), QString::number(d.qty));
            assignText(rows, QStringLiteral("Description"), QStringLiteral("delivered ") + d.item);
            assignText(rows, QStringLiteral("Doc_Type"), QStringLiteral("DO"));
            assignText(rows, QStringLiteral("Sell_Price"), d.price);
            assignText(rows, QStringLiteral("Order_Type"), QStringLiteral("SO"));
            assignText(rows, QStringLiteral("vat_code"), d.vatCode);
            assignText(rows, QStringLiteral("vat_rate"), d.vatRate);
        }
        const QString result = delivery.Send_Order(header, rows);
        lastReason = delivery.lastFailureReason();
        return result;
    }

    // A sales invoice of delivered lines; its number, or the failure text.
    QString invoice(const std::vector<Billed>& lines, const SaleNote& note = SaleNote()) {
        Recordset header = orderHeader(sale.newHeader(), note.customer, note.orderDate, note.requiredDate);
        assignText(header, QStringLiteral("credit_term"), QStringLiteral("30"));
        assignText(header, QStringLiteral("credit_limit"), QStringLiteral("5000"));
        assignText(header, QStringLiteral("Cur_Type"), note.currency);
        assignText(header, QStringLiteral("Cur_Rate"), note.rate);
        Recordset rows = sale.newLines();
        for (const Billed& b : lines) {
            rows.addNew();
            assignText(rows, QStringLiteral("Product_No"), b.item);
            assignText(rows, QStringLiteral("Description"), QStringLiteral("billed ") + b.item);
            assignText(rows, QStringLiteral("qty_to_bill"), QString::number(b.qty));
            assignText(rows, QStringLiteral("Unit_Price"), b.price);
            assignText(rows, QStringLiteral("do_no"), QString::number(b.doNo));
            assignText(rows, QStringLiteral("PO"), b.po);
            assignText(rows, QStringLiteral("VAT_code"), b.vatCode);
            assignText(rows, QStringLiteral("VAT_rate"), b.vatRate);
        }
        const QString result = sale.Send_Order(header, rows);
        lastReason = sale.lastFailureReason();
        return result;
    }

    // A sales credit note, each line copied from the customer's pick list
    // (store_customer_cn3) as the window copies it, with the description and
    // quantity the clerk types; its number, or the failure text.
    QString creditNote(const std::vector<Credited>& lines, int customer = kCustomer,
                       const QString& customerName = QStringLiteral("Acme Trading")) {
        static const char* const kPicked[] = {"Product_No", "Qty_bill", "Qty_cn",   "Sell_Price", "INV_No",
                                              "Do_no",      "Cur_Type", "Cur_Rate", "VAT_code",   "VAT_rate"};
        Recordset header = credit.newHeader();
        assignText(header, QStringLiteral("CustomerID"), QString::number(customer));
        assignText(header, QStringLiteral("EmployeeID"), QString::number(employee));
        Recordset pick = credit.Get_Customer_Order(customerName);
        Recordset rows = credit.newLines();
        for (const Credited& c : lines) {
            rows.addNew();
            for (pick.moveFirst(); !pick.eof(); pick.moveNext())
                if (pick.value(0).toString() == c.item && pick.value(4).toInt64() == c.invNo &&
                    pick.value(5).toInt64() == c.doNo)
                    for (int i = 0; i < 10; ++i)
                        assignText(rows, QLatin1String(kPicked[i]), pick.value(i).toString());
            // A line the list does not offer (credited in full, another customer's) as typed.
            assignText(rows, QStringLiteral("Product_No"), c.item);
            assignText(rows, QStringLiteral("INV_No"), QString::number(c.invNo));
            assignText(rows, QStringLiteral("Do_no"), QString::number(c.doNo));
            assignText(rows, QStringLiteral("Description"), QStringLiteral("credit ") + c.item);
            if (c.qty)
                assignText(rows, QStringLiteral("Qty_to_cn"), QString::number(*c.qty));
            rows.setValue(QStringLiteral("date_dt"), Variant(c.date));
            if (c.price)
                assignText(rows, QStringLiteral("Sell_Price"), *c.price);
            if (c.vatCode)
                assignText(rows, QStringLiteral("VAT_code"), *c.vatCode);
            if (c.vatRate)
                assignText(rows, QStringLiteral("VAT_rate"), *c.vatRate);
            if (c.curRate)
                assignText(rows, QStringLiteral("Cur_Rate"), *c.curRate);
            for (const char* field : {"Sell_Price", "VAT_code", "VAT_rate", "Cur_Rate"})
                if (rows.value(QLatin1String(field)).isBlank())
                    assignText(rows, QLatin1String(field), QStringLiteral("1"));
        }
        const QString result = credit.Send_Order(header, rows);
        lastReason = credit.lastFailureReason();
        return result;
    }
    // A sales journal entry of the customer; its number, or the failure text.
    QString journalEntry(const std::vector<JournalEntryLine>& lines, const JournalEntryNote& note = {},
                         int customer = kCustomer) {
        return writePartyJournal(salesEntry, employee, customer, lines, note, &lastReason);
    }

    clsDO_Entry delivery;
    clsSale_Entry sale;
    clsSale_CN credit;
    clsSale_Entry_Adj salesEntry;
    qint64 shipper = 0;
};

} // namespace orv::test
