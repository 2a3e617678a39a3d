#pragma once

#include "clsCashPymnt_Adj.h"
#include "ui/entry/EntryWindow.h"
#include "uicore/TextTable.h"

class QLabel;

namespace orv {

// "Cash Adjustment": the clerk picks the bank, types the cheque number, drags
// accounts of the chart into the journal and gives each line a description
// and a signed amount (a debit positive, a credit negative), then posts. The
// books credit the bank what each line debits; a line may name another bank,
// which transfers between the two.
class frmCashPymnt_Adj : public DataEntryWindow<clsCashPymnt_Adj> {
    Q_OBJECT
public:
    static constexpr auto kText = makeTextTable({
        {"Caption", "Cash Adjustment"},
        {"fraBank", "Bank Details"},
        {"cboBank", "Banker"},
        {"txtBank_Add_VC", "Address"},
        {"txtCheque", "Cheque No :"},
        {"cboEmployee", "Employee :"},
        {"dtpOrder", "Date :"},
        {"Label1", "Chart Of Account"},
        {"Label2", "Journal Entry"},
        {"lblsign", "Dr (+) / Cr (-)"},
        {"txtSubTotal", "Total :"},
        {"txtOrderID", "Posting No :"},
        {"cmdNew", "New"},
        {"cmdSend", "Post"},
        {"Posted", "Your Payment has been posted. The posting number is: "},
        {"SpecifyEmployee", "Specify Employee Name"},
        {"SpecifyBank", "Bank Name must be selected!"},
        {"SpecifyCheque", "Cheque number must be specified!"},
        {"SpecifyDescription", "Specify Description for each Payment"},
        {"SpecifyAmount", "Specify the amount of each line under Amount_NU"},
        {"NoLines", "No items listed in the Payment Detail Listbox!"},
        {"WholeCents", "Amounts can have at most two decimals (dollars and cents)"},
        {"MovesNothing", "This adjustment moves nothing: give at least one line an amount other than 0.00"},
    });

    explicit frmCashPymnt_Adj(QWidget* parent = nullptr);

    BankHeader bank;
    QLabel* lblsign;

protected:
    LineLook lineLook() const override { return {{1400, 1400, 1400, 1400, 1400}, {0, 1, 2}}; }
    CheckList postChecks() override;
    std::vector<HeaderBox> headerBoxes() const override {
        return {{QStringLiteral("Date"), dtpOrder}, bank.chequeBox()};
    }
    QString postedMessage() const override { return qtext(kText["Posted"]); }
    QString employeeMessage() const override { return qtext(kText["SpecifyEmployee"]); }
    // The sign rule shows from the first bank chosen on.
    void startDocument(KeyHeader* chosen) override;
};

} // namespace orv
