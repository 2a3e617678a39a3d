/*
 * Gathers what the order-based data classes share: customers as the party, a Shippers lookup by
 * CompanyName that returns ShipperID, the Orders header fields with a document's own fields
 * appended after them, and the Orders columns read from the header record.
 */
#include "OrderDataClass.h"

namespace orv {

OrderDataClass::OrderDataClass()
    : PartyDataClass(
          {PartyTable::customers()},
          {{QStringLiteral("Shippers"), QStringLiteral("SELECT * FROM Shippers WHERE CompanyName = ?"),
            QStringLiteral("ShipperID")}}) {}

std::vector<FieldInfo> OrderDataClass::orderFields(std::vector<FieldInfo> own) {
    std::vector<FieldInfo> fields{{QStringLiteral("CustomerID"), DataType::Text, 8},
                                  {QStringLiteral("EmployeeID"), DataType::BigInt},
                                  {QStringLiteral("OrderDate"), DataType::Date},
                                  {QStringLiteral("RequiredDate"), DataType::Date},
                                  {QStringLiteral("ShipVia"), DataType::BigInt},
                                  {QStringLiteral("Freight"), DataType::Currency},
                                  {QStringLiteral("ShipName"), DataType::Text, 40},
                                  {QStringLiteral("ShipAddress"), DataType::Text, 60},
                                  {QStringLiteral("ShipCity"), DataType::Text, 15},
                                  {QStringLiteral("ShipRegion"), DataType::Text, 15},
                                  {QStringLiteral("ShipCountry"), DataType::Text, 15},
                                  {QStringLiteral("ShipPostalCode"), DataType::Text, 10}};
    // The caller's own fields go after the twelve shared ones, so the shared ones keep their
    // places; two own fields give fourteen in all.
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

std::vector<DocColumn> OrderDataClass::orderColumns() {
    std::vector<DocColumn> columns;
    // customerid is spelled in lower case, and fromHeader is given the same spelling for both of
    // its names.
    for (const char* name :
         {"customerid", "EmployeeID", "OrderDate", "RequiredDate", "ShipVia", "Freight", "ShipName",
          "ShipAddress", "ShipCity", "ShipRegion", "ShipCountry", "ShipPostalCode"}) {
        const QString column = QString::fromLatin1(name);
        const DocColumn c = fromHeader(column, column);
        // Only ShipRegion is wrapped in whenGiven; every other column is taken from the header
        // exactly as fromHeader built it.
        columns.push_back(column == QLatin1String("ShipRegion") ? whenGiven(c) : c);
    }
    return columns;
}

} // namespace orv
