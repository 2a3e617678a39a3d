/*
 * Builds the VAT Return report window: two date pickers, a box and a button that runs the grouping
 * command into rptVAT.
 */
#include "frmVAT.h"

#include "reports/vat/VAT.h"

namespace orv {

using Item = ReportItem;

frmVAT::frmVAT(QWidget* parent)
    : ReportWindow(QStringLiteral("frmVAT"), qtext(kText["frmVAT"]), sourceOf<reports::VAT>(), parent) {
    // The ticked box passes false: the unmatched records only.
    const ReportLaunch listing{
        reports::VAT::cmdVAT_Grouping,
        &reports::rptVAT,
        {{"dtpStart", qtext(kText["SpecifyStart"]), false}, {"dtpEnd", qtext(kText["SpecifyEnd"]), false}},
        {{"chkvatbox", {}, true}, {"dtpStart", {}}, {"dtpEnd", {}}},
        ReportLaunch::DateRange{"dtpStart", "dtpEnd", qtext(kText["StartAfterEnd"])}};
    // Both dates are required, and the From date must not fall after the To date before the report
    // runs; the box starts ticked.
    build({{{},
            {},
            {{{Item::label(kText.entry("Label1")), Item::picker("dtpStart", StartDate::today()),
               Item::label(kText.entry("Label2"))}},
             {{Item::label(kText.entry("Label3")), Item::picker("dtpEnd", StartDate::today(30)),
               Item::label(kText.entry("Label4"))}},
             {{Item::checkBox(kText.entry("chkvatbox"), true)}},
             {{Item::button(kText.entry("Command1"), listing)}}}}});
}

} // namespace orv
