/*
 * Builds an order entry window on EntryWindow for the tests. It picks typed or plain period boxes,
 * relabels the buttons and lays the inherited controls out on a grid. Its overrides fill a new
 * line from the copied product row, show a message on a zero quantity, write the header's order
 * date and list the post checks: period, employee, then lines.
 */
#include "TestEntryWindow.h"

#include "uicore/UiServices.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orv::test {

TestEntryWindow::TestEntryWindow(Period period) {
    setWindowTitle(QStringLiteral("Stock Order"));
    // Typed periods start from kYearInvalid and kMonthInvalid rather than from any preset period.
    if (period == Period::Typed)
        useTypedPeriodBoxes(kYearInvalid, kMonthInvalid);
    else
        usePeriodBoxes();
    cmdNew->setText(QStringLiteral("NEW ORDER"));
    cmdSend->setText(QStringLiteral("POST"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Available products")), 0, 0);
    grid->addWidget(Image1, 0, 1);
    grid->addWidget(txtOrderID, 0, 3);
    grid->addWidget(hfgProducts, 1, 0, 1, 4);
    grid->addWidget(txtMonth, 2, 2);
    grid->addWidget(txtYear, 2, 3);
    grid->addWidget(dgrOrderDetails, 3, 0, 1, 4);
    grid->addWidget(dtpOrder, 4, 0);
    grid->addWidget(txtSubTotal, 4, 3);
    grid->addWidget(cboEmployee, 5, 0);
    grid->addWidget(cmdNew, 5, 2);
    grid->addWidget(cmdSend, 5, 3);
}

void TestEntryWindow::Form_Load() {
    ++loads;
    EntryWindow::Form_Load();
}

// Expects the first three values of m_copied to be the product id, name and unit price; at throws
// if fewer are held. Quantity starts at 1, Amount is left unset, and Period and Year take the
// boxes' text as typed.
void TestEntryWindow::fillNewLine(Recordset& lines) {
    lines.setValue(QStringLiteral("ProductID"), m_copied.at(0));
    lines.setValue(QStringLiteral("ProductName"), m_copied.at(1));
    lines.setValue(QStringLiteral("Quantity"), std::int32_t(1));
    lines.setValue(QStringLiteral("UnitPrice"), m_copied.at(2));
    lines.setValue(QStringLiteral("Descrip"), QString());
    lines.setValue(QStringLiteral("Date"), dtpOrder->date());
    lines.setValue(QStringLiteral("Period"), txtMonth->text());
    lines.setValue(QStringLiteral("Year"), txtYear->text());
}

// Only shows a message for a blank or zero quantity; the line itself is left as it is.
void TestEntryWindow::checkLine(const RowView& line) {
    if (line.isBlank(QStringLiteral("Quantity")) || line.integer(QStringLiteral("Quantity")) == 0) {
        UiServices::current().message(kZeroQuantity);
    }
}

// Checks are listed with period first, then employee, then the lines. The line checks flag a blank
// quantity, and a quantity above 100 through the warning form with kLargeQuantity, so 100 itself
// is not flagged and 101 is.
CheckList TestEntryWindow::postChecks() {
    return inOrder(
        {periodChecks(),
         employeeChecks(),
         {
             noLinesCheck(QStringLiteral("No items listed in Order Listbox!")),
             eachLine({
                 Check::onLine([](const RowView& line) { return line.isBlank(QStringLiteral("Quantity")); },
                               QStringLiteral("Specify Quantity")),
                 Check::warningOnLine(
                     [](const RowView& line) { return line.integer(QStringLiteral("Quantity")) > 100; },
                     kLargeQuantity),
             }),
         }});
}

// Only the order date is written here. Send_Order also reads EmployeeID from this header, so that
// field must be set elsewhere.
void TestEntryWindow::fillHeader(Recordset& header) {
    header.setValue(QStringLiteral("OrderDate"), dtpOrder->date());
}

} // namespace orv::test
