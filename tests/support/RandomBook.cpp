/*
 * Drives a seeded random book for tests: makeMasters or attach sets up the masters and the
 * starting shadow state, then each call to step picks a kind by weight from kindTable, asks its
 * maker for an Attempt, writes it, and judges the outcome. An attempt made invalid on purpose must
 * be refused with the writer's failure text and the expected reason, and footprint must be the
 * same before and after. An accepted attempt updates the shadow maps through its apply callback.
 * checkBook runs the database's own checks, and checkShadow then compares the shadow maps with
 * queries on the book. Every random choice draws from the one seeded generator, so the same seed
 * and the same calls give the same steps.
 */
#include "RandomBook.h"

#include "data/DataClass.h"
#include "db/CompanyDatabase.h"
#include "db/SqlFunctions.h"

#include <QCryptographicHash>
#include <stdexcept>

namespace orv::test {

// Both the generator and m_seed take the seed, so the seed stays readable after the generator has
// advanced.
RandomBook::RandomBook(std::uint64_t seed, int tag) : m_random(seed), m_seed(seed), m_tag(tag) {}

// Ends with attach, so the employee, shipper, date and stock counts are read back from the book
// just as they are when joining a book another run made.
void RandomBook::makeMasters() {
    addAccount(1200, QStringLiteral("Acme Debtor"));
    addLocalCustomer(1200, QStringLiteral("Acme Trading"));
    addAccount(1210, QStringLiteral("Boston Debtor"));
    addForeignCustomer(1210, QStringLiteral("Boston Imports"), QStringLiteral("USD"));
    addAccount(1250, QStringLiteral("Spare Debtor"));
    addAccount(2010, QStringLiteral("Harbour Supplies"));
    addLocalSupplier(2010, QStringLiteral("Harbour Supplies"));
    addAccount(2020, QStringLiteral("Ohio Tools"));
    addForeignSupplier(2020, QStringLiteral("Ohio Tools"), QStringLiteral("USD"));
    addBank(1000, QStringLiteral("Main Bank"));
    addEmployee(QStringLiteral("Tan"), QStringLiteral("Mary"));
    addShipper(QStringLiteral("Swift Couriers"));
    addAccount(1320, QStringLiteral("Parts Stock"));
    addAccount(2110, QStringLiteral("Parts Not Billed"));
    addAccount(1330, QStringLiteral("Parts Shipped"));
    addAccountSet(QStringLiteral("PARTS"), 1320, 2110, 1330, QStringLiteral("AVEG"));
    addCategory(QStringLiteral("TLS"), QStringLiteral("Tools"), 4100, 5000);
    addItem(QStringLiteral("A100"), QStringLiteral("Anchor bolt"));
    addItem(QStringLiteral("B200"), QStringLiteral("Bracket"), QStringLiteral("TLS"),
            QStringLiteral("STANDARD"), 2);
    addItem(QStringLiteral("P300"), QStringLiteral("Pump seal"), QStringLiteral("GEN"),
            QStringLiteral("PARTS"));
    attach();
}

void RandomBook::attach() {
    // The masters are found by the names makeMasters gives them; an empty or non-numeric result
    // converts to 0, which the check below turns into an exception.
    m_employee =
        firstValue(QStringLiteral("SELECT EmployeeID FROM Employees WHERE LastName = 'Tan'")).toLongLong();
    m_shipper =
        firstValue(QStringLiteral("SELECT ShipperID FROM Shippers WHERE CompanyName = 'Swift Couriers'"))
            .toLongLong();
    if (m_employee == 0 || m_shipper == 0)
        throw std::runtime_error("the book has not the random book's masters");
    // m_date only moves forward: it becomes the latest ledger date when that is later. A result
    // that does not parse as an ISO date, such as an empty one, leaves it as it was.
    const QDate last =
        QDate::fromString(firstValue(QStringLiteral("SELECT max(date_dt) FROM Ledger_T")), Qt::ISODate);
    if (last.isValid() && last > m_date)
        m_date = last;
    // The stock shadow starts from what the book holds for every item in Product_T, not from zero,
    // so an attached book's stock counts too.
    for (const QString& item : items())
        m_stock[item] = firstValue(QStringLiteral("SELECT Qty_On_Hand FROM Stock_Item_T WHERE Pdt_ID_VC = ?"),
                                   {Variant(item)})
                            .toLongLong();
}

const std::vector<RandomBook::Kind>& RandomBook::kindTable() {
    // The weights add up to 127, so journal is drawn about 10 times in 127 steps. Entry 1 must
    // stay the closing, because step forces kindTable()[1] for the repeated closing. The names are
    // what kinds, restrictTo and step's "closing" comparison use.
    static const std::vector<Kind> table = {
        {QStringLiteral("journal"), 10, &RandomBook::journal},
        {QStringLiteral("closing"), 2, &RandomBook::closing},
        {QStringLiteral("goods received"), 14, &RandomBook::goodsReceived},
        {QStringLiteral("purchase invoice"), 12, &RandomBook::purchaseInvoice},
        {QStringLiteral("delivery"), 14, &RandomBook::delivery},
        {QStringLiteral("sales invoice"), 12, &RandomBook::salesInvoice},
        {QStringLiteral("stock count"), 6, &RandomBook::stockCount},
        {QStringLiteral("VAT adjustment"), 4, &RandomBook::vatAdjustment},
        {QStringLiteral("VAT reconciliation"), 3, &RandomBook::vatReconciliation},
        {QStringLiteral("AR adjustment"), 3, &RandomBook::arAdjustment},
        {QStringLiteral("AP adjustment"), 3, &RandomBook::apAdjustment},
        {QStringLiteral("collection"), 4, &RandomBook::collection},
        {QStringLiteral("payment"), 4, &RandomBook::payment},
        {QStringLiteral("bank adjustment"), 3, &RandomBook::bankAdjustment},
        {QStringLiteral("closing rate"), 2, &RandomBook::closingRate},
        {QStringLiteral("translation"), 3, &RandomBook::translation},
        {QStringLiteral("reversal"), 3, &RandomBook::reversal},
        {QStringLiteral("sales credit note"), 3, &RandomBook::salesCredit},
        {QStringLiteral("purchase credit note"), 3, &RandomBook::purchaseCredit},
        {QStringLiteral("sales journal entry"), 3, &RandomBook::salesJournalEntry},
        {QStringLiteral("purchase journal entry"), 3, &RandomBook::purchaseJournalEntry},
        {QStringLiteral("item request"), 3, &RandomBook::itemRequest},
        {QStringLiteral("customer request"), 3, &RandomBook::customerRequest},
        {QStringLiteral("shipper request"), 3, &RandomBook::shipperRequest},
        {QStringLiteral("set-up request"), 4, &RandomBook::masterRequest},
    };
    return table;
}

QStringList RandomBook::kinds() {
    QStringList names;
    for (const Kind& k : kindTable())
        names << k.name;
    return names;
}

// Each step advances m_steps, so index counts steps from 1 over this object's life.
RandomBook::Step RandomBook::step(bool refusals) {
    Step s;
    s.index = ++m_steps;
    std::vector<const Kind*> offered;
    int total = 0;
    for (const Kind& k : kindTable())
        if (m_only.isEmpty() || m_only.contains(k.name)) {
            offered.push_back(&k);
            total += k.weight;
        }
    // Weighted draw: at lies in [0, total) and is walked down the offered kinds. For example, with
    // every kind offered and at = 11, journal (weight 10) leaves at = 1, and closing (weight 2)
    // takes it because 1 < 2.
    int at = pick(total);
    // The last offered kind is only the starting value; because at is below total, the loop stops
    // on some kind first.
    const Kind* kind = offered.back();
    for (const Kind* k : offered) {
        if (at < k->weight) {
            kind = k;
            break;
        }
        at -= k->weight;
    }
    // The roll is drawn even when the closing override below replaces the kind, so the random
    // sequence does not depend on which branch runs.
    s.invalid = refusals && chance(10);
    // Right after a closing, the same closing again now and then.
    if (refusals && m_closingJustPosted && chance(2)) {
        kind = &kindTable()[1];
        s.invalid = true;
    }
    s.kind = kind->name;
    // The maker fills the Attempt but writes nothing; the write happens only through a.write
    // below.
    Attempt a = (this->*kind->make)(s.invalid);
    // Cleared before the outcome is known, so only a closing accepted in this very step sets it
    // again at the end.
    m_closingJustPosted = false;
    // A kind with nothing to refuse right now makes a valid attempt instead.
    s.invalid = s.invalid && !a.expected.isEmpty();
    s.expected = a.expected;
    s.seq = a.seq;
    s.lines = a.lines;
    // The footprint is taken only for invalid steps, since it counts every table and hashes six of
    // them.
    const QString before = s.invalid ? footprint() : QString();
    if (beforeWrite)
        beforeWrite(s);
    s.result = a.write();
    const auto& refusal = DataClass::lastRefusal();
    s.reason = refusal ? refusal->reason : QString();
    // A request (empty seq) counts as refused only when DataClass reports a refusal. A document
    // also counts as refused when its writer returned its failure text.
    const bool refused = refusal.has_value() || (!a.seq.isEmpty() && s.result == a.failureText);
    // The checks run in order: accepted, wrong text, wrong reason, changed book. Only the first
    // one that fails is reported, and an invalid step never reaches apply.
    if (s.invalid) {
        if (!refused)
            s.failure =
                QStringLiteral("an invalid %1 (%2) was accepted as %3").arg(s.kind, s.expected, s.result);
        else if (s.result != a.failureText)
            s.failure = QStringLiteral("refused with \"%1\", not the writer's failure text").arg(s.result);
        else if (!s.reason.contains(s.expected))
            s.failure = QStringLiteral("refused for \"%1\", not \"%2\"").arg(s.reason, s.expected);
        else if (footprint() != before)
            s.failure = QStringLiteral("the refused %1 changed the book").arg(s.kind);
        return s;
    }
    if (refused) {
        // The reason comes from the writer when there is one, with every kDetailSeparator
        // character turned into '|' before it goes into the message.
        s.failure = QStringLiteral("a valid %1 was refused: %2 (%3)")
                        .arg(s.kind, s.result,
                             QString(a.writer ? a.writer->lastFailureReason() : s.reason)
                                 .replace(QChar(db::kDetailSeparator), QLatin1Char('|')));
        return s;
    }
    // Only an accepted closing sets the flag, which allows the next step to try the same closing
    // again as a refusal.
    m_closingJustPosted = s.kind == QLatin1String("closing");
    // For a document, the writer's text is its posting number; a request keeps number 0.
    if (!a.seq.isEmpty())
        s.number = s.result.toLongLong();
    a.apply(s.number);
    return s;
}

namespace {

// Each row of a statement as one text, "" for none.
QString rowsOf(const QString& query, int columns = -1) {
    Recordset rs = db::CompanyDatabase::execute(query);
    QString text;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // A negative columns value means every field; check_invariants passes 2. For example, a
        // row (2011, 500) becomes "2011 | 500\n".
        const int n = columns < 0 ? rs.fieldCount() : columns;
        for (int c = 0; c < n; ++c)
            text += (c ? QStringLiteral(" | ") : QString()) + rs.value(c).toString();
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

// Row counts cover every user table, skipping SQLite's own. The hash covers the full contents of
// the six posted tables, so a change elsewhere shows only as a changed count.
QString RandomBook::footprint() {
    QString counts;
    Recordset tables = db::CompanyDatabase::execute(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                       "ORDER BY name"));
    for (tables.moveFirst(); !tables.eof(); tables.moveNext()) {
        const QString name = tables.value(0).toString();
        counts += name + QLatin1Char('=') + firstValue(QStringLiteral("SELECT count(*) FROM ") + name) +
                  QLatin1Char(' ');
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char* table :
         {"Ledger_T", "Ledger_Balance_T", "Stock_Item_T", "Stock_Layer_T", "Stock_Move_T", "VAT_Control"})
        hash.addData(rowsOf(QStringLiteral("SELECT * FROM ") + QLatin1String(table)).toUtf8());
    return counts + QString::fromLatin1(hash.result().toHex());
}

QString RandomBook::checkBook() {
    // Only the first two columns of each row the check reports are kept, and any row at all is a
    // failure.
    if (const QString broken = rowsOf(QStringLiteral("check_invariants"), 2); !broken.isEmpty())
        return QStringLiteral("check_invariants: ") + broken;
    if (const QString dangling = rowsOf(QStringLiteral("PRAGMA foreign_key_check")); !dangling.isEmpty())
        return QStringLiteral("foreign_key_check: ") + dangling;
    // Every year's ledger lines must sum to exactly zero; the HAVING clause lists only the years
    // that don't.
    if (const QString years = rowsOf(QStringLiteral("SELECT Year_SI, SUM(Amount_NU) FROM Ledger_T GROUP BY "
                                                    "Year_SI HAVING SUM(Amount_NU) <> 0"));
        !years.isEmpty())
        return QStringLiteral("a year's trial balance does not net to zero: ") + years;
    if (const QString years = rowsOf(QStringLiteral("SELECT Year_SI, SUM(Amount_NU) FROM Ledger_Balance_T "
                                                    "GROUP BY Year_SI HAVING SUM(Amount_NU) <> 0"));
        !years.isEmpty())
        return QStringLiteral("a year's balances do not net to zero: ") + years;
    // Each ageing adds up to its parties' accounts, translations aside.
    const std::tuple<const char*, const char*, int> ageings[] = {{"select_AR_Ageing2", "Customers", 1},
                                                                 {"select_AP_Ageing", "Creditors", -1}};
    // sign turns the ledger sum of the parties' accounts to the ageing's sign: 1 for customers and
    // -1 for suppliers.
    for (const auto& [procedure, parties, sign] : ageings) {
        Recordset rs = db::CompanyDatabase::execute(QString::fromLatin1(procedure));
        qint64 aged = 0;
        // Columns 2 through 6 of each ageing row are summed in raw currency units.
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            for (int c = 2; c < 7; ++c)
                aged += rs.value(c).toCurrency().raw();
        // Leg 'UFX' lines are left out, which is the "translations aside" above. COALESCE makes
        // parties with no postings give "0" rather than an empty text.
        const QString accounts =
            rowsOf(QStringLiteral(
                       "SELECT %1 * COALESCE(SUM(Amount_NU), 0) FROM Ledger_T WHERE Leg <> 'UFX' AND GL_ID "
                       "IN (SELECT CustomerID FROM %2)")
                       .arg(sign)
                       .arg(QString::fromLatin1(parties)))
                .trimmed();
        // The sum is compared as text with the trimmed single value, so an empty ageing against no
        // postings gives "0" == "0".
        if (QString::number(aged) != accounts)
            return QStringLiteral("%1 totals %2, its parties' accounts %3")
                .arg(procedure)
                .arg(aged)
                .arg(accounts);
    }
    return checkShadow();
}

QString RandomBook::checkShadow() {
    QString expected;
    // Zero entries are skipped to match the view's Open <> 0. The map's key order (C before S,
    // then party, then invoice) matches ORDER BY 1, 2, 3.
    for (const auto& [key, open] : m_open)
        if (open != 0)
            expected += QStringLiteral("%1 %2 %3 %4\n")
                            .arg(std::get<0>(key))
                            .arg(std::get<1>(key))
                            .arg(std::get<2>(key))
                            .arg(open);
    // The " | " separators are turned into spaces to match the format the expected text is built
    // in.
    const QString found =
        rowsOf(QStringLiteral(
                   "SELECT * FROM (SELECT 'C', customerid, inv_no, Open FROM v_AR_Item WHERE Open <> 0 "
                   "UNION ALL SELECT 'S', customerid, inv_no, Open FROM v_AP_Item WHERE Open <> 0) "
                   "ORDER BY 1, 2, 3"))
            .replace(QStringLiteral(" | "), QStringLiteral(" "));
    if (found != expected)
        return QStringLiteral("open items:\n%1expected:\n%2").arg(found, expected);
    expected.clear();
    // Items at zero stay in the list, and m_stock's order by item code has to match the rows
    // select_stock_balance returns.
    for (const auto& [item, qty] : m_stock)
        expected += QStringLiteral("%1 | %2\n").arg(item).arg(qty);
    if (const QString stock = rowsOf(QStringLiteral("select_stock_balance")); stock != expected)
        return QStringLiteral("stock on hand:\n%1expected:\n%2").arg(stock, expected);
    expected.clear();
    // Zero balances are skipped, as the HAVING clause skips them in the book.
    for (const auto& [bank, amount] : m_banks)
        if (amount != 0)
            expected += QStringLiteral("%1 | %2\n").arg(bank).arg(amount);
    if (const QString banks = rowsOf(
            QStringLiteral("SELECT b.Bank_Code_VC, SUM(l.Amount_NU) FROM Bank_T b JOIN Ledger_T l ON "
                           "l.GL_ID = b.Bank_Code_VC GROUP BY b.Bank_Code_VC HAVING SUM(l.Amount_NU) <> 0 "
                           "ORDER BY 1"));
        banks != expected)
        return QStringLiteral("bank balances:\n%1expected:\n%2").arg(banks, expected);
    // The actual cash movement of each year is every posting on a bank in that year.
    Recordset years = db::CompanyDatabase::execute(
        QStringLiteral("SELECT l.Year_SI, SUM(l.Amount_NU) FROM Ledger_T l JOIN Bank_T b ON b.Bank_Code_VC = "
                       "l.GL_ID GROUP BY l.Year_SI ORDER BY 1"));
    // Each year that has bank postings is checked on its own; the procedure takes the year as a
    // 32-bit integer, and the last column of its rows is summed.
    for (years.moveFirst(); !years.eof(); years.moveNext()) {
        Recordset moved = db::CompanyDatabase::execute(QStringLiteral("EXEC select_actual_cash_flow2 ?"),
                                                       {Variant(std::int32_t(years.value(0).toInt64()))});
        qint64 total = 0;
        for (moved.moveFirst(); !moved.eof(); moved.moveNext())
            total += moved.value(moved.fieldCount() - 1).toCurrency().raw();
        if (total != years.value(1).toInt64())
            return QStringLiteral("actual cash movement of %1: %2, bank postings %3")
                .arg(years.value(0).toString())
                .arg(total)
                .arg(years.value(1).toInt64());
    }
    expected.clear();
    // Each document kind counted in the shadow model must match the rows of that kind in
    // Document_T and Orders together.
    for (const auto& [kind, n] : m_documents)
        expected += QStringLiteral("%1 | %2\n").arg(kind).arg(n);
    if (const QString documents = rowsOf(QStringLiteral(
            "SELECT k, count(*) FROM (SELECT Doc_Kind AS k FROM Document_T UNION ALL SELECT Order_Kind FROM "
            "Orders) GROUP BY k ORDER BY k"));
        documents != expected)
        return QStringLiteral("documents posted:\n%1expected:\n%2").arg(documents, expected);
    // The VAT listing of every record adds up to what the VAT control accounts hold.
    Recordset listing = db::CompanyDatabase::execute(
        QStringLiteral("EXEC select_vat_listing '1', '1900-01-01', '2999-12-31'"));
    std::int64_t listed = 0;
    for (listing.moveFirst(); !listing.eof(); listing.moveNext())
        listed += listing.value(QStringLiteral("Amount")).toCurrency().raw();
    // The sum held on the VAT control accounts is compared as text with the listed total; COALESCE
    // gives "0" when there are none.
    const QString held = firstValue(QStringLiteral(
        "SELECT COALESCE(SUM(Amount_NU), 0) FROM Ledger_T WHERE GL_ID IN (SELECT VAT_Control FROM VAT_T)"));
    if (held != QString::number(listed))
        return QStringLiteral("the VAT listing sums %1, the VAT control accounts hold %2")
            .arg(listed)
            .arg(held);
    return QString();
}

QString RandomBook::summary() const {
    // Counts only the open items whose open amount is not zero, as checkShadow does.
    int open = 0;
    for (const auto& [key, amount] : m_open)
        open += amount != 0;
    QString text = QStringLiteral("%1 open items, %2 items; documents").arg(open).arg(m_stock.size());
    for (const auto& [kind, n] : m_documents)
        text += QStringLiteral(" %1 %2").arg(kind).arg(n);
    return text;
}

// An "ORD" number counts delivery-order lines. Any other number is summed across sixteen tables
// where a posting can leave lines, and each of the sixteen placeholders is bound to the same
// number, so the list must grow with the query.
int RandomBook::linesOf(const QString& seq, qint64 number) {
    const Variant n(static_cast<std::int64_t>(number));
    if (seq == QLatin1String("ORD"))
        return firstValue(
                   QStringLiteral("SELECT (SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'DO' AND "
                                  "Doc_No_VC = ?) + (SELECT count(*) FROM Sales_T WHERE inv_no = ? AND "
                                  "doc_type = 'DO')"),
                   {n, n})
            .toInt();
    // Journal_T keeps its document number as text, hence the CAST of that one placeholder.
    return firstValue(
               QStringLiteral("SELECT (SELECT count(*) FROM Journal_T WHERE Doc_No_VC = CAST(? AS TEXT)) + "
                              "(SELECT count(*) FROM Temp_Stock_T WHERE doc_type = 'GRN' AND Doc_No_VC = ?) "
                              "+ (SELECT count(*) FROM Purchases_T WHERE Post_No = ?) + "
                              "(SELECT count(*) FROM Stock_Adj_T WHERE DocID = ?) + "
                              "(SELECT count(*) FROM Temp_VAT_Control WHERE Post_No = ?) + "
                              "(SELECT count(*) FROM VAT_Return WHERE postingid = ?) + "
                              "(SELECT count(*) FROM Sales_T WHERE doc_type IN ('AR', 'RC') AND do_no = ?) + "
                              "(SELECT count(*) FROM Sales_T WHERE doc_type = 'CN' AND sm_posting_id = ?) + "
                              "(SELECT count(*) FROM Cash_Adj_T WHERE Doc_No_VC = ?) + "
                              "(SELECT count(*) FROM Sales_Adj_T WHERE DocID = ?) + "
                              "(SELECT count(*) FROM Purchases_Adj_T WHERE DocID = ?) + "
                              "(SELECT count(*) FROM Forex_Master_Org_T WHERE posting_no = ?) + "
                              "(SELECT count(*) FROM Forex_Unrealised_T WHERE Post_No = ?) + "
                              "(SELECT count(*) FROM Forex_Unrealised_AR_T WHERE Post_No = ?) + "
                              "(SELECT count(*) FROM Forex_Reversal_T WHERE Post_No = ?) + "
                              "(SELECT count(*) FROM Forex_Reversal_AR_T WHERE Post_No = ?)"),
               {n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n})
        .toInt();
}

QDate RandomBook::nextDate() {
    // One call in three moves the date a day on; dates never go back, so later steps are never
    // dated before earlier ones.
    if (chance(3))
        m_date = m_date.addDays(1);
    return m_date;
}

QString RandomBook::price(int lowUnits, int highUnits) {
    // Draws whole cents uniformly between lowUnits and highUnits inclusive. For example, price(2,
    // 5) draws pick(301), giving 200 to 500 cents; 305 becomes "3.05", with the cents padded to
    // two digits.
    const int cents = lowUnits * 100 + pick((highUnits - lowUnits) * 100 + 1);
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QStringList RandomBook::items() {
    QStringList codes;
    // Ordered by code, so attach seeds the stock map in the same order the stock check lists it.
    Recordset rs = db::CompanyDatabase::execute(QStringLiteral("SELECT Pdt_ID_VC FROM Product_T ORDER BY 1"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        codes << rs.value(0).toString();
    return codes;
}

} // namespace orv::test
