#pragma once

#include "clsVAT_Recon.h"
#include "ui/entry/EntryWindow.h"
#include "uicore/TextTable.h"

namespace orv {

// "VAT Reconciliation": the clerk picks a status, "0" to match (allocate) the
// unmatched VAT records or "1" to unmatch (reverse) matched ones, drags the
// records from the list into the reconciliation and posts. The books give
// each record the other status under the posting number.
class frmVAT_Recon : public DataEntryWindow<clsVAT_Recon> {
    Q_OBJECT
public:
    static constexpr auto kText = makeTextTable({
        {"Caption", "VAT Reconciliation"},
        {"cboCompany", "Select VAT Status"},
        {"Label8", "VAT Transaction Details in VAT Control account"},
        {"dtpOrder", "Posting Date"},
        {"cboEmployee", "Employee"},
        {"txtYear", "Year"},
        {"txtMonth", "Period"},
        {"txtOrderID", "Posting Number"},
        {"cmdNew", "NEW"},
        {"cmdSend", "POST"},
        {"Unmatched", "Unmatched VAT Records"},
        {"Allocate", "Allocate"},
        {"AllocateVAT", "Allocate VAT"},
        {"TotalAllocated", "Total Allocated"},
        {"Matched", "Already Matched VAT Records"},
        {"Reverse", "Reverse"},
        {"ReverseVAT", "Reverse Allocated VAT"},
        {"TotalReversal", "Total Reversal"},
        {"SpecifyEmployee", "Specify Employee Name!"},
        {"NoLines", "No items listed in the VAT Reconciliation Listbox!"},
        {"ItemsExist", "Items already exists!"},
        {"Posted", "Your VAT Reconciliation has been posted. The Posting number is: "},
    });
    // How many records the list reads at a time, as the clerk scrolls.
    static constexpr int kRecordsPerPage = 200;

    explicit frmVAT_Recon(QWidget* parent = nullptr);

    KeyHeader* statuses;   // "0" unmatched, "1" matched
    QComboBox* cboCompany; // the statuses' list
    QLabel* lbltext;       // what the list holds
    QLabel* Label9;        // what the lines do
    QLabel* Label14;       // what the total sums

    // The status chosen names the list, the lines and the total, and the
    // post's button; then a new reconciliation starts.
    void startDocument(KeyHeader* chosen) override;

protected:
    LineLook lineLook() const override {
        return {{900, 900, 900, 900, 900, 900, 900, 1600}, {0, 1, 2, 3, 4, 5, 6, 7}};
    }
    PickFeed pickFeed() override;
    // The record's nine cells, in their order.
    NewLine newLine() override {
        NewLine line;
        for (int cell = 0; cell < 9; ++cell)
            line.copies.emplace_back(cell, m_lines.field(cell).name);
        return line;
    }
    // The same party, currency, reference and amount count as the same record.
    std::optional<DuplicateTest> duplicateTest() const override {
        return DuplicateTest{{{QStringLiteral("customerid"), 0},
                              {QStringLiteral("Cur_Type"), 8},
                              {QStringLiteral("vat_ref"), 1},
                              {QStringLiteral("unit_price"), 7}},
                             qtext(kText["ItemsExist"])};
    }
    // The total is the VAT of the records listed.
    line::Amounts computeLine(const RowView& line) override {
        return {Currency(), Currency(), line.currency(QStringLiteral("unit_price"))};
    }
    CheckList postChecks() override {
        return inOrder({employeeChecks(), {noLinesCheck(qtext(kText["NoLines"]))}});
    }
    std::vector<HeaderBox> headerBoxes() const override { return {{QStringLiteral("Date"), dtpOrder}}; }
    QString postedMessage() const override { return qtext(kText["Posted"]); }
    QString employeeMessage() const override { return qtext(kText["SpecifyEmployee"]); }
};

} // namespace orv
