/*
 * Builds the VAT Adjustment entry window and its rules. A KeyHeader over VAT_T fills the code
 * boxes from the chosen name and hands the code and rate to the header. The chart lines take the
 * description and the amount. postChecks orders the checks made before a post, and afterPost
 * empties the header once a post succeeds.
 */
#include "frmVAT_Adjust.h"
#include "ui/lines/ChartLines.h"

#include <QComboBox>

namespace orv {

// codes is created first, then the list and the boxes are taken from it by name; this holds only
// because codes is declared before them in the class.
frmVAT_Adjust::frmVAT_Adjust(QWidget* parent)
    : DataEntryWindow(parent),
      // The header copies take the code and its rate as read when the name was chosen.
      codes(useKeyHeader(
          new KeyHeader(this,
                        {"cboCompany",
                         "VAT_T",
                         "vat_name",
                         {{"txtAddress", "VAT_Reg"},
                          {"txtCity", "VAT_Rate"},
                          {"txtCountry", "VAT_Descrip"},
                          {"txtPostal", "VAT_Control"},
                          {"txtCurType", "VAT_Code"}},
                         {{"VAT_Code", "VAT_Code"}, {"VAT_Rate", "VAT_Rate"}}},
                        {[this] { return readTable(QStringLiteral("VAT_T")); },
                         [this](const QString& name) { return m_data->Get_Customer_Details(name); },
                         {}}),
          true)),
      cboCompany(codes->list()), txtAddress(codes->box(QStringLiteral("txtAddress"))),
      txtCity(codes->box(QStringLiteral("txtCity"))), txtPostal(codes->box(QStringLiteral("txtPostal"))),
      txtCurType(codes->box(QStringLiteral("txtCurType"))),
      txtCountry(codes->box(QStringLiteral("txtCountry"))) {
    useLines(ChartLines(
        {.description = QStringLiteral("Description"), .price = QStringLiteral("VAT_Input_Output")}));
    layOut(kText,
           {{"Frame1: cboCompany txtCurType / txtAddress txtCity / txtPostal txtCountry"},
            {"Label8 Image1"},
            {"hfgProducts"},
            {"Label9"},
            {"dgrOrderDetails"},
            {"dtpOrder cboEmployee | >txtSubTotal"},
            {"cmdNew cmdSend | txtOrderID"}},
           {760, 600});
}

CheckList frmVAT_Adjust::postChecks() {
    const ChartLines& lines = lineKind<ChartLines>();
    // The checks run in this order: the employee, each line's account, description and amount, at
    // least one line, the chosen code, then whole cents.
    return inOrder({employeeChecks(),
                    {eachLine({lines.noAccount(qtext(kText["SpecifyAccount"])),
                               lines.noDescription(qtext(kText["SpecifyDescription"])),
                               lines.noPrice(qtext(kText["SpecifyAmount"]), true)}),
                     noLinesCheck(qtext(kText["NoLines"]))},
                    // A post after one that emptied the code has no code or rate to write.
                    codes->checks(qtext(kText["SpecifyVAT"])),
                    // The books keep whole cents; a fraction is refused, never rounded away.
                    {eachLine({lines.notWholeCents(qtext(kText["WholeCents"]))})}});
}

void frmVAT_Adjust::afterPost(bool posted) {
    if (!posted)
        return;
    codes->clear();
    // Both the selection and the typed text of the employee list are emptied.
    cboEmployee->setCurrentIndex(-1);
    cboEmployee->setEditText(QString());
    txtSubTotal->clear();
    txtOrderID->clear();
}

} // namespace orv
