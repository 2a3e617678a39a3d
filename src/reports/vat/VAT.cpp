/*
 * Sets up the VAT report's data: a single shaped command that lists VAT records for a date range,
 * groups them by vat_type with each group's summed Amount as VATAmt, and hands them to the rptVAT
 * layout.
 */
#include "VAT.h"

#include "data/Connection.h"

namespace orv::reports {

// The three parameters fill the three question marks after the return value, in this order:
// vat_status, date_start, then date_end.
VAT::VAT() : ReportDataSource(QStringLiteral("VAT"), QStringLiteral("VAT"), kShapeReportConnection) {
    // The flag lists every record when true, the unmatched ones only when false.
    addCommand(
        ReportCommand(
            cmdVAT_Grouping, QStringLiteral("select_vat_listing"), QStringLiteral("RETURN_VALUE"),
            {{QStringLiteral("vat_status"), ParameterType::Boolean, 0, QStringLiteral("chkvatbox")},
             {QStringLiteral("date_start"), ParameterType::DateTime, 0, QStringLiteral("dtpStart")},
             {QStringLiteral("date_end"), ParameterType::DateTime, 0, QStringLiteral("dtpEnd")}},
            QStringLiteral(" SHAPE {{? = CALL dbo.select_vat_listing( ?, ?, ?) }}  AS cmdVAT COMPUTE cmdVAT, "
                           "SUM(cmdVAT.'Amount') AS VATAmt BY 'vat_type'")),
        &rptVAT);
}

} // namespace orv::reports
