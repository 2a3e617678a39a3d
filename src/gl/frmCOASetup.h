/*
 * Declares the chart-of-accounts set-up window, built on the set-up frame over clsCOASetup. It
 * holds its captions and messages, and the controls of its two steps. Step 1 picks an account
 * category and creates a sub-category under it. Step 2 takes an account's code, name, BS or PL
 * type, category, sub-category and a 1 or 0 status. The frame calls the overrides to learn which
 * lists to fill and to show a picked record in the fields. Three of the click handlers just press
 * the frame's New button.
 */
#pragma once

#include "clsCOASetup.h"
#include "ui/setup/SetupWindow.h"
#include "uicore/TextTable.h"

#include <QPushButton>

// Forward declarations are enough because the header only keeps pointers to these widgets.
class QGroupBox;
class QLineEdit;

namespace orv {

// "COA Master": the chart of accounts, on the set-up frame. The category strip
// only shows the categories and sub-categories that exist.
class frmCOASetup : public SetupWindowOver<clsCOASetup> {
    Q_OBJECT
public:
    // The captions under their controls' names, then the messages.
    static constexpr auto kText = makeTextTable({
        {"frmCOASetup", "COA Master"},
        {"fraStep1", "STEP 1 [CREATE SUB-TYPE]"},
        {"lblAcctCat", "Account Category : "},
        {"cmdCreate", "CREATE"},
        {"lblCreateSubCat", "Sub Category :"},
        {"cmdNewSubCat", "CREATE"},
        {"fraAccount", " [CREATE CHART OF ACCOUNTS"},
        {"lblCompany", "Filter By Name :"},
        {"lblAcctCode", "Account Code :"},
        {"lblAcctName", "Account Name : "},
        {"lblAcctType", "Account Type : "},
        {"TypeBS", "BS"},
        {"TypePL", "PL"},
        {"lblAcctCategory", "Account Category : "},
        {"lblSubCat", "Sub Category :"},
        {"lblStatus", "Account Status :"},
        {"lblStatusHint", "[ 1 = Active | 0 = Inactive ]"},
        {"fraFunction", "Function"},
        {"NoAcctCode", "Enter Account Code"},
        {"NoAcctName", "Enter Account Name"},
        {"NoAcctType", "Select Account Type"},
        {"NoAcctCategory", "Select an Account Category"},
        {"NoSubCat", "Select a Sub Category"},
        {"NoStatus", "Enter Status"},
        {"StatusRange", "Status : Specify 1 as ACTIVE ; 0 as INACTIVE"},
    });

    explicit frmCOASetup(QWidget* parent = nullptr);

    // Step 1's controls: the category list and the new sub-category box, each followed by its
    // CREATE button, in caption order.
    QGroupBox* fraStep1;
    QComboBox* cboAcctCat;
    QPushButton* cmdCreate;
    QComboBox* cboCreateSubCat;
    QPushButton* cmdNewSubCat;
    // Step 2's account fields; txtStatus is a plain text box, and the StatusRange message asks for
    // 1 (active) or 0 (inactive).
    QGroupBox* fraAccount;
    QLineEdit* txtAcctCode;
    QLineEdit* txtAcctName;
    QComboBox* cboAcctType;
    QComboBox* cboAcctCategory;
    QComboBox* cboSubCat;
    QLineEdit* txtStatus;
    QGroupBox* fraFunction;

    // The REFRESH triggers beyond a pick in the name list.
    void txtAcctCode_Click() { cmdNew->click(); }
    void cboAcctCategory_Click() { cmdNew->click(); }
    void cboSubCat_Click() { cmdNew->click(); }
    // Unlike the three handlers above, this one does more than press New.
    void cboAcctCat_Click();

protected:
    // Each ListFill names a combo box and where its entries come from.
    std::vector<ListFill> lists() const override;
    // Called with the record picked, to put its values into the step 2 fields.
    void showDetails(const Recordset& record) override;

private:
    std::vector<SetupField> accountFields();
};

} // namespace orv
