// The kinds of the random book: each makes one valid write of its window's
// data class from what the window's lists offer, or one the database must
// refuse, and says what an accepted write does to the shadow model.
#include "RandomBook.h"

#include "cash/clsCashPymnt.h"
#include "cash/clsCashPymnt_Adj.h"
#include "cash/clsCashRec.h"
#include "forex/ForexLines.h"
#include "forex/clsAP_Forex.h"
#include "gl/clsGLEntry.h"
#include "gl/clsREEntry.h"
#include "inventory/clsStk_Adj.h"
#include "purchases/clsAPAdjust.h"
#include "purchases/clsGRN.h"
#include "purchases/clsPurCN.h"
#include "purchases/clsPurInv.h"
#include "purchases/clsPurInvAdj.h"
#include "sales/clsARAdjust.h"
#include "sales/clsDO_Entry.h"
#include "sales/clsSale_CN.h"
#include "sales/clsSale_Entry.h"
#include "sales/clsSale_Entry_Adj.h"
#include "ui/RecordFields.h"
#include "values/Money.h"
#include "vat/clsVATAdjust.h"
#include "vat/clsVAT_Recon.h"

#include <cmath>
#include <functional>
#include <memory>

namespace orv::test {

namespace {

// Accounts a journal line may name: no sub-ledger role.
const int kFree[] = {1010, 1500, 1510, 2000, 2500, 3000, 4100, 6000, 6100, 6200, 6300, 6400};
const char* const kRates[] = {"1.5", "0.7321", "1.29", "2"};

// Writes a signed count of cents as a decimal with two places: -1234 gives "-12.34", 5 gives
// "0.05" and 0 gives "0.00".
QString cents(qint64 c) {
    // The magnitude is split into units and cents, so the sign is written once in front; a
    // negative count's remainder would otherwise carry its own minus into the cents.
    const qint64 a = c < 0 ? -c : c;
    return QStringLiteral("%1%2.%3")
        .arg(c < 0 ? QLatin1String("-") : QLatin1String(""))
        .arg(a / 100)
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

// What a priced line adds to its open item, in the party's currency: the
// amount to whole cents and its VAT (the rate a fraction, as the lists give it).
qint64 gross(int qty, const QString& price, double vatFraction) {
    Currency p;
    Currency::tryParse(price, &p);
    // The quantity times the unit price's raw value is worked in orv::Wide and rounded to whole
    // cents before VAT is added.
    const orv::Wide nett = money::roundToCents(static_cast<orv::Wide>(qty) * p.raw());
    // Turns the VAT fraction into the scaled percent that percentOf takes: 0.07 gives
    // llround(70000) = 70000, times 10000 = 700000000. llround absorbs the float error in 0.07 *
    // 100.
    const auto percent = static_cast<orv::Wide>(std::llround(vatFraction * 100 * 10000)) * 10000;
    // Net plus VAT, in the raw units the shadow model's open items hold. Settlements subtract
    // cents times 100 from the same map.
    return static_cast<qint64>(nett + money::percentOf(nett, percent));
}

// A party as the documents name it. The code goes into CustomerID and keys the open-item model,
// the name filters the windows' lists, and the currency is written as Cur_Type.
struct Party {
    int code;
    QString name;
    QString currency;
};
// The foreign flag selects the USD customer and otherwise the SGD one. Their distinct codes keep
// their open items apart in the model.
Party customer(bool foreign) {
    return foreign ? Party{1210, QStringLiteral("Boston Imports"), QStringLiteral("USD")}
                   : Party{1200, QStringLiteral("Acme Trading"), QStringLiteral("SGD")};
}
// The same choice for suppliers. In the model's keys, the side letter 'S' also keeps them apart
// from customers.
Party supplier(bool foreign) {
    return foreign ? Party{2020, QStringLiteral("Ohio Tools"), QStringLiteral("USD")}
                   : Party{2010, QStringLiteral("Harbour Supplies"), QStringLiteral("SGD")};
}

// The Orders header the delivery order and the sales invoice fill.
void orderHeader(Recordset& h, const Party& c, qint64 employee, qint64 shipper, const QDate& date) {
    // Party, employee and shipper go in as text through assignText, as a window would type them.
    // The two dates are set as Variant values.
    assignText(h, QStringLiteral("CustomerID"), QString::number(c.code));
    assignText(h, QStringLiteral("EmployeeID"), QString::number(employee));
    h.setValue(QStringLiteral("OrderDate"), Variant(date));
    // The required date is always seven days after the order date.
    h.setValue(QStringLiteral("RequiredDate"), Variant(date.addDays(7)));
    assignText(h, QStringLiteral("ShipVia"), QString::number(shipper));
    assignText(h, QStringLiteral("ShipName"), c.name);
    assignText(h, QStringLiteral("ShipAddress"), QStringLiteral("1 Main St"));
    assignText(h, QStringLiteral("ShipCity"), QStringLiteral("Singapore"));
    // The region is written as an empty text rather than left unset.
    assignText(h, QStringLiteral("ShipRegion"), QString());
    assignText(h, QStringLiteral("ShipCountry"), QStringLiteral("Singapore"));
    assignText(h, QStringLiteral("ShipPostalCode"), QStringLiteral("123456"));
}

// The rows of a pick list the filter keeps, each as its texts.
std::vector<QStringList> rowsOf(Recordset rs, const std::function<bool(const Recordset&)>& keep) {
    // Each kept row becomes its cells in column order, so callers index the result by the list's
    // column positions, as the comments above each call record.
    std::vector<QStringList> rows;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // The filter sees the recordset positioned on the row in question. Returning false skips
        // that row without reading its cells.
        if (!keep(rs))
            continue;
        QStringList row;
        for (int c = 0; c < rs.fieldCount(); ++c)
            row << rs.value(c).toString();
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// Builds a general journal whose amounts sum to zero. Made invalid, it is broken in exactly one of
// five ways, each with the refusal text it expects.
RandomBook::Attempt RandomBook::journal(bool invalid) {
    auto data = std::make_shared<clsGLEntry>();
    const QDate date = nextDate();
    // count is the number of legs. The loop makes count - 1 free legs, and the last leg balances
    // them.
    const int count = 2 + pick(3);
    std::vector<std::pair<int, QString>> legs;
    qint64 total = 0;
    for (int i = 1; i < count; ++i) {
        // Each free amount is at least one cent and gets a random sign, so no free leg is zero.
        const qint64 c = (1 + pick(1000000)) * (chance(2) ? -1 : 1);
        legs.emplace_back(kFree[pick(12)], cents(c));
        total += c;
    }
    // The balancing leg: free legs of 12.34 and -5.00 total 734 cents, so the last is cents(-734),
    // "-7.34", and the lines sum to zero.
    legs.emplace_back(kFree[pick(12)], cents(-total));
    // One date per leg, all the same unless the invalid case below moves the last one.
    std::vector<QDate> dates(legs.size(), date);
    Attempt a;
    if (invalid) {
        switch (pick(5)) {
        case 0:
            // One cent off balance: with the total of 734 from the example, the last leg becomes
            // cents(-733), so the lines sum to one cent.
            legs.back().second = cents(1 - total);
            a.expected = QStringLiteral("document does not balance or spans years");
            break;
        case 1:
            // Only the last leg moves a year ahead, so the document spans two years while its
            // amounts still balance.
            dates.back() = date.addYears(1);
            a.expected = QStringLiteral("Journal_T: document spans two years");
            break;
        case 2:
            // The first leg's account is replaced by one outside kFree. The amounts still balance,
            // so only the sub-ledger rule can refuse the document.
            legs.front().first = chance(2) ? 1200 : 1300;
            a.expected = QStringLiteral("Journal_T: sub-ledger account");
            break;
        case 3:
            // Both legs are replaced by a pair that balances, but each amount has a third decimal
            // place.
            legs = {{6100, QStringLiteral("12.345")}, {1010, QStringLiteral("-12.345")}};
            a.expected = QStringLiteral("Journal_T: amount not in whole cents");
            break;
        default:
            // Balanced again, but each line is one cent over the per-line limit named in the
            // expected text.
            legs = {{6100, QStringLiteral("1000000000000.01")}, {1010, QStringLiteral("-1000000000000.01")}};
            a.expected = QStringLiteral("over the limit of 1,000,000,000,000.00 per line");
        }
    }
    // The lines are added only after the fault is chosen, so the recordset holds the legs and
    // dates as changed.
    Recordset lines = journalLines();
    for (size_t i = 0; i < legs.size(); ++i)
        addLine(lines, legs[i].first, legs[i].second, QStringLiteral("random journal"), dates[i]);
    a.seq = QStringLiteral("DOC");
    a.lines = lines.recordCount();
    // writer is a raw pointer. data stays alive because the write closure holds the shared_ptr, so
    // the pointer stays valid while the Attempt's write is kept.
    a.writer = data.get();
    a.failureText = clsGLEntry::kFailureText;
    // write captures the lines and the employee when the step is built. The header itself is built
    // only when write runs.
    a.write = [data, lines, e = m_employee] { return data->Send_Order(journalHeader(e), lines); };
    // apply ignores the number it is passed and only counts one more journal in the model.
    a.apply = [this](qint64) { ++m_documents[QStringLiteral("JNL")]; };
    return a;
}

// Builds a year-end closing journal from the accounts the closing window offers for a year. Made
// invalid right after a closing was posted, it sends that same closing again.
RandomBook::Attempt RandomBook::closing(bool invalid) {
    auto data = std::make_shared<clsREEntry>();
    Attempt a;
    // The repeat takes m_lastClosing as it stands, so its lines are exactly those of the closing
    // just built.
    if (invalid && m_closingJustPosted) {
        // The same closing again: its accounts are at zero now.
        a.expected = QStringLiteral("closing journal breaks the closing rules");
    } else {
        // The current year or the one before, never earlier than 2010.
        const int year = std::max(2010, m_date.year() - pick(2));
        Recordset offered = data->Get_GL_Code(QString::number(year));
        // With no accounts to close for that year, a plain journal takes its place, invalid or not
        // as asked.
        if (offered.recordCount() == 0)
            return journal(invalid);
        // m_lastClosing is cleared before it is refilled, so a later repeat sends only this
        // closing's lines.
        m_lastClosing.clear();
        // Each offered row gives its account from column 0 and its amount text from column 2.
        // Every line is dated the last day of the closed year.
        for (offered.moveFirst(); !offered.eof(); offered.moveNext())
            m_lastClosing.emplace_back(offered.value(0).toInt32(), offered.value(2).toString(),
                                       QDate(year, 12, 31));
    }
    Recordset lines = journalLines();
    for (const auto& [account, amount, date] : m_lastClosing)
        addLine(lines, account, amount, QStringLiteral("year end"), date);
    a.seq = QStringLiteral("DOC");
    a.lines = lines.recordCount();
    a.writer = data.get();
    a.failureText = clsREEntry::kFailureText;
    a.write = [data, lines, e = m_employee] { return data->Send_Order(journalHeader(e), lines); };
    // A closing counts as one more JNL in the model, the same as a journal.
    a.apply = [this](qint64) { ++m_documents[QStringLiteral("JNL")]; };
    return a;
}

// Builds a goods received note from a supplier for stock lines chosen from the product list. Made
// invalid, one chosen line gets a quantity not above zero or a negative unit cost.
RandomBook::Attempt RandomBook::goodsReceived(bool invalid) {
    auto data = std::make_shared<clsGRN>();
    // The foreign supplier is chosen one time in three and gets a rate from kRates; the local one
    // gets rate 1.
    const bool foreign = chance(3);
    const Party s = supplier(foreign);
    Recordset header = data->newHeader();
    assignText(header, QStringLiteral("CustomerID"), QString::number(s.code));
    assignText(header, QStringLiteral("EmployeeID"), QString::number(m_employee));
    // The PO reference carries the step counter, so each step's note has its own reference.
    assignText(header, QStringLiteral("PO"), QStringLiteral("PO-%1").arg(m_steps));
    assignText(header, QStringLiteral("Cur_Type"), s.currency);
    assignText(header, QStringLiteral("Cur_Rate"),
               foreign ? QLatin1String(kRates[pick(4)]) : QLatin1String("1"));
    // The stock list: category, item, name, VAT code, VAT rate, quantity.
    std::vector<QStringList> offered = rowsOf(data->Get_Products(), [](const Recordset&) { return true; });
    // choose narrows the offered products before any line is made.
    choose(offered, 3);
    const QDate date = nextDate();
    Recordset rows = data->newLines();
    std::vector<std::pair<QString, int>> received;
    Attempt a;
    // The index of the one line to break, or -1 when the document is to be accepted, so that no
    // line matches in the loop below.
    const int wrong = invalid ? pick(static_cast<int>(offered.size())) : -1;
    for (int i = 0; i < static_cast<int>(offered.size()); ++i) {
        const QStringList& o = offered[static_cast<size_t>(i)];
        int qty = 1 + pick(20);
        QString cost = price(1, 50);
        if (i == wrong && chance(2)) {
            // The broken quantity is zero or negative, never above 0.
            qty = -pick(2);
            a.expected = QStringLiteral("Temp_Stock_T: quantity not above 0");
        } else if (i == wrong) {
            // Prefixing a minus makes the cost negative and keeps its digits.
            cost = QStringLiteral("-") + cost;
            a.expected = QStringLiteral("Temp_Stock_T: unit cost missing or negative");
        }
        rows.addNew();
        rows.setValue(QStringLiteral("Date"), Variant(date));
        // o[1] is the item; o[3] and o[4] are its VAT code and rate, in the column order noted
        // above the list.
        assignText(rows, QStringLiteral("Product_No"), o[1]);
        assignText(rows, QStringLiteral("Qty_Order"), QString::number(qty));
        assignText(rows, QStringLiteral("Description"), QStringLiteral("received ") + o[1]);
        assignText(rows, QStringLiteral("Doc_Type"), QStringLiteral("GRN"));
        assignText(rows, QStringLiteral("Unit_Price_TI"), cost);
        assignText(rows, QStringLiteral("Order_Type"), QStringLiteral("PO"));
        assignText(rows, QStringLiteral("vat_code"), o[3]);
        assignText(rows, QStringLiteral("vat_rate"), o[4]);
        // Every line's quantity is recorded, including a broken one. apply is what an accepted
        // write does to the model.
        received.emplace_back(o[1], qty);
    }
    a.seq = QStringLiteral("DOC");
    a.lines = rows.recordCount();
    a.writer = data.get();
    a.failureText = clsGRN::kFailureText;
    a.write = [data, header, rows] { return data->Send_Order(header, rows); };
    // Adds each received quantity to the model's stock and counts one GRN.
    a.apply = [this, received](qint64) {
        for (const auto& [item, qty] : received)
            m_stock[item] += qty;
        ++m_documents[QStringLiteral("GRN")];
    };
    return a;
}

// Builds a supplier invoice for received lines that are not fully billed. Made invalid, it reuses
// one of the supplier's invoice numbers or bills one unit more than a line has left.
RandomBook::Attempt RandomBook::purchaseInvoice(bool invalid) {
    auto data = std::make_shared<clsPurInv>();
    const bool foreign = chance(3);
    const Party s = supplier(foreign);
    // Received lines to bill: item, received, billed, GRN, PO, currency,
    // rate, unit price, VAT code, VAT rate.
    std::vector<QStringList> offered = rowsOf(data->Get_Customer_Order(s.name), [](const Recordset& r) {
        // Keeps only the lines with more received than billed, so each has at least one unit left
        // to bill.
        return r.value(1).toInt64() > r.value(2).toInt64();
    });
    if (offered.empty())
        return goodsReceived(invalid);
    choose(offered, 3);
    Attempt a;
    // A fresh number from the run's tag and a counter: with m_tag 3 and m_made becoming 7 it is
    // 3001007. The increment gives each step a different number.
    qint64 invNo = 1000000LL * m_tag + 1000 + ++m_made;
    const auto used = m_invoiceNumbers.find(s.code);
    // Reuses a number the model recorded for this supplier, only when one exists. Because the
    // expected text is then set, the line fault below is skipped and exactly one fault is sent.
    if (invalid && chance(2) && used != m_invoiceNumbers.end()) {
        invNo = used->second[static_cast<size_t>(pick(static_cast<int>(used->second.size())))];
        a.expected = QStringLiteral("Purchases_T: supplier invoice number already used");
    }
    // Field names in the list's column order, so column i of an offered row goes to field
    // kFields[i].
    static const char* const kFields[] = {"ProductID", "Qty_GRN",  "Qty_Billed", "GRN_No",   "PO",
                                          "Cur_Type",  "Cur_Rate", "Unit_Price", "VAT_code", "VAT_rate"};
    Recordset header = data->newHeader();
    assignText(header, QStringLiteral("CustomerID"), QString::number(s.code));
    assignText(header, QStringLiteral("EmployeeID"), QString::number(m_employee));
    assignText(header, QStringLiteral("inv_no"), QString::number(invNo));
    header.setValue(QStringLiteral("Date_dt"), Variant(nextDate()));
    Recordset rows = data->newLines();
    qint64 owed = 0;
    for (const QStringList& o : offered) {
        const int left = o[1].toInt() - o[2].toInt();
        // Received 10 and billed 4 leave 6, so from 1 to 6 units are billed.
        int qty = 1 + pick(left);
        if (invalid && a.expected.isEmpty()) {
            // One unit more than is left, only on the first line and only if no fault was chosen
            // yet.
            qty = left + 1;
            a.expected = QStringLiteral("Purchases_T: quantity above what is not yet billed");
        }
        rows.addNew();
        for (int i = 0; i < 10; ++i)
            assignText(rows, QLatin1String(kFields[i]), o[i]);
        assignText(rows, QStringLiteral("Description"), QStringLiteral("billed ") + o[0]);
        assignText(rows, QStringLiteral("Qty_to_Bill"), QString::number(qty));
        // o[7] is the unit price and o[9] the VAT rate as a fraction. owed is what the model's
        // open item grows by.
        owed += gross(qty, o[7], o[9].toDouble());
    }
    a.seq = QStringLiteral("DOC");
    a.lines = rows.recordCount();
    a.writer = data.get();
    a.failureText = clsPurInv::kFailureText;
    a.write = [data, header, rows] { return data->Send_Order(header, rows); };
    // The supplier's invoice number is chosen here, so apply keys the open item by invNo and
    // ignores the number it is passed. The number is kept so a later step can reuse it and expect
    // a refusal.
    a.apply = [this, s, invNo, owed](qint64) {
        m_open[{QLatin1Char('S'), s.code, invNo}] += owed;
        m_invoiceNumbers[s.code].push_back(invNo);
        ++m_documents[QStringLiteral("PI")];
    };
    return a;
}

// Builds a delivery order to a customer for items with stock on hand. Made invalid, the first line
// ships one unit more than is held.
RandomBook::Attempt RandomBook::delivery(bool invalid) {
    auto data = std::make_shared<clsDO_Entry>();
    const Party c = customer(chance(3));
    // The stock list: category, item, name, VAT code, VAT rate, in stock.
    std::vector<QStringList> offered =
        rowsOf(data->Get_Products(), [](const Recordset& r) { return r.value(5).toInt64() > 0; });
    if (offered.empty())
        return goodsReceived(invalid);
    choose(offered, 3);
    const QDate date = nextDate();
    Recordset header = data->newHeader();
    orderHeader(header, c, m_employee, m_shipper, date);
    assignText(header, QStringLiteral("PO"), QStringLiteral("SO-%1").arg(m_steps));
    Recordset rows = data->newLines();
    std::vector<std::pair<QString, int>> shipped;
    Attempt a;
    for (const QStringList& o : offered) {
        const int held = o[5].toInt();
        // Never more than ten units and never more than is held: with 4 held it ships from 1 to 4.
        int qty = 1 + pick(std::min(held, 10));
        if (invalid && a.expected.isEmpty()) {
            qty = held + 1;
            a.expected = QStringLiteral("Temp_Stock_T: delivery exceeds stock on hand");
        }
        rows.addNew();
        rows.setValue(QStringLiteral("Date"), Variant(date));
        assignText(rows, QStringLiteral("Product_No"), o[1]);
        assignText(rows, QStringLiteral("Qty_Order"), QString::number(qty));
        assignText(rows, QStringLiteral("Description"), QStringLiteral("delivered ") + o[1]);
        assignText(rows, QStringLiteral("Doc_Type"), QStringLiteral("DO"));
        assignText(rows, QStringLiteral("Sell_Price"), price(2, 80));
        assignText(rows, QStringLiteral("Order_Type"), QStringLiteral("SO"));
        assignText(rows, QStringLiteral("vat_code"), o[3]);
        assignText(rows, QStringLiteral("vat_rate"), o[4]);
        shipped.emplace_back(o[1], qty);
    }
    // Orders take the ORD sequence, where the other documents take DOC.
    a.seq = QStringLiteral("ORD");
    a.lines = rows.recordCount();
    a.writer = data.get();
    a.failureText = clsDO_Entry::kFailureText;
    a.write = [data, header, rows] { return data->Send_Order(header, rows); };
    // The shipped quantities come off the model's stock.
    a.apply = [this, shipped](qint64) {
        for (const auto& [item, qty] : shipped)
            m_stock[item] -= qty;
        ++m_documents[QStringLiteral("DO")];
    };
    return a;
}

// Builds a sales invoice for delivered lines that are not fully billed. Made invalid, the first
// line bills one unit more than was delivered and not yet billed.
RandomBook::Attempt RandomBook::salesInvoice(bool invalid) {
    auto data = std::make_shared<clsSale_Entry>();
    const bool foreign = chance(3);
    const Party c = customer(foreign);
    // Delivery lines to bill: item, delivered, billed, DO, PO, price, VAT
    // code, VAT rate.
    std::vector<QStringList> offered = rowsOf(data->Get_Customer_Order(c.name), [](const Recordset& r) {
        // Keeps only the lines with more delivered than billed.
        return r.value(1).toInt64() > r.value(2).toInt64();
    });
    if (offered.empty())
        return delivery(invalid);
    choose(offered, 3);
    Recordset header = data->newHeader();
    orderHeader(header, c, m_employee, m_shipper, nextDate());
    // Every invoice gets the same credit term and credit limit text.
    assignText(header, QStringLiteral("credit_term"), QStringLiteral("30"));
    assignText(header, QStringLiteral("credit_limit"), QStringLiteral("5000"));
    assignText(header, QStringLiteral("Cur_Type"), c.currency);
    assignText(header, QStringLiteral("Cur_Rate"),
               foreign ? QLatin1String(kRates[pick(4)]) : QLatin1String("1"));
    Recordset rows = data->newLines();
    Attempt a;
    qint64 owed = 0;
    for (const QStringList& o : offered) {
        const int left = o[1].toInt() - o[2].toInt();
        int qty = 1 + pick(left);
        if (invalid && a.expected.isEmpty()) {
            qty = left + 1;
            a.expected = QStringLiteral("Sales_T: billed quantity exceeds delivered quantity");
        }
        rows.addNew();
        assignText(rows, QStringLiteral("Product_No"), o[0]);
        assignText(rows, QStringLiteral("Description"), QStringLiteral("billed ") + o[0]);
        assignText(rows, QStringLiteral("qty_to_bill"), QString::number(qty));
        assignText(rows, QStringLiteral("Unit_Price"), o[5]);
        assignText(rows, QStringLiteral("do_no"), o[3]);
        assignText(rows, QStringLiteral("PO"), o[4]);
        assignText(rows, QStringLiteral("VAT_code"), o[6]);
        assignText(rows, QStringLiteral("VAT_rate"), o[7]);
        // o[5] is the unit price and o[7] the VAT rate as a fraction.
        owed += gross(qty, o[5], o[7].toDouble());
    }
    a.seq = QStringLiteral("ORD");
    a.lines = rows.recordCount();
    a.writer = data.get();
    a.failureText = clsSale_Entry::kFailureText;
    a.write = [data, header, rows] { return data->Send_Order(header, rows); };
    // The sales invoice's number is not chosen here, so apply keys the customer's open item by the
    // number it is handed.
    a.apply = [this, c, owed](qint64 number) {
        m_open[{QLatin1Char('C'), c.code, number}] += owed;
        ++m_documents[QStringLiteral("INV")];
    };
    return a;
}

// Builds a stock count for one product account set, each line stating a count near what is held.
// Made invalid, the first line counts a negative quantity.
RandomBook::Attempt RandomBook::stockCount(bool invalid) {
    auto data = std::make_shared<clsStk_Adj>();
    // Each set is chosen half the time. Its id filters the list, and its stock account goes into
    // the header.
    const QString set = chance(2) ? QStringLiteral("PARTS") : QStringLiteral("STANDARD");
    const QString setId =
        firstValue(QStringLiteral("SELECT Acctset_ID FROM Product_AccountSet_T WHERE Pdt_Acctset_VC = ?"),
                   {Variant(set)});
    const QString stockAccount = firstValue(
        QStringLiteral("SELECT Stock_IN FROM Product_AccountSet_T WHERE Pdt_Acctset_VC = ?"), {Variant(set)});
    // The stock rows of the set: stock row, item, quantity, unit price, name.
    std::vector<QStringList> offered =
        rowsOf(data->Get_Customer_Order(setId), [](const Recordset&) { return true; });
    if (offered.empty())
        return goodsReceived(invalid);
    choose(offered, 2);
    Recordset header = data->newHeader();
    assignText(header, QStringLiteral("EmployeeID"), QString::number(m_employee));
    assignText(header, QStringLiteral("Stock_IN"), stockAccount);
    header.setValue(QStringLiteral("Date"), Variant(nextDate()));
    Recordset rows = data->newLines();
    std::vector<std::pair<QString, int>> counted;
    Attempt a;
    for (const QStringList& o : offered) {
        const int held = o[2].toInt();
        // The count is the held quantity plus or minus up to 3, clipped at zero: 2 held and a
        // shift of -3 give -1, which is written as 0.
        int qty = std::max(0, held + pick(7) - 3);
        if (invalid && a.expected.isEmpty()) {
            // A count of -1 to -3.
            qty = -1 - pick(3);
            a.expected = QStringLiteral("Stock_Adj_T: counted quantity negative");
        }
        rows.addNew();
        assignText(rows, QStringLiteral("Doc_ID"), o[0]);
        assignText(rows, QStringLiteral("Pdt_ID_VC"), o[1]);
        assignText(rows, QStringLiteral("Qty_NU"), QString::number(qty));
        // A row without a unit price is written at "1.00".
        assignText(rows, QStringLiteral("Unit_Price_TI"), o[3].isEmpty() ? QStringLiteral("1.00") : o[3]);
        assignText(rows, QStringLiteral("Description"), QStringLiteral("stock count"));
        assignText(rows, QStringLiteral("GL_ID"), QStringLiteral("5100"));
        // Stores the change, not the count, so adding it in apply leaves the model's stock at the
        // counted quantity: 5 held and 3 counted store -2.
        counted.emplace_back(o[1], qty - held);
    }
    a.seq = QStringLiteral("DOC");
    a.lines = rows.recordCount();
    a.writer = data.get();
    a.failureText = clsStk_Adj::kFailureText;
    a.write = [data, header, rows] { return data->Send_Order(header, rows); };
    a.apply = [this, counted](qint64) {
        for (const auto& [item, change] : counted)
            m_stock[item] += change;
        ++m_documents[QStringLiteral("STK")];
    };
    return a;
}

// Builds VAT adjustment lines against the unmatched records of one VAT code. Made invalid, the
// first line's amount has three decimals or names the code's own VAT control account.
RandomBook::Attempt RandomBook::vatAdjustment(bool invalid) {
    auto data = std::make_shared<clsVATAdjust>();
    // The codes, then the unmatched records of one: party, type, reference, amount, date.
    const std::vector<QStringList> codes =
        rowsOf(data->Get_Table_Recordset(QStringLiteral("VAT_T")), [](const Recordset&) { return true; });
    // A code holding records to adjust, tried in random order.
    const int first = pick(static_cast<int>(codes.size()));
    // Starting from a random code, the loop wraps with the modulo, so each code is tried at most
    // once until one lists records.
    QStringList code;
    std::vector<QStringList> offered;
    for (size_t i = 0; i < codes.size() && offered.empty(); ++i) {
        code = codes[(static_cast<size_t>(first) + i) % codes.size()];
        // Column 1 of a code's row is what the list and the details are looked up by.
        offered = rowsOf(data->Get_Customer_Order(code[1]), [](const Recordset&) { return true; });
    }
    if (offered.empty())
        return salesInvoice(invalid);
    // The code's details supply the header's VAT code and rate, and the control account for the
    // invalid case.
    Recordset vat = data->Get_Customer_Details(code[1]);
    choose(offered, 3);
    Recordset header = data->newHeader();
    assignText(header, QStringLiteral("EmployeeID"), QString::number(m_employee));
    header.setValue(QStringLiteral("VAT_Code"), vat.value(QStringLiteral("VAT_Code")));
    header.setValue(QStringLiteral("VAT_Rate"), vat.value(QStringLiteral("VAT_Rate")));
    header.setValue(QStringLiteral("Date"), Variant(nextDate()));
    Recordset rows = data->newLines();
    Attempt a;
    for (const QStringList& o : offered) {
        // A signed amount of one cent or more, with either sign equally likely.
        QString amount = cents((1 + pick(100000)) * (chance(2) ? -1 : 1));
        int account = kFree[pick(12)];
        if (invalid && a.expected.isEmpty()) {
            if (chance(2)) {
                // Appending a digit adds a third decimal place: "12.34" becomes "12.345".
                amount += QStringLiteral("5");
                a.expected = QStringLiteral("Temp_VAT_Control: amount not in whole cents");
            } else {
                // The line names the code's own control account, which the expected text says is
                // refused.
                account = vat.value(QStringLiteral("VAT_Control")).toInt32();
                a.expected = QStringLiteral("Temp_VAT_Control: the code's own VAT control account");
            }
        }
        rows.addNew();
        assignText(rows, QStringLiteral("CustomerID"), o[0]);
        assignText(rows, QStringLiteral("vat_ref"), o[2]);
        assignText(rows, QStringLiteral("Description"), QStringLiteral("VAT adjusted"));
        assignText(rows, QStringLiteral("VAT_Input_Output"), amount);
        assignText(rows, QStringLiteral("GL_ID"), QString::number(account));
    }
    a.seq = QStringLiteral("DOC");
    a.lines = rows.recordCount();
    a.writer = data.get();
    a.failureText = clsVATAdjust::kFailureText;
    a.write = [data, header, rows] { return data->Send_Order(header, rows); };
    // apply only counts the document; the model's open items and stock do not change.
    a.apply = [this](qint64) { ++m_documents[QStringLiteral("VATA")]; };
    return a;
}

// Whether a translation holds a document dated `date` off a party's item:
// one not yet reversed, or one of that day or later.
bool RandomBook::translationHolds(bool customers, int party, qint64 invNo, const QDate& date) {
    // The table follows the side. A non-empty first value means such a row exists, so the item is
    // held.
    return !firstValue(QStringLiteral(
                           "SELECT 1 FROM %1 WHERE creditorid = ? AND inv_no = ? AND (Reversed_By IS NULL "
                           "OR Trans_Date >= ?)")
                           .arg(customers ? QLatin1String("Forex_Unrealised_AR_T")
                                          : QLatin1String("Forex_Unrealised_T")),
                       {Variant(std::int64_t{party}), Variant(std::int64_t{invNo}), Variant(date)})
                .isEmpty();
}

// Builds a credit note that credits each billed line whole, kept within what its invoice still
// owes in the model and off invoices a translation holds. Made invalid, it credits beyond what is
// open or a held invoice, reuses a supplier note number, or credits one unit too many.
RandomBook::Attempt RandomBook::creditNote(bool customers, bool invalid) {
    // One pointer serves both classes. Each use casts back to the class that the same customers
    // flag built.
    std::shared_ptr<PartyDataClass> data;
    if (customers)
        data = std::make_shared<clsSale_CN>();
    else
        data = std::make_shared<clsPurCN>();
    const Party p = customers ? customer(chance(3)) : supplier(chance(3));
    const QChar side = customers ? QLatin1Char('C') : QLatin1Char('S');
    // Billed lines left to credit: item, billed, credited, price, invoice,
    // note, currency, rate, VAT code, VAT rate. Each is credited whole.
    const auto read = [&] {
        return customers ? static_cast<clsSale_CN&>(*data).Get_Customer_Order(p.name)
                         : static_cast<clsPurCN&>(*data).Get_Customer_Order(p.name);
    };
    std::vector<QStringList> offered = rowsOf(read(), [](const Recordset&) { return true; });
    const auto lineGross = [](const QStringList& o) {
        // The line's whole remaining quantity is priced: billed 5 and credited 2 give 3 units at
        // o[3], with VAT at o[9].
        return gross(o[1].toInt() - o[2].toInt(), o[3], o[9].toDouble());
    };
    const auto openOf = [&](const QStringList& o) {
        const auto it = m_open.find({side, p.code, o[4].toLongLong()});
        // An invoice with no open item in the model counts as owing nothing, so any of its lines
        // goes to beyondOpen.
        return it == m_open.end() ? qint64{0} : it->second;
    };
    Attempt a;
    // A line above what its invoice still owes (part of it settled), when there is one.
    std::vector<QStringList> beyondOpen;
    // These lines are collected before they are removed, as candidates for an invalid note.
    for (const QStringList& o : offered)
        if (lineGross(o) > openOf(o))
            beyondOpen.push_back(o);
    std::erase_if(offered, [&](const QStringList& o) { return lineGross(o) > openOf(o); });
    // A line of an invoice a translation holds off the note's day, left to the refusal.
    const QDate date = nextDate();
    std::vector<QStringList> held;
    // Lines of invoices that a translation holds on the note's own date move to held.
    std::erase_if(offered, [&](const QStringList& o) {
        if (!translationHolds(customers, p.code, o[4].toLongLong(), date))
            return false;
        held.push_back(o);
        return true;
    });
    // With nothing usable left, an invoice of the same side is made instead, unless an invalid
    // note can be built from beyondOpen or held.
    if (offered.empty() && !(invalid && (!beyondOpen.empty() || !held.empty())))
        return customers ? salesInvoice(invalid) : purchaseInvoice(invalid);
    choose(offered, 3);
    // Lines of one invoice together may owe more than it does: keep those it covers.
    std::map<qint64, qint64> taken;
    // A running total per invoice: with 100 open and lines of 60 then 50, the first is kept (taken
    // 60) and the second is dropped, since 110 > 100.
    std::erase_if(offered, [&](const QStringList& o) {
        qint64& t = taken[o[4].toLongLong()];
        if (t + lineGross(o) > openOf(o))
            return true;
        t += lineGross(o);
        return false;
    });
    // Half the time, one beyond-open line alone.
    if (invalid && !beyondOpen.empty() && chance(2)) {
        offered = {beyondOpen.front()};
        a.expected = customers ? QStringLiteral("Sales_T: credit exceeds the invoice's open amount")
                               : QStringLiteral("Purchases_T: credit exceeds the invoice's open amount");
    } else if (invalid && !held.empty() && (offered.empty() || chance(2))) {
        offered = {held.front()};
        a.expected = customers ? QStringLiteral("Sales_T: credit note held back by a translation")
                               : QStringLiteral("Purchases_T: credit note held back by a translation");
    }
    // Can still be empty, for example when invalid with only beyond-open lines and the coin falls
    // against them; an invoice is made instead.
    if (offered.empty())
        return customers ? salesInvoice(invalid) : purchaseInvoice(invalid);
    // Numbered as purchase invoices are, from the same m_made counter.
    qint64 cnNo = 1000000LL * m_tag + 1000 + ++m_made;
    const auto used = m_creditNumbers.find(p.code);
    // Only supplier notes carry a number. It is reused only when no other fault has been chosen.
    if (!customers && invalid && a.expected.isEmpty() && chance(2) && used != m_creditNumbers.end()) {
        cnNo = used->second[static_cast<size_t>(pick(static_cast<int>(used->second.size())))];
        a.expected = QStringLiteral("Purchases_T: credit note number already used");
    }
    // The sales and purchase lists name the same ten columns differently. Both arrays follow the
    // list's column order.
    static const char* const kSales[] = {"Product_No", "Qty_bill", "Qty_cn",   "Sell_Price", "INV_No",
                                         "Do_no",      "Cur_Type", "Cur_Rate", "VAT_code",   "VAT_rate"};
    static const char* const kPurchases[] = {"ProductID", "Qty_Bill", "Qty_CN",   "Buying_Price", "inv_no",
                                             "GRN_No",    "Cur_Type", "Cur_Rate", "VAT_code",     "VAT_rate"};
    Recordset header = data->newHeader();
    assignText(header, QStringLiteral("CustomerID"), QString::number(p.code));
    assignText(header, QStringLiteral("EmployeeID"), QString::number(m_employee));
    // A supplier note carries its number and date in the header; a customer note carries its date
    // on each line below.
    if (!customers) {
        assignText(header, QStringLiteral("inv_number"), QString::number(cnNo));
        header.setValue(QStringLiteral("date_dt"), Variant(date));
    }
    Recordset rows = data->newLines();
    std::vector<std::pair<qint64, qint64>> credited; // invoice, gross
    for (const QStringList& o : offered) {
        int qty = o[1].toInt() - o[2].toInt();
        // One unit more than the line has left, on the first line only and only if no fault was
        // chosen yet.
        if (invalid && a.expected.isEmpty()) {
            qty += 1;
            a.expected = customers
                             ? QStringLiteral("Sales_T: credit exceeds what the invoice line has left")
                             : QStringLiteral("Purchases_T: credit exceeds what the invoice line has left");
        }
        rows.addNew();
        for (int i = 0; i < 10; ++i)
            assignText(rows, QLatin1String(customers ? kSales[i] : kPurchases[i]), o[i]);
        assignText(rows, QStringLiteral("Description"), QStringLiteral("credit ") + o[0]);
        assignText(rows, customers ? QStringLiteral("Qty_to_cn") : QStringLiteral("Qty_to_CN"),
                   QString::number(qty));
        if (customers)
            rows.setValue(QStringLiteral("date_dt"), Variant(date));
        // Records the line's whole remaining gross against its invoice for apply.
        credited.emplace_back(o[4].toLongLong(), lineGross(o));
    }
    a.seq = QStringLiteral("DOC");
    a.lines = rows.recordCount();
    a.writer = data.get();
    a.failureText = customers ? clsSale_CN::kFailureText : clsPurCN::kFailureText;
    // write calls the concrete class that the captured flag names, as data was built.
    a.write = [data, customers, header, rows] {
        return customers ? static_cast<clsSale_CN&>(*data).Send_Order(header, rows)
                         : static_cast<clsPurCN&>(*data).Send_Order(header, rows);
    };
    // apply lowers each credited invoice's open item. Only supplier note numbers are kept, and
    // only those are reused.
    a.apply = [this, p, side, customers, cnNo, credited](qint64) {
        for (const auto& [invNo, g] : credited)
            m_open[{side, p.code, invNo}] -= g;
        if (!customers)
            m_creditNumbers[p.code].push_back(cnNo);
        ++m_documents[customers ? QStringLiteral("SCN") : QStringLiteral("PCN")];
    };
    return a;
}

// Builds a settlement of a party's open invoices: an AR or AP adjustment, a collection or a
// payment. Made invalid, it settles an item a translation holds, reuses a cheque number, names a
// sub-ledger account or allocates beyond what is open.
RandomBook::Attempt RandomBook::settlement(Settles which, bool invalid) {
    // Adjustments and collections settle customers; collections and payments go through the bank.
    const bool customers = which == Settles::ArAdjustment || which == Settles::Collection;
    const bool cash = which == Settles::Collection || which == Settles::Payment;
    std::shared_ptr<SettlementDataClass> data;
    Attempt a;
    QString kind;
    // Each case sets the data class, its failure text and the document kind the model counts.
    switch (which) {
    case Settles::ArAdjustment:
        data = std::make_shared<clsARAdjust>();
        a.failureText = clsARAdjust::kFailureText;
        kind = QStringLiteral("ARA");
        break;
    case Settles::ApAdjustment:
        data = std::make_shared<clsAPAdjust>();
        a.failureText = clsAPAdjust::kFailureText;
        kind = QStringLiteral("APA");
        break;
    case Settles::Collection:
        data = std::make_shared<clsCashRec>();
        a.failureText = clsCashRec::kFailureText;
        kind = QStringLiteral("RC");
        break;
    case Settles::Payment:
        data = std::make_shared<clsCashPymnt>();
        a.failureText = clsCashPymnt::kFailureText;
        kind = QStringLiteral("PY");
        break;
    }
    // A party with open invoices (number, payable, settled, balance, rate),
    // the foreign one a third of the time when both have some.
    bool foreign = chance(3);
    Party p = customers ? customer(foreign) : supplier(foreign);
    std::vector<QStringList> offered =
        rowsOf(data->Get_Customer_Order(p.name), [](const Recordset&) { return true; });
    // When the chosen party has nothing open, the other party of the same side is tried once. If
    // it has nothing open either, offered stays empty.
    if (offered.empty()) {
        foreign = !foreign;
        p = customers ? customer(foreign) : supplier(foreign);
        offered = rowsOf(data->Get_Customer_Order(p.name), [](const Recordset&) { return true; });
    }
    const QString table = customers ? QStringLiteral("Sales_T: ") : QStringLiteral("Purchases_T: ");
    // An item a translation holds off the settlement's day (one not yet
    // reversed, or one of that day or later; the list still shows one
    // translated after today, or reversed) is left out; made invalid, the
    // step settles one such item alone, the refusal expected.
    QDate date = nextDate();
    std::vector<QStringList> held;
    std::erase_if(offered, [&](const QStringList& o) {
        if (!translationHolds(customers, p.code, o[0].toLongLong(), date))
            return false;
        held.push_back(o);
        return true;
    });
    // A held item is settled only when the step is invalid and one exists, and always when no
    // other item is left.
    const bool settlesHeld = invalid && !held.empty() && (offered.empty() || chance(2));
    if (offered.empty() && !settlesHeld)
        return customers ? salesInvoice(invalid) : purchaseInvoice(invalid);
    if (settlesHeld) {
        // Its invoice is dated no later than the translation, so it stays held.
        offered = {held.front()};
        a.expected = table + QStringLiteral("settlement held back by a translation");
    } else {
        choose(offered, 3);
    }
    // The payment rate is drawn once for the whole document.
    const QString rate = foreign ? QLatin1String(kRates[pick(4)]) : QLatin1String("1");
    Recordset header = data->newHeader();
    assignText(header, QStringLiteral("CustomerID"), QString::number(p.code));
    assignText(header, QStringLiteral("EmployeeID"), QString::number(m_employee));
    // Dated on or after every invoice it settles, as the window asks.
    for (const QStringList& o : offered)
        date = std::max(date, data->Get_Invoice_Date(p.code, o[0].toLongLong()));
    // m_date takes the settlement's date.
    m_date = date;
    header.setValue(QStringLiteral("Date"), Variant(date));
    assignText(header, QStringLiteral("Cur_Type"), p.currency);
    assignText(header, QStringLiteral("Pymnt_Rate"), rate);
    if (cash) {
        assignText(header, QStringLiteral("Bank_Code_VC"), QStringLiteral("1000"));
        // A "Q" prefix with the tag and the counter gives a new cheque number.
        QString cheque = QStringLiteral("Q%1-%2").arg(m_tag).arg(++m_made);
        const int taken = firstValue(QStringLiteral("SELECT count(*) FROM Cash_T")).toInt();
        if (invalid && a.expected.isEmpty() && taken > 0 && chance(2)) {
            cheque =
                firstValue(QStringLiteral("SELECT Chq_No_VC FROM Cash_T ORDER BY Row_ID LIMIT 1 OFFSET ?"),
                           {Variant(std::int64_t{pick(taken)})});
            a.expected = QStringLiteral("Cash_T: cheque number used before");
        }
        assignText(header, QStringLiteral("Chq_No_VC"), cheque);
    }
    Recordset rows = data->newLines();
    std::vector<std::pair<qint64, qint64>> settled; // invoice, amount raw
    for (const QStringList& o : offered) {
        Currency balance;
        Currency::tryParse(o[3], &balance);
        // The raw value is a hundred times cents: "12.34" parses to raw 123400, which gives 1234.
        const qint64 open = balance.raw() / 100; // in cents
        // One time in three the whole balance is settled; otherwise from one cent up to the
        // balance, capped at 1000000 cents.
        qint64 amount = chance(3) ? open : 1 + pick(static_cast<int>(std::min<qint64>(open, 1000000)));
        int account = kFree[pick(12)];
        if (invalid && a.expected.isEmpty()) {
            if (!cash && chance(2)) {
                // Names either the party's own code or account 1000 instead of a free account.
                account = chance(2) ? p.code : 1000;
                a.expected = table + QStringLiteral("adjustment against a sub-ledger account");
            } else {
                // One cent more than is open on the invoice.
                amount = open + 1;
                a.expected = table + QStringLiteral("allocation exceeds what is open on the invoice");
            }
        }
        rows.addNew();
        // The open invoice's figures as the list gives them, then what the clerk types.
        for (const auto& [field, column] : {std::pair{0, 0}, {2, 1}, {3, 2}, {rows.fieldCount() - 1, 4}})
            assignText(rows, rows.field(field).name, o[column]);
        assignText(rows, QStringLiteral("Description"), QStringLiteral("settled ") + o[0]);
        // Field 4 takes the typed amount as a two-place decimal.
        assignText(rows, rows.field(4).name, cents(amount));
        // Only adjustments name a GL account; cash documents name none.
        if (!cash)
            assignText(rows, QStringLiteral("GL_ID"), QString::number(account));
        // Cents times 100 puts the amount in the raw units m_open holds.
        settled.emplace_back(o[0].toLongLong(), amount * 100);
    }
    a.seq = QStringLiteral("DOC");
    a.lines = rows.recordCount();
    a.writer = data.get();
    a.write = [data, header, rows] { return data->Send_Order(header, rows); };
    a.apply = [this, p, customers, cash, rate, settled, kind](qint64) {
        orv::Wide paymentRate = 0;
        // The payment rate text becomes the fixed form that timesRate takes.
        money::rateFromDouble(rate.toDouble(), &paymentRate);
        for (const auto& [invNo, amount] : settled) {
            // Lowers the invoice's open item by the raw amount.
            m_open[{customers ? QLatin1Char('C') : QLatin1Char('S'), p.code, invNo}] -= amount;
            if (cash)
                m_banks[1000] +=
                    (customers ? 1 : -1) * static_cast<qint64>(money::timesRate(amount, paymentRate));
        }
        ++m_documents[kind];
    };
    return a;
}

// Builds a VAT reconciliation that moves VAT records of one status to the other by copying listed
// rows. Made invalid, it sends the first chosen record twice.
RandomBook::Attempt RandomBook::vatReconciliation(bool invalid) {
    auto data = std::make_shared<clsVAT_Recon>();
    // The records of one status, each copied cell by cell as the window copies
    // a dropped row; the other status when that one lists none.
    QString status = chance(2) ? QStringLiteral("0") : QStringLiteral("1");
    const auto keep = [](const Recordset&) { return true; };
    std::vector<QStringList> offered = rowsOf(data->Get_Customer_Order(status), keep);
    if (offered.empty()) {
        status = status == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
        offered = rowsOf(data->Get_Customer_Order(status), keep);
    }
    if (offered.empty())
        return vatAdjustment(invalid);
    // listed keeps the whole list before choose narrows offered.
    const std::vector<QStringList> listed = offered;
    choose(offered, 4);
    Attempt a;
    if (invalid) {
        // The same record twice, where the list holds it once: the first line
        // changes it, so the second finds none of its status left.
        const auto same = [&](const QStringList& r) {
            // Two rows count as the same record when columns 0, 1, 2, 5 and 7 agree.
            for (int c : {0, 1, 2, 5, 7})
                if (r[c] != offered[0][c])
                    return false;
            return true;
        };
        // The row is doubled only when exactly one listed row matches. Otherwise nothing is added
        // and the expected text stays empty.
        if (std::count_if(listed.begin(), listed.end(), same) == 1) {
            offered.push_back(offered[0]);
            a.expected = QStringLiteral("VAT_Return: no such VAT record of the other status");
        }
    }
    Recordset header = data->newHeader();
    assignText(header, QStringLiteral("EmployeeID"), QString::number(m_employee));
    header.setValue(QStringLiteral("Date"), Variant(nextDate()));
    Recordset rows = data->newLines();
    for (const QStringList& o : offered) {
        rows.addNew();
        // The first nine cells go into the first nine fields, in order.
        for (int cell = 0; cell < 9; ++cell)
            assignText(rows, rows.field(cell).name, o[cell]);
    }
    a.seq = QStringLiteral("DOC");
    a.lines = rows.recordCount();
    a.writer = data.get();
    a.failureText = clsVAT_Recon::kFailureText;
    a.write = [data, header, rows] { return data->Send_Order(header, rows); };
    a.apply = [this](qint64) { ++m_documents[QStringLiteral("VATR")]; };
    return a;
}

// A bank adjustment of the main bank: one to three lines on free accounts,
// each a signed amount. Made invalid, a line names the bank itself, or the
// cheque is one a cash document took.
RandomBook::Attempt RandomBook::bankAdjustment(bool invalid) {
    auto data = std::make_shared<clsCashPymnt_Adj>();
    Attempt a;
    // The failure text is set first; writer and write are set after the lines are made.
    a.failureText = clsCashPymnt_Adj::kFailureText;
    Recordset header = data->newHeader();
    assignText(header, QStringLiteral("EmployeeID"), QString::number(m_employee));
    // m_date takes the document's date.
    m_date = nextDate();
    header.setValue(QStringLiteral("Date"), Variant(m_date));
    assignText(header, QStringLiteral("Bank_Code_VC"), QStringLiteral("1000"));
    // The "B" prefix and the counter keep this number apart from the settlements' "Q" cheques.
    QString cheque = QStringLiteral("B%1-%2").arg(m_tag).arg(++m_made);
    const int taken = firstValue(QStringLiteral("SELECT count(*) FROM Cash_T")).toInt();
    // Half the time, when Cash_T has rows, the cheque number is reused. Otherwise an invalid
    // document's last line names the bank.
    if (invalid && taken > 0 && chance(2)) {
        cheque = firstValue(QStringLiteral("SELECT Chq_No_VC FROM Cash_T ORDER BY Row_ID LIMIT 1 OFFSET ?"),
                            {Variant(std::int64_t{pick(taken)})});
        a.expected = QStringLiteral("Cash_T: cheque number used before");
    }
    assignText(header, QStringLiteral("Chq_No_VC"), cheque);
    Recordset rows = data->newLines();
    const int lines = 1 + pick(3);
    qint64 debited = 0; // raw
    for (int i = 0; i < lines; ++i) {
        int account = kFree[pick(12)];
        // Only the last line names account 1000, and only when no cheque fault was chosen.
        if (invalid && a.expected.isEmpty() && i == lines - 1) {
            account = 1000;
            a.expected = QStringLiteral("Cash_Adj_T: the document's own bank");
        }
        // A signed amount of one cent or more, in cents.
        const qint64 amount = (chance(2) ? 1 : -1) * (1 + pick(100000)); // cents
        rows.addNew();
        assignText(rows, QStringLiteral("GL_ID"), QString::number(account));
        assignText(rows, QStringLiteral("Descrip_VC"), QStringLiteral("bank adjustment"));
        assignText(rows, QStringLiteral("Amount_NU"), cents(amount));
        // debited adds up the raw units; apply takes them off bank 1000, so a line of 12.34 lowers
        // the bank by raw 123400.
        debited += amount * 100;
    }
    a.seq = QStringLiteral("DOC");
    // The count of lines made, which is also the number of rows added.
    a.lines = lines;
    a.writer = data.get();
    a.write = [data, header, rows] { return data->Send_Order(header, rows); };
    a.apply = [this, debited](qint64) {
        m_banks[1000] -= debited;
        ++m_documents[QStringLiteral("BNK")];
    };
    return a;
}

// Builds a sales or purchase journal entry posting free-account lines to a party's item. Made
// invalid, it uses an item a translation holds, reuses a supplier invoice number, or breaks its
// last line.
RandomBook::Attempt RandomBook::partyJournalEntry(bool invalid, bool sales) {
    std::shared_ptr<PartyJournalDataClass> data;
    if (sales)
        data = std::make_shared<clsSale_Entry_Adj>();
    else
        data = std::make_shared<clsPurInvAdj>();
    const bool foreign = chance(3);
    const Party p = sales ? customer(foreign) : supplier(foreign);
    const QChar side = sales ? QLatin1Char('C') : QLatin1Char('S');
    Attempt a;
    // A sales entry adds to an item of a local customer now and then (a
    // foreign one's may be translated); a purchase entry's number is new for
    // the supplier, unless it is to be refused.
    qint64 invNo = 1000000LL * m_tag + 500000 + ++m_made;
    // For a local customer, each open item of that customer with a positive balance has a one in
    // four chance to become the target; the last one chosen wins.
    for (const auto& [key, open] : m_open)
        if (sales && !foreign && std::get<0>(key) == side && std::get<1>(key) == p.code && open > 0 &&
            chance(4))
            invNo = std::get<2>(key);
    const QDate date = nextDate();
    // Made invalid, a foreign customer's entry may add to an item a
    // translation holds off the entry's day.
    const QString held =
        sales && foreign && invalid && chance(2)
            ? firstValue(QStringLiteral("SELECT inv_no FROM Forex_Unrealised_AR_T WHERE creditorid = ? AND "
                                        "(Reversed_By IS NULL OR Trans_Date >= ?) ORDER BY Row_ID LIMIT 1"),
                         {Variant(std::int64_t{p.code}), Variant(date)})
            : QString();
    // The entry then adds to the held item. Because the expected text is set, no line fault is
    // added.
    if (!held.isEmpty()) {
        invNo = held.toLongLong();
        a.expected = QStringLiteral("Sales_Adj_T: entry held back by a translation");
    }
    const auto used = m_invoiceNumbers.find(p.code);
    // One time in three, a purchase entry reuses a number the model recorded for the supplier.
    if (!sales && invalid && chance(3) && used != m_invoiceNumbers.end()) {
        invNo = used->second[static_cast<size_t>(pick(static_cast<int>(used->second.size())))];
        a.expected = QStringLiteral("Purchases_Adj_T: supplier invoice number already used");
    }
    Recordset header = data->newHeader();
    assignText(header, QStringLiteral("CustomerID"), QString::number(p.code));
    assignText(header, QStringLiteral("EmployeeID"), QString::number(m_employee));
    assignText(header, QStringLiteral("inv_no"), QString::number(invNo));
    header.setValue(QStringLiteral("Date"), Variant(date));
    assignText(header, QStringLiteral("Cur_Type"), p.currency);
    assignText(header, QStringLiteral("Cur_Rate"),
               foreign ? QLatin1String(kRates[pick(4)]) : QLatin1String("1"));
    Recordset rows = data->newLines();
    const QString table = sales ? QStringLiteral("Sales_Adj_T") : QStringLiteral("Purchases_Adj_T");
    qint64 owed = 0;
    const int lines = 1 + pick(3);
    for (int i = 0; i < lines; ++i) {
        int qty = 1 + pick(3);
        // A purchase entry's later lines may take off up to half of what the
        // lines before add up to, so the item stays above zero.
        qint64 c = (1 + pick(100000)) * (!sales && i > 0 && chance(3) ? -1 : 1);
        if (c < 0)
            c = -std::min<qint64>(-c, owed / 100 / qty / 2);
        QString unit = cents(c);
        int account = kFree[pick(12)];
        if (invalid && a.expected.isEmpty() && i == lines - 1) {
            // A sales entry draws one of two faults and a purchase entry one of three.
            const int fault = pick(sales ? 2 : 3);
            // With one unit, the unit price is the line's whole amount.
            qty = 1;
            if (fault == 0) {
                unit += QStringLiteral("5");
                a.expected = table + QStringLiteral(": amount not in whole cents");
            } else if (fault == 1) {
                // One of two accounts outside kFree, which the expected text calls sub-ledger
                // accounts.
                account = chance(2) ? 1000 : 2200;
                a.expected = table + QStringLiteral(": sub-ledger account");
            } else {
                // One cent more negative than the total so far: owed raw 200000, which is 20.00,
                // gives a unit of -20.01 and leaves the item at -0.01.
                unit = cents(-(owed / 100) - 1);
                a.expected =
                    QStringLiteral("open item negative, over-allocated or closed with a local balance");
            }
        }
        rows.addNew();
        assignText(rows, QStringLiteral("GL_ID"), QString::number(account));
        assignText(rows, QStringLiteral("GL_Name_VC"), QStringLiteral("account"));
        assignText(rows, QStringLiteral("Description"), QStringLiteral("journalled"));
        assignText(rows, QStringLiteral("Qty_to_Bill"), QString::number(qty));
        assignText(rows, QStringLiteral("Unit_Price"), unit);
        // owed stays in raw units, cents times 100, as the model holds them.
        owed += qty * c * 100;
    }
    a.seq = QStringLiteral("DOC");
    a.lines = rows.recordCount();
    a.writer = data.get();
    a.failureText = sales ? clsSale_Entry_Adj::kFailureText : clsPurInvAdj::kFailureText;
    a.write = [data, header, rows] { return data->Send_Order(header, rows); };
    // apply adds owed to the party's item. Only purchase numbers are kept for reuse.
    a.apply = [this, side, p, invNo, owed, sales](qint64) {
        m_open[{side, p.code, invNo}] += owed;
        if (!sales)
            m_invoiceNumbers[p.code].push_back(invNo);
        ++m_documents[sales ? QStringLiteral("SJE") : QStringLiteral("PJE")];
    };
    return a;
}

// Builds a document of USD closing rates for one or more months of the current year. Made invalid,
// it repeats a month or gives the last row a rate of 0.
RandomBook::Attempt RandomBook::closingRate(bool invalid) {
    auto data = std::make_shared<clsAP_Forex>();
    Recordset header = data->newHeader();
    assignText(header, QStringLiteral("EmployeeID"), QString::number(m_employee));
    header.setValue(QStringLiteral("Date"), Variant(nextDate()));
    // The dollar's closing rate for one or two months of the current year.
    std::vector<int> periods = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // choose narrows the twelve months before the rows are made.
    choose(periods, 2);
    Attempt a;
    if (invalid && chance(2)) {
        // Repeats the first month, so one rate appears twice in the document.
        periods.push_back(periods.front());
        a.expected = QStringLiteral("Forex_Master_Org_T: the same rate twice in one document");
    }
    Recordset rows = data->newLines();
    for (const int period : periods) {
        rows.addNew();
        // Every row takes the year of m_date.
        assignText(rows, QStringLiteral("Year_TI"), QString::number(m_date.year()));
        assignText(rows, QStringLiteral("Period_SI"), QString::number(period));
        assignText(rows, QStringLiteral("Country"), QStringLiteral("UNITED STATES"));
        assignText(rows, QStringLiteral("Cur_Type"), QStringLiteral("USD"));
        assignText(rows, QStringLiteral("Clsg_Rate"), QLatin1String(kRates[pick(4)]));
    }
    if (invalid && a.expected.isEmpty()) {
        // Runs after the loop, so only the row added last gets a rate of "0".
        assignText(rows, QStringLiteral("Clsg_Rate"), QStringLiteral("0"));
        a.expected = QStringLiteral("Forex_Master_Org_T: closing rate missing or not above 0");
    }
    a.seq = QStringLiteral("DOC");
    a.lines = rows.recordCount();
    a.writer = data.get();
    a.failureText = clsAP_Forex::kFailureText;
    a.write = [data, header, rows] { return data->Send_Order(header, rows); };
    a.apply = [this](qint64) { ++m_documents[QStringLiteral("RATE")]; };
    return a;
}

// Builds a forex translation of one side's open items, or a reversal of some translations, with
// each line copied from the list's row.
RandomBook::Attempt RandomBook::forex(bool reversal, bool invalid) {
    // One side's translation of a period's open items at the dollar's latest
    // closing rate for that month, or the reversal of some of its translations
    // for a later period; each line the list's row copied cell by cell.
    const bool customers = chance(2);
    std::shared_ptr<ForexLines> data;
    if (reversal)
        data = customers ? std::shared_ptr<ForexLines>(std::make_shared<clsFX_Reversal_AR>())
                         : std::make_shared<clsFX_Reversal>();
    else
        data =
            customers ? std::shared_ptr<ForexLines>(std::make_shared<clsFX_AR>()) : std::make_shared<clsFX>();
    // The table name heads this step's expected texts.
    const QString table = data->look().table + QStringLiteral(": ");
    const int period = 1 + pick(12);
    // A translation needs the latest year with a USD closing rate for the chosen month. A reversal
    // does not look one up.
    const QString rateYear =
        reversal
            ? QString()
            : firstValue(QStringLiteral("SELECT MAX(Year_TI) FROM Forex_Master_T WHERE Period_SI = ? AND "
                                        "Cur_Type = 'USD'"),
                         {Variant(std::int32_t(period))});
    if (!reversal && rateYear.isEmpty())
        return closingRate(invalid);
    std::vector<QStringList> offered =
        rowsOf(data->Get_Customer_Order(reversal ? QString() : QString::number(period)),
               [](const Recordset&) { return true; });
    if (offered.empty())
        return reversal ? forex(false, invalid)
                        : (customers ? salesInvoice(invalid) : purchaseInvoice(invalid));
    choose(offered, 3);
    Attempt a;
    int year = rateYear.toInt();
    int month = period;
    if (reversal) {
        // The month after the latest translated (or, made invalid, the
        // earliest translated's own month).
        std::vector<int> months;
        for (const QStringList& o : offered)
            months.push_back(o[7].toInt() * 12 + o[8].toInt() - 1);
        // One or two months after the latest: year 5 month 12 is index 71, plus 1 gives 72, which
        // the lines below turn back into year 6, month 1.
        int at = *std::max_element(months.begin(), months.end()) + 1 + pick(2);
        if (invalid) {
            // The earliest translation's own month, so at least one line is not after its
            // translation.
            at = *std::min_element(months.begin(), months.end());
            a.expected = table + QStringLiteral("reversal not after its translation");
        }
        year = at / 12;
        month = at % 12 + 1;
    } else if (invalid) {
        // The same item twice: the first line translates it.
        offered.push_back(offered.front());
        a.expected = table + QStringLiteral("invoice translated and not yet reversed");
    }
    // The seven fields in the list's column order.
    static const char* const kFields[] = {"creditorid", "inv_no",   "payable",  "allocated",
                                          "Cur_Type",   "Cur_Rate", "Clsg_Rate"};
    Recordset rows = data->newLines();
    for (const QStringList& o : offered) {
        rows.addNew();
        for (int i = 0; i < 7; ++i)
            assignText(rows, QLatin1String(kFields[i]), o[i]);
    }
    Recordset header = data->newHeader();
    assignText(header, QStringLiteral("EmployeeID"), QString::number(m_employee));
    assignText(header, QStringLiteral("Year"), QString::number(year));
    assignText(header, QStringLiteral("Period"), QString::number(month));
    a.seq = QStringLiteral("DOC");
    a.lines = rows.recordCount();
    a.writer = data.get();
    a.failureText = ForexLines::kFailureText;
    a.write = [data, header, rows] { return data->Send_Order(header, rows); };
    // The side is added to the kind, as in "FXRAR" for a customer reversal.
    const QString kind = QLatin1String(reversal ? "FXR" : "FXT") + QLatin1String(customers ? "AR" : "");
    a.apply = [this, kind](qint64) { ++m_documents[kind]; };
    return a;
}

} // namespace orv::test
