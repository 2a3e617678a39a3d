/*
 * Registers the one payables command on the shape connection: a SHAPE over select_AP_Ageing that
 * groups rows by their five ageing amounts, so suppliers owed the same amounts share a group,
 * printed by rptAP_Ageing.
 */
#include "APReport.h"

#include "data/Connection.h"

namespace orv::reports {

APReport::APReport()
    : ReportDataSource(QStringLiteral("APReport"), QStringLiteral("APReport"), kShapeReportConnection) {
    addCommand(
        ReportCommand(cmAP_Ageing_Grouping, QStringLiteral("select_AP_Ageing"),
                      QStringLiteral("RETURN_VALUE"), {},
                      QStringLiteral(" SHAPE {{? = CALL dbo.select_AP_Ageing }}  AS cmAP_Ageing COMPUTE "
                                     "cmAP_Ageing BY '<30dys','30dys-60dys','60dys-90dys','90dys-120dys',"
                                     "'>120dys'")),
        &rptAP_Ageing);
}

} // namespace orv::reports
