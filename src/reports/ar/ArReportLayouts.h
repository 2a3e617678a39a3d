#pragma once

#include "reports/ReportLayout.h"

namespace orv::reports {

// The controls the receivables layouts are written with: a caption, a field
// of the group row, a field of a line (11.25 points).
namespace ar {
inline ReportControl label(const char* caption, int left, int top, int width) {
    return ReportControl::label(QString::fromLatin1(caption), left, top, width);
}
inline ReportControl key(const char* field, int left, int top, int width) {
    return ReportControl::textBox(QString::fromLatin1(field), left, top, width).group();
}
inline ReportControl line(const char* field, int left, int width) {
    return ReportControl::textBox(QString::fromLatin1(field), left, 0, width).lineLevel().size(11.25);
}
} // namespace ar

// The layouts of the receivables reports, over DE_AR. One instance of each
// for the run of the program.
const ReportLayout& rptAgeing2(); // "AR Ageing Report", the middle level of GrandTotal1
const ReportLayout& rptPaid();    // "Paid Invoices Report", over cmPaid
const ReportLayout& rptUnpaid();  // "Unpaid Invoices Report", over cmUnpaid
const ReportLayout& rptSOA();     // "Statement of Account", over cmSOA_Grouping

} // namespace orv::reports

namespace orv::reports {

// The printed sales documents, one per group row: the seller and the title
// at the top of every page, the signature at the foot of every page.
const ReportLayout& rptInvoice(); // "Invoice Form", over cmInvoice_Grouping
const ReportLayout& rptDO();      // "Delivery Order Form", over cmDO_Grouping
const ReportLayout& rptCN();      // "Credit Note Form", over cmCN_Grouping

} // namespace orv::reports
