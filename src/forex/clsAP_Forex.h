#pragma once

#include "data/DataClass.h"

namespace orv {

// The data class of the closing rates. An entry is one Document_T row with
// the employee and the date, whose DocID is the confirmation number, and one
// Forex_Master_Org_T row per line: the year, period, country, currency and
// closing rate, with the date and the number. The books make each the rate
// on record for its year, period and currency (Forex_Master_T).
//
// The header record: EmployeeID, Date. The line record: Year_TI, Period_SI,
// Country, Cur_Type, Clsg_Rate.
class clsAP_Forex : public DataClass {
public:
    static inline const QString kFailureText = QStringLiteral("Error Entering Order");

    clsAP_Forex();

    // The closing rates on record for a country (select_forex_master_t), read
    // by position: 0 year, 1 period, 2 country, 3 currency, 4 closing rate.
    Recordset Get_Customer_Order(const QString& country);
    // The Country_T row of a country.
    Recordset Get_Customer_Details(const QString& country);
    QString Send_Order(const Recordset& header, const Recordset& lines) {
        return writeDocument(kFailureText, header, lines);
    }
};

} // namespace orv
