/*
 * Holds the closing-rate window. Its constructor builds the country key header, whose name and
 * currency boxes are filled from the Country_T row that clsAP_Forex reads. The members are
 * initialised in declaration order: countries comes first, and cboCompany, txtName and txtCurrency
 * are all taken from it.
 */
#include "frmAP_Forex.h"

#include "uicore/UiServices.h"

#include <QComboBox>

namespace orv {

// Reordering the header's member declarations would read countries before it is set.
frmAP_Forex::frmAP_Forex(QWidget* parent)
    : DataEntryWindow(parent),
      countries(useKeyHeader(
          new KeyHeader(
              this,
              {"cboCompany", "Country_T", "Country", {{"txtName", "Name"}, {"txtCurrency", "Cur_Type"}}},
              tableReads(QStringLiteral("Country_T"),
                         [this](const QString& name) { return m_data->Get_Customer_Details(name); })),
          true)),
      cboCompany(countries->list()), txtName(countries->box(QStringLiteral("txtName"))),
      txtCurrency(countries->box(QStringLiteral("txtCurrency"))) {
    layOut(kText,
           {{"Frame1: cboCompany / txtName / txtCurrency"},
            {"Label8 Image1"},
            {"hfgProducts"},
            {"Label9"},
            {"dgrOrderDetails"},
            {"dtpOrder cboEmployee | txtSubTotal"},
            {"cmdNew cmdSend | txtOrderID"}},
           {700, 600});
}

void frmAP_Forex::checkLine(const RowView& line) {
    // A line left with a blank closing rate brings up the SpecifyRate message.
    if (isBlankCell(line.value(QStringLiteral("Clsg_Rate"))))
        UiServices::current().message(qtext(kText["SpecifyRate"]));
}

} // namespace orv
