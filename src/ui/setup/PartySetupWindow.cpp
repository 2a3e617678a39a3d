/*
 * Declares every field of a trading party's record and builds the party section in Frame1 from
 * them. It also keeps the four conversion account lists enabled only while the currency type reads
 * FOREIGN. partyFields gives each field its caption, cell, staging column, checks, list source and
 * sent value. setParty merges the window's own placements over that list, lays out the grid and
 * hooks cboForex. showDetails and cboForex_Click keep the account boxes in step with the shown
 * type. partyChecks puts together, in a fixed order, the checks a request runs.
 */
#include "PartySetupWindow.h"

#include "uicore/Controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace orv {

namespace {

using F = SetupField;
constexpr auto& T = PartySetupWindow::kText;
// These are the create and update bits together. A field carriedBy(kSent) goes into the staging
// record for CREATE and UPDATE but not for DELETE.
const Requests kSent = kCreate | kUpdate; // what the delete does not carry
const QString kChart = QStringLiteral("COA_T");
const QString kCode = QStringLiteral("GL_ID");

SetupField text(const char* control, std::string_view caption, Cell cell, const char* column,
                QLineEdit*& member) {
    return F::typed(control, qtext(caption), cell, column).into(member);
}

// A number held as typed.
SetupField number(const char* control, std::string_view caption, Cell cell, const char* column,
                  QLineEdit*& member, std::string_view empty, std::string_view notPositive) {
    // Checking as Number gives the box the numeric checks of untintedChecks: the empty message,
    // not a number, and the not-positive message. The column type itself stays as feeds left it.
    SetupField f = text(control, caption, cell, column, member).whenEmpty(qtext(empty));
    return f.checkedAs(CheckAs::Number).positive(qtext(notPositive));
}

// A whole number of 32 bits, and what it says of any other text.
SetupField credit(const char* control, std::string_view caption, const char* column, QLineEdit*& member,
                  std::string_view empty, std::string_view notPositive, std::string_view notWhole) {
    // The cell is left as the default, so the window's placement gives the box its cell. within
    // sets no bounds, only the range message. Because that message is non-empty, the fit checks of
    // this Integer column show notWhole both for text that is not digits and for a number too long
    // for 32 bits. The key filter refuses "12.5" at its point; "abc" can still be typed and is
    // stopped by the checks.
    SetupField f = number(control, caption, {}, column, member, empty, notPositive);
    return f.feeds(column, DataType::Integer)
        .within(std::nullopt, std::nullopt, qtext(notWhole))
        .filtered(Keys::Filtered);
}

} // namespace

// The party's record in the order of its staging record, with the captions,
// cells, checks and lists both party windows give a box.
std::vector<SetupField> PartySetupWindow::partyFields() {
    // A LOCAL party carries the placeholder 1 in each of its four conversion
    // accounts, which are asked for only of a FOREIGN one.
    const auto account = [this](const char* control, std::string_view caption, Cell cell, const char* column,
                                QComboBox*& member, std::string_view empty) {
        // Each conversion account is a chart code list feeding an Integer column for CREATE and
        // UPDATE. Its checks are tinted and run only for a FOREIGN party. Its entries come from
        // the GL_ID column of COA_T.
        SetupField f = F::list(control, qtext(caption), cell).feeds(column, DataType::Integer);
        return f.carriedBy(kSent)
            .whenEmpty(qtext(empty))
            .tinting()
            .checkedAs(CheckAs::Text)
            .checkedOnlyIf([this] { return isForeign(); })
            .listedFrom(kChart, kCode)
            .inChartAs(qtext(caption) + QStringLiteral(" Account Code"))
            .sentInstead([this](const QString&) {
                // The comparison is exact, so only LOCAL sends the placeholder. For FOREIGN or a
                // blank choice, nullopt makes sentText send the typed code as it stands.
                const bool local = cboForex->currentText() == qtext(T["Local"]);
                return local ? std::optional<QString>(QStringLiteral("1")) : std::nullopt;
            })
            .into(member);
    };
    return {
        F::chartCode("cboCOA", {}, {}, m_texts.codeWhat).carriedBy(kSent).into(cboCOA),
        F::names("cboCompany", {}, {}, m_texts.masterTable, "CompanyName")
            .feeds("CompanyName")
            .carriedBy(kSent),
        F::lastPicked("txtCustName", "CompanyName", m_texts.nothingToDelete).into(txtCustName),
        text("txtAddress", T["lblAddress"], {1, 0}, "Address", txtAddress).whenEmpty(qtext(T["NoAddress"])),
        text("txtCity", T["lblCity"], {3, 0}, "City", txtCity).whenEmpty(qtext(T["NoCity"])),
        text("txtRegion", T["lblRegion"], {2, 1}, "Region", txtRegion).whenEmpty(qtext(T["NoRegion"])),
        number("txtPostal", T["lblPostal"], {1, 1}, "PostalCode", txtPostal, T["NoPostal"],
               T["PostalNegative"]),
        text("txtCountry", T["lblCountry"], {2, 0}, "Country", txtCountry).whenEmpty(qtext(T["NoCountry"])),
        number("txtPhone", T["lblPhone"], {3, 1}, "Phone", txtPhone, T["NoPhone"], T["PhoneNegative"]),
        credit("txtCreditTerm", T["lblCreditTerm"], "Credit_Term", txtCreditTerm, T["NoCreditTerm"],
               T["CreditTermNegative"], T["CreditTermWhole"]),
        credit("txtCreditLimit", T["lblCreditLimit"], "Credit_Limit", txtCreditLimit, T["NoCreditLimit"],
               T["CreditLimitNegative"], T["CreditLimitWhole"]),
        F::list("cboCurrency", qtext(T["lblCurrency"]))
            .feeds("Cur_Type")
            .typingLimited()
            .listedFrom(QStringLiteral("Forex_Master_T"), QStringLiteral("Cur_Type"))
            .into(cboCurrency),
        account("cboUnrealisedGain", T["lblUnrealisedGain"], {4, 0}, "UnRG", cboUnrealisedGain,
                T["NoUnrealisedGain"]),
        account("cboUnrealisedLoss", T["lblUnrealisedLoss"], {5, 0}, "UnRL", cboUnrealisedLoss,
                T["NoUnrealisedLoss"]),
        account("cboRealisedGain", T["lblRealisedGain"], {4, 1}, "RG", cboRealisedGain, T["NoRealisedGain"]),
        account("cboRealisedLoss", T["lblRealisedLoss"], {5, 1}, "RL", cboRealisedLoss, T["NoRealisedLoss"]),
        // Sent as 1 for FOREIGN, exactly so (case and blanks count), else 0.
        F::list("cboForex")
            .feeds("Forex", DataType::Integer)
            .carriedBy(kCreate)
            .withEntries({qtext(T["Foreign"]), qtext(T["Local"])})
            .checkedAs(CheckAs::Text)
            .tinting()
            .sentInstead([](const QString& kind) {
                // A blank or any other text sends 0. Being carried by CREATE only, the currency
                // type is never sent by UPDATE or DELETE.
                return std::optional<QString>(kind == qtext(T["Foreign"]) ? QStringLiteral("1")
                                                                          : QStringLiteral("0"));
            })
            .into(cboForex),
        F::accountName("txtGLName", "cboCOA").into(txtGLName),
    };
}

PartySetupWindow::PartySetupWindow(PartyTexts texts, QWidget* parent)
    : SetupWindow(parent), Frame1(makeControl<QGroupBox>(this, QStringLiteral("Frame1"))),
      Frame2(makeControl<QGroupBox>(this, QStringLiteral("Frame2"))), m_texts(std::move(texts)) {}

SetupSection* PartySetupWindow::setParty(std::vector<SetupField> placed) {
    // placedBy keeps partyFields' order and lets a placed field of the same control give the cell,
    // caption, empty message and entries. The window's other fields follow at the end.
    SetupSection* party = setRecord(placedBy(partyFields(), std::move(placed)));
    auto* grid = new QGridLayout(Frame1);
    party->layOut(grid);
    // layOut puts the box of field column c at grid column c*3+1. The stretch on 1, 4 and 7
    // therefore gives spare width to the boxes of field columns 0, 1 and 2, not to the labels.
    for (int column : {1, 4, 7})
        grid->setColumnStretch(column, 1);
    onChoice(cboForex, [this] { cboForex_Click(); });
    return party;
}

QHBoxLayout* PartySetupWindow::buttonRow() {
    // The frame's title is the table's "Function".
    Frame2->setTitle(qtext(kText["Frame2"]));
    auto* functions = new QHBoxLayout(Frame2);
    for (QWidget* b : {cmdClear, cmdUpdate, cmdDelete})
        functions->addWidget(b);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSend);
    buttons->addWidget(Frame2);
    buttons->addWidget(cmdNew);
    buttons->addStretch(1);
    return buttons;
}

void PartySetupWindow::showDetails(const Recordset& record) {
    // The account boxes are re-enabled or disabled to match the currency type the loaded record
    // shows.
    SetupWindow::showDetails(record);
    cboForex_Click();
}

bool PartySetupWindow::isForeign() const {
    return cboForex->currentText() == qtext(kText["Foreign"]); // exact: case and blanks count
}

std::vector<QComboBox*> PartySetupWindow::accountBoxes() const {
    return {cboUnrealisedGain, cboUnrealisedLoss, cboRealisedGain, cboRealisedLoss};
}

void PartySetupWindow::cboForex_Click() {
    // Any text other than the exact FOREIGN, a blank included, disables all four boxes.
    for (QComboBox* box : accountBoxes())
        box->setEnabled(isForeign());
}

CheckList PartySetupWindow::partyChecks(const QStringList& controls, CheckList own) {
    // The currency type's own checks come first, so a missing type is reported before the account
    // checks that depend on it.
    CheckList checks = record()->checksOf(QStringLiteral("cboForex"));
    const std::vector<QComboBox*> accounts = accountBoxes();
    checks.push_back(Check::allEmpty({accounts.begin(), accounts.end()}, qtext(kText["NoConversionAccounts"]))
                         .onlyIf([this] { return isForeign(); }));
    auto append = [&checks](CheckList more) {
        for (Check& c : more)
            checks.push_back(std::move(c));
    };
    for (const QString& control : controls)
        append(record()->checksOf(control));
    append(std::move(own));
    // The fit checks of the two credit boxes are appended last. Their messages are the
    // CreditTermWhole and CreditLimitWhole texts given through within.
    for (const char* credit : {"txtCreditTerm", "txtCreditLimit"})
        append(record()->fitChecksOf(QString::fromLatin1(credit)));
    return checks;
}

} // namespace orv
