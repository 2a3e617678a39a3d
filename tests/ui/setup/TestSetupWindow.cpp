/*
 * Builds a concrete SetupWindow for the tests. The constructor creates the four detail controls
 * and lays them out together with the filter list and buttons supplied by the base class. The
 * overrides give the base flow what it needs at each step: the staging field types and widths, the
 * ordered validation checks, the fields each request assigns, how a loaded record fills the
 * details, which controls a clear empties, and which m_cls call each request makes with the
 * staging record.
 */
#include "TestSetupWindow.h"

#include "ui/setup/KeyFilter.h"
#include "uicore/Controls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace orv::test {

// The account type list is editable and starts at index -1, so the window opens with it blank.
// Only the status field gets the key filter.
TestSetupWindow::TestSetupWindow()
    : txtAcctCode(makeControl<QLineEdit>(this, QStringLiteral("txtAcctCode"))),
      txtAcctName(makeControl<QLineEdit>(this, QStringLiteral("txtAcctName"))),
      cboAcctType(makeControl<QComboBox>(this, QStringLiteral("cboAcctType"))),
      txtStatus(makeControl<QLineEdit>(this, QStringLiteral("txtStatus"))) {
    setWindowTitle(QStringLiteral("Account Master"));
    cboAcctType->setEditable(true);
    cboAcctType->addItems({QStringLiteral("BS"), QStringLiteral("PL")});
    cboAcctType->setCurrentIndex(-1);
    KeyFilter::install(txtStatus);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Filter By Name :"), cboCompany);
    form->addRow(QStringLiteral("Account Code :"), txtAcctCode);
    form->addRow(QStringLiteral("Account Name : "), txtAcctName);
    form->addRow(QStringLiteral("Account Type : "), cboAcctType);
    form->addRow(QStringLiteral("Account Status :"), txtStatus);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSend, cmdClear, cmdUpdate, cmdDelete, cmdNew}) {
        buttons->addWidget(b);
    }
    form->addRow(buttons);
}

// Each request passes the same staging record to its own m_cls call. The empty return is reached
// only for a value outside the three requests.
QString TestSetupWindow::write(Request request) {
    switch (request) {
    case Request::Create:
        return m_cls->Send_Order(m_staging);
    case Request::Update:
        return m_cls->Update_Order(m_staging);
    case Request::Delete:
        return m_cls->Delete_Order(m_staging);
    }
    return {};
}

// The widths cap the text fields at 20 and 10 characters. A longer name stops the request before
// it is sent.
std::vector<FieldDef> TestSetupWindow::stagingFields() const {
    return {{QStringLiteral("GL_ID"), DataType::Integer},
            {QStringLiteral("GL_Name_VC"), DataType::Text, 20},
            {QStringLiteral("Acct_Type"), DataType::Text, 10},
            {QStringLiteral("Status_bt"), DataType::BigInt}};
}

// The account name is copied from the picked list text, not from the record.
void TestSetupWindow::showDetails(const Recordset& record) {
    setFieldText(cboAcctType, record.value(QStringLiteral("Acct_Type")).toString());
    setFieldText(txtAcctName, fieldText(cboCompany));
    setFieldText(txtAcctCode, record.value(QStringLiteral("GL_ID")).toString());
    setFieldText(txtStatus, record.value(QStringLiteral("Status_bt")).toString());
}

// Validate reports the first failing check in this order, so the status checks run empty, then
// number, then below 0, then above 1. That keeps the status at 0 or 1.
CheckList TestSetupWindow::validateChecks() {
    return {
        Check::empty(txtAcctCode, QStringLiteral("Enter Account Code")),
        Check::empty(txtAcctName, QStringLiteral("Enter Account Name")).tinted(),
        Check::empty(cboAcctType, QStringLiteral("Select Account Type")),
        Check::emptyNumber(txtStatus, QStringLiteral("Enter Status")),
        Check::notNumber(txtStatus),
        Check::below(txtStatus, Currency::fromUnits(0), kStatusRange),
        Check::above(txtStatus, Currency::fromUnits(1), kStatusRange),
    };
}

// Only a create sends GL_ID. A delete sends neither GL_ID nor Status_bt.
std::vector<SetupWindow::Assignment> TestSetupWindow::assignments(Request request) {
    std::vector<Assignment> out;
    if (request == Request::Create) {
        out.push_back(fromControl(QStringLiteral("GL_ID"), txtAcctCode));
    }
    out.push_back(fromControl(QStringLiteral("GL_Name_VC"), txtAcctName));
    out.push_back(fromControl(QStringLiteral("Acct_Type"), cboAcctType));
    if (request != Request::Delete) {
        out.push_back(fromControl(QStringLiteral("Status_bt"), txtStatus));
    }
    return out;
}

std::vector<QWidget*> TestSetupWindow::clearedFields() const {
    return {cboCompany, cboAcctType, txtAcctName, txtStatus, txtAcctCode};
}

} // namespace orv::test
