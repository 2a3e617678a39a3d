#pragma once

#include "clsAP_Forex.h"
#include "ui/entry/EntryWindow.h"
#include "uicore/TextTable.h"

namespace orv {

// "FOREX TRANSLATION": the closing rates. The clerk picks a country, drags
// rates on record for its currency into the lines, sets each line's year,
// period and closing rate for the new period, and posts. The books make each
// line the rate on record for its year, period and currency.
class frmAP_Forex : public DataEntryWindow<clsAP_Forex> {
    Q_OBJECT
public:
    static constexpr auto kText = makeTextTable({
        {"Caption", "FOREX TRANSLATION"},
        {"Frame1", "Foreign Currency Master Table"},
        {"cboCompany", "Country :"},
        {"txtName", "Name :"},
        {"txtCurrency", "Currency :"},
        {"Label8", "Available Closing Rates"},
        {"Label9", "Specify Closing Rates for each Period"},
        {"dtpOrder", "Order Date"},
        {"cboEmployee", "Employee"},
        {"txtSubTotal", " Total"},
        {"txtOrderID", "Posting Number"},
        {"cmdNew", "NEW"},
        {"cmdSend", "POST"},
        {"Posted", "Your FOREX Rate has been adjusted. The confirmation number is: "},
        {"SpecifyEmployee", "Specify Employee Name!"},
        {"NoLines", "Drag Rates from the above Listbox to below, and specify Closing Rates for new Period!"},
        {"RateExists", "Rate already exists!"},
        {"SpecifyRate", "Specify Closing Rate for this Period"},
    });

    explicit frmAP_Forex(QWidget* parent = nullptr);

    KeyHeader* countries;  // the countries by name
    QComboBox* cboCompany; // their list
    QLineEdit* txtName;
    QLineEdit* txtCurrency;

protected:
    LineLook lineLook() const override { return {{800, 1000, 1500, 1000, 1000}, {2, 3}}; }
    PickFeed pickFeed() override {
        return {[this] { return m_data->Get_Customer_Order(cboCompany->currentText()); },
                AtNew,
                {1200, 800, 2000, 1500, 800}};
    }
    // The rate's year, period, country, currency and closing rate.
    NewLine newLine() override {
        return {{{0, QStringLiteral("Year_TI")},
                 {1, QStringLiteral("Period_SI")},
                 {2, QStringLiteral("Country")},
                 {3, QStringLiteral("Cur_Type")},
                 {4, QStringLiteral("Clsg_Rate")}}};
    }
    // A rate belongs to its currency: the country takes no part.
    std::optional<DuplicateTest> duplicateTest() const override {
        return DuplicateTest{{{QStringLiteral("Year_TI"), 0},
                              {QStringLiteral("Period_SI"), 1},
                              {QStringLiteral("Cur_Type"), 3}},
                             qtext(kText["RateExists"])};
    }
    // A rate line adds nothing up: the total stays at nothing.
    line::Amounts computeLine(const RowView&) override { return {}; }
    void checkLine(const RowView& line) override;
    CheckList postChecks() override {
        return inOrder({employeeChecks(), {noLinesCheck(qtext(kText["NoLines"]))}});
    }
    std::vector<HeaderBox> headerBoxes() const override { return {{QStringLiteral("Date"), dtpOrder}}; }
    QString postedMessage() const override { return qtext(kText["Posted"]); }
    QString employeeMessage() const override { return qtext(kText["SpecifyEmployee"]); }
    // Posted or refused, the country's name is emptied; its boxes and the lines stay.
    void afterPost(bool) override { countries->clearKeeping({txtName, txtCurrency}); }
};

} // namespace orv
