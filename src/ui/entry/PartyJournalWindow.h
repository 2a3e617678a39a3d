#pragma once

#include "EntryWindow.h"
#include "ui/lines/ChartLines.h"

namespace orv {

// What the sales and the purchase journal entries share: a party's invoice
// journalled against accounts dragged from the chart, each line with a
// description, a quantity and a unit price whose product is its amount, kept
// in ExtendedPrice and summed in the total; the party with its currency rate,
// the clerk's reference number and the checks of a post. Each ledger declares
// its own on top: the customer's credit and the prices it refuses, or the
// supplier's sign hint and the total it refuses.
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

    // The party's number box.
    QLineEdit* txtinvno;

protected:
    // What differs between the two entries in their texts: the window's
    // (its Caption, captions and messages) and the line grid's widths.
    struct Look {
        std::span<const PinnedText> texts;
        QString specifyEmployee;
        QString posted;
        std::vector<int> lineWidths;
    };
    PartyJournalWindow(Look look, QWidget* parent);
    // Takes the party header over the data class's reads with the rate box
    // and the ledger's own boxes, and lays the window out as declared.
    void useJournalParty(KeyReads reads, PartyHeader::Boxes boxes, std::initializer_list<Band> bands,
                         QSize size);

    // The ledger's own: the warning of a line whose quantity passes, the
    // checks after the party's rate, those of each line after its description
    // and quantity, and those after every line's.
    virtual void warnLine(const RowView& line) { (void)line; }
    virtual CheckList partyChecks() { return {}; }
    virtual std::vector<Check> lineChecks() { return {}; }
    virtual CheckList totalChecks() { return {}; }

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
    void afterPost(bool posted) override;

private:
    // The entry's invoice, typed in txtinvno, is none a translation of the
    // party's holds off (translationDay).
    Check numberNotTranslated();

    Look m_look;
};

} // namespace orv
