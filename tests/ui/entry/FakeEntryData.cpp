/*
 * Serves the entry tests canned tables built from the object's public vectors. Each read returns a
 * detached Recordset with its own field list. Two local helpers shape the customer and shipper
 * rows, so the whole-table read and the single-record read give the same columns. The reads count
 * calls and fail as the public counters and the unreachable flag direct. Get_ID reads Customers
 * and Shippers through Get_Table_Recordset, so those lookups throw too when unreachable is set.
 * Send_Order copies the header and every line into postings and returns whatever answer holds.
 */
#include "FakeEntryData.h"

#include "ui/RecordFields.h"
#include "values/DataError.h"

namespace orv::test {

// Passes true to buildRecord where newLines passes false. The header keeps EmployeeID as BigInt,
// matching the Employees table's key field.
Recordset FakeEntryData::newHeader() {
    return buildRecord(
        {{QStringLiteral("EmployeeID"), DataType::BigInt}, {QStringLiteral("OrderDate"), DataType::Date}},
        true);
}

// Field order here is the column order that Send_Order later copies into each posting line,
// because it walks fields by index.
Recordset FakeEntryData::newLines() {
    return buildRecord({{QStringLiteral("ProductID"), DataType::Integer},
                        {QStringLiteral("ProductName"), DataType::Text, 20},
                        {QStringLiteral("Quantity"), DataType::Integer},
                        {QStringLiteral("UnitPrice"), DataType::Currency},
                        {QStringLiteral("Amount"), DataType::Currency},
                        {QStringLiteral("Descrip"), DataType::Text, 10},
                        {QStringLiteral("Date"), DataType::Date},
                        {QStringLiteral("Period"), DataType::SmallInt},
                        {QStringLiteral("Year"), DataType::SmallInt}},
                       false);
}

namespace {

// Builds a Customers table from the given parties, in the order given; an empty list gives the
// same twelve fields with no rows. Only id, name, city, forex and creditLimit come from the party.
// Address, country, postal code, phone, currency type and a credit term of 30 are the same for
// every row, and Region is always null. balance is not in the table; balanceOf reads it
// separately.
Recordset customerRows(const std::vector<FakeEntryData::Party>& parties) {
    std::vector<std::vector<Variant>> rows;
    // Values are listed in the same order as the fields declared in the detached call below.
    for (const FakeEntryData::Party& p : parties)
        rows.push_back({Variant(p.id), Variant(p.name), Variant(QStringLiteral("1 Quay")), Variant(p.city),
                        Variant::null(), Variant(QStringLiteral("SG")), Variant(QStringLiteral("0491")),
                        Variant(QStringLiteral("555")), Variant(QStringLiteral("USD")), p.forex,
                        Variant(std::int32_t{30}), Variant(p.creditLimit)});
    // Forex is declared as Text of 5, and the party's forex Variant is passed through as it is, so
    // it can be null or padded like " 1 ".
    return Recordset::detached({{QStringLiteral("CustomerID"), DataType::Text, 8},
                                {QStringLiteral("CompanyName"), DataType::Text, 40},
                                {QStringLiteral("Address"), DataType::Text, 60},
                                {QStringLiteral("City"), DataType::Text, 15},
                                {QStringLiteral("Region"), DataType::Text, 15},
                                {QStringLiteral("Country"), DataType::Text, 15},
                                {QStringLiteral("PostalCode"), DataType::Text, 10},
                                {QStringLiteral("Phone"), DataType::Text, 24},
                                {QStringLiteral("Cur_Type"), DataType::Text, 10},
                                {QStringLiteral("Forex"), DataType::Text, 5},
                                {QStringLiteral("credit_term"), DataType::Integer, 0},
                                {QStringLiteral("credit_limit"), DataType::Integer, 0}},
                               std::move(rows));
}

// Builds a Shippers table in the given order, keeping the 64-bit id under a BigInt field.
Recordset shipperRows(const std::vector<FakeEntryData::Shipper>& shippers) {
    std::vector<std::vector<Variant>> rows;
    for (const FakeEntryData::Shipper& s : shippers)
        rows.push_back({Variant(s.id), Variant(s.name), Variant(s.phone)});
    return Recordset::detached({{QStringLiteral("ShipperID"), DataType::BigInt, 0},
                                {QStringLiteral("CompanyName"), DataType::Text, 40},
                                {QStringLiteral("Phone"), DataType::Text, 24}},
                               std::move(rows));
}

} // namespace

// Any table name other than Customers or Shippers gets the Employees field list. Only the name
// Employees fills it, so an unknown name yields three fields and no rows rather than an error.
Recordset FakeEntryData::Get_Table_Recordset(const QString& table) const {
    // Checked before the name, so every table, Employees included, throws while unreachable is
    // set.
    if (unreachable) {
        throw DataError(QStringLiteral("The company file cannot be opened"));
    }
    if (table == QLatin1String("Customers"))
        return customerRows(customers);
    if (table == QLatin1String("Shippers"))
        return shipperRows(shippers);
    std::vector<std::vector<Variant>> rows;
    if (table == QLatin1String("Employees")) {
        for (const Employee& e : employees) {
            rows.push_back({Variant(e.id), Variant(e.last), Variant(e.first)});
        }
    }
    return Recordset::detached({{QStringLiteral("EmployeeID"), DataType::BigInt, 0},
                                {QStringLiteral("LastName"), DataType::Text, 20},
                                {QStringLiteral("FirstName"), DataType::Text, 10}},
                               std::move(rows));
}

// Counts the read before the unreachable check, so a failed read still adds to productReads. Each
// stored price string goes through Currency::parse, so "2.5" becomes a currency value under a
// Currency field. The id is narrowed to 32 bits to match the Integer field.
Recordset FakeEntryData::Get_Products() {
    ++productReads;
    if (unreachable) {
        throw DataError(QStringLiteral("The company file cannot be opened"));
    }
    std::vector<std::vector<Variant>> rows;
    for (const Product& p : products) {
        rows.push_back({Variant(std::int32_t(p.id)), Variant(p.name), Variant(Currency::parse(p.price))});
    }
    return Recordset::detached({{QStringLiteral("ProductID"), DataType::Integer, 0},
                                {QStringLiteral("ProductName"), DataType::Text, 40},
                                {QStringLiteral("UnitPrice"), DataType::Currency, 0}},
                               std::move(rows));
}

// Maps a shown name back to its key and returns an empty string when nothing matches or the table
// is none of the three. For Customers and Shippers it scans a freshly built table for the first
// row whose CompanyName equals value exactly and returns column 0 as text, so Speedy Express gives
// "1". Employees match on last name, comma and space, then first name: "Ashdown, Mira" gives "7".
// idLookups is mutable so this const lookup can still count calls.
QString FakeEntryData::Get_ID(const QString& table, const QString& value) const {
    ++idLookups;
    if (table == QLatin1String("Customers") || table == QLatin1String("Shippers")) {
        const Recordset rows = Get_Table_Recordset(table);
        for (int row = 0; row < rows.recordCount(); ++row)
            if (RowView(rows, row).text(QStringLiteral("CompanyName")) == value)
                return rows.valueAt(row, 0).toString();
        return {};
    }
    if (table != QLatin1String("Employees")) {
        return {};
    }
    for (const Employee& e : employees) {
        if (e.last + QStringLiteral(", ") + e.first == value) {
            return QString::number(e.id);
        }
    }
    return {};
}

// Reads EmployeeID and OrderDate from the header and copies every field of every line by index
// into a new posting. The posting is kept whatever answer holds, so a failing answer still leaves
// an entry in postings. Unlike the reads, this ignores unreachable.
QString FakeEntryData::Send_Order(const Recordset& header, const Recordset& lines) {
    Posting posting;
    posting.employeeId = header.value(QStringLiteral("EmployeeID"));
    posting.orderDate = header.value(QStringLiteral("OrderDate")).toDate();
    for (int row = 0; row < lines.recordCount(); ++row) {
        std::vector<Variant> line;
        for (int f = 0; f < lines.fieldCount(); ++f) {
            line.push_back(lines.valueAt(row, f));
        }
        posting.lines.push_back(std::move(line));
    }
    postings.push_back(std::move(posting));
    return answer;
}

} // namespace orv::test

namespace orv::test {

// Filters on the exact name, so a duplicate name returns several rows and an unknown one an empty
// table. Any table other than Customers is served as Shippers. It ignores unreachable and counts
// every call in recordReads.
Recordset FakeEntryData::Get_Customer_Details(const QString& table, const QString& name) {
    ++recordReads;
    std::vector<Party> parties;
    for (const Party& p : customers)
        if (p.name == name)
            parties.push_back(p);
    if (table == QLatin1String("Customers"))
        return customerRows(parties);
    std::vector<Shipper> found;
    for (const Shipper& s : shippers)
        if (s.name == name)
            found.push_back(s);
    return shipperRows(found);
}

// Returns the first matching customer's balance as stored, which may itself be null or padded
// text. It returns a default Variant when no customer has that name, and it neither counts nor
// throws.
Variant FakeEntryData::balanceOf(const QString& name) const {
    for (const Party& p : customers)
        if (p.name == name)
            return p.balance;
    return Variant();
}

} // namespace orv::test
