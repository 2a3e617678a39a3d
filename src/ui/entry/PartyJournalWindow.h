#pragma once

#include "EntryWindow.h"

namespace orv {

// What the sales and the purchase journal entries share: a party's invoice
// journalled against accounts dragged from the chart, each line with a
// description, a quantity and a unit price whose product is its amount, kept
// in ExtendedPrice and summed in the total; the party with its currency rate,
// the clerk's reference number and the checks of a post. A receivable entry
// (a Look with an over-credit message) shows the customer's credit and
// outstanding balance, checks the credit and takes no negative price; a
// payable one shows the sign hint once a supplier is chosen and takes prices
// of either sign, as long as the total is not below zero.
class PartyJournalWindow : public EntryWindow {
    Q_OBJECT
public:
    // The texts both journal entries show, under the key the code reads them by.
    static constexpr auto kJournalText = makeTextTable({
        {"dgrOrderDetails", "Journal Entry"},
        {"cmdNew", "New Adjustment"},
        {"cmdSend", "Post Adjustment"},
        {"CompanyInvalid", "Company Name must be valid!"},
        {"InvNoNotNumber", "Specify Numerical Character"},
        {"EnterDescription", "Please enter description for this item"},
        {"MinimumQty", "Specify a minimum Qty of 1"},
        {"MinimumQtyWarning", "Specify a minimum Qty pf 1"},
        {"NegativePrice", "Cannot specify Negative Figure for this item"},
        {"WholeCents", "A line's quantity times its unit price must come to whole cents: give the price "
                       "at most two decimals"},
    });

    // The party's number box and the sign hint (null unless payable).
    QLineEdit* txtinvno;
    QLabel* lblsign = nullptr;

protected:
    // What differs between the two entries: the window's texts (its Caption,
    // captions and messages), the line grid's widths, and its side.
    struct Look {
        std::span<const PinnedText> texts;
        QString specifyEmployee;
        QString posted;
        std::vector<int> lineWidths;
        // Receivable: the credit check's message. Payable: none.
        QString overCredit = {};
        // Payable: the refusal of a total below zero.
        QString totalBelowZero = {};
    };
    PartyJournalWindow(Look look, QWidget* parent);
    // Takes the party header over the data class's reads (with the balance
    // read of a receivable entry) and lays the window out.
    void useJournalParty(KeyReads reads, PartyHeader::BalanceRead balance = {});

    bool receivable() const { return !m_look.overCredit.isEmpty(); }
    LineLook lineLook() const override { return {m_look.lineWidths, {0, 1, 2, 6}}; }
    std::vector<TotalBox> totals() const override {
        return {{txtSubTotal, &line::Amounts::gross, QStringLiteral("ExtendedPrice")}};
    }
    void checkLine(const RowView& line) override;
    CheckList postChecks() override;
    std::vector<HeaderBox> headerBoxes() const override {
        return {{QStringLiteral("inv_no"), txtinvno}, {QStringLiteral("Date"), dtpOrder}};
    }
    QString postedMessage() const override { return m_look.posted; }
    QString employeeMessage() const override { return m_look.specifyEmployee; }
    // The sign hint is hidden until a supplier is chosen.
    void Form_Load() override;
    void startDocument(KeyHeader* chosen) override;
    void afterPost(bool posted) override;

private:
    Look m_look;
};

} // namespace orv
