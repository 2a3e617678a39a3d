#pragma once

#include "reports/ReportLayout.h"

#include <initializer_list>

namespace orv::reports {

// The layouts of the cash-flow reports, over DE_Cash, one line per row of the
// procedure and no totals of their own. One instance of each for the run of
// the program.
const ReportLayout& rptCF_forecast(); // "Cash Flow Forecast", over cmCF_forecast
const ReportLayout& rptCF_Actual();   // "Actual Cash Movement", over cmCF_Actual

// One column of a cash-flow report: its heading in the page header and its
// field in the detail, each placed (left, width) in twips; an amount prints
// with the money picture.
struct CashColumn {
    const char* heading;
    int headingLeft;
    int headingWidth;
    const char* field;
    int fieldLeft;
    int fieldWidth;
    bool amount = true;
};

// Adds each column's heading to the page header at headingTop and its field
// to the detail at the top, both 240 twips high.
void addCashColumns(ReportLayout& rpt, int headingTop, std::initializer_list<CashColumn> columns);

} // namespace orv::reports
