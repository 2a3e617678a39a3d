/*
 * Declares the VAT Return window and its captions and messages by key. An inline constructor lays
 * out the pickers, the box and the report button, with each control's rule attached to it.
 */
#pragma once

#include "reports/vat/VAT.h"
#include "ui/report/ReportWindow.h"

namespace orv {

// "VAT Return": previews the VAT records of a range of dates by type, with the net VAT
// payable or refundable; ticked, the box leaves out the records already matched.
class frmVAT : public ReportWindow {
    Q_OBJECT
public:
    // Each of the first keys names the control whose caption it holds; the last three are the
    // messages of the date rules.
    static constexpr auto kText = makeTextTable({
        {"frmVAT", "VAT Return"},
        {"Label1", "From Date :"},
        {"Label2", "DD / MM / YYYY"},
        {"Label3", "To Date :"},
        {"Label4", "DD / MM / YYYY"},
        {"chkvatbox", "Exclude Reconciled Transaction"},
        {"Command1", "Generate"},
        {"SpecifyStart", "Specify a starting date"},
        {"SpecifyEnd", "Specify an ending date"},
        {"StartAfterEnd", "The From Date is after the To Date, so no VAT record can be listed: choose a From "
                          "Date on or before the To Date."},
    });

    explicit frmVAT(QWidget* parent = nullptr)
        : ReportWindow(kText.entry("frmVAT"), sourceOf<reports::VAT>(), parent) {
        // The start date is required and is checked against dtpEnd, showing StartAfterEnd when it
        // falls later.
        const BoxRule start{{}, kText["SpecifyStart"], false, false, false, "dtpEnd", kText["StartAfterEnd"]};
        // trueWhenClear inverts the box: cleared, it passes true; ticked, it passes false.
        buildRows({{{Item::label(kText.entry("Label1")), Item::picker("dtpStart", StartDate::today(), start),
                     Item::label(kText.entry("Label2"))}},
                   {{Item::label(kText.entry("Label3")),
                     Item::picker("dtpEnd", StartDate::today(30), {{}, kText["SpecifyEnd"], false}),
                     Item::label(kText.entry("Label4"))}},
                   {{Item::checkBox(kText.entry("chkvatbox"), true, {.trueWhenClear = true})}},
                   {{Item::report(kText.entry("Command1"), reports::VAT::cmdVAT_Grouping)}}});
    }
};

} // namespace orv
