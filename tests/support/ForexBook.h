#pragma once

#include "SettlementBook.h"
#include "forex/ForexLines.h"
#include "forex/clsAP_Forex.h"

#include <QDate>
#include <QString>
#include <vector>

namespace orv::test {

// One closing-rate line as the rate window posts it.
struct ClosingRate {
    int year;
    int period;
    QString rate;
    QString currency = QStringLiteral("USD");
    QString country = QStringLiteral("UNITED STATES");
};

// A settlement book whose foreign parties' invoices are translated and
// reversed through the four documents' data classes as their windows write
// them: each line copied cell by cell from the document's list, the year and
// period as the boxes hold them. Closing rates are posted through the rate
// window's data class.
class ForexBook : public SettlementBook {
protected:
    // A closing-rate entry dated 30 June 2010: its confirmation number, or
    // the failure text.
    QString postRates(const std::vector<ClosingRate>& lines) {
        Recordset header = rates.newHeader();
        assignText(header, QStringLiteral("EmployeeID"), QString::number(employee));
        header.setValue(QStringLiteral("Date"), Variant(QDate(2010, 6, 30)));
        Recordset rows = rates.newLines();
        for (const ClosingRate& r : lines) {
            rows.addNew();
            assignText(rows, QStringLiteral("Year_TI"), QString::number(r.year));
            assignText(rows, QStringLiteral("Period_SI"), QString::number(r.period));
            assignText(rows, QStringLiteral("Country"), r.country);
            assignText(rows, QStringLiteral("Cur_Type"), r.currency);
            assignText(rows, QStringLiteral("Clsg_Rate"), r.rate);
        }
        const QString result = rates.Send_Order(header, rows);
        lastReason = rates.lastFailureReason();
        return result;
    }

    // The rows a document's list offers (a translation's for `listPeriod`),
    // each "party invoice amount allocated currency rate closing".
    QStringList offeredItems(ForexLines& data, const QString& listPeriod = QString()) {
        Recordset rs = data.Get_Customer_Order(listPeriod);
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int i = 0; i < 7; ++i)
                cells << rs.value(i).toString();
            out << cells.join(QLatin1Char(' '));
        }
        return out;
    }

    // A translation (listPeriod given) or reversal of the listed invoices,
    // each line the list's row copied, with the year and period boxes as
    // given: its number, or the failure text. `edit` may change a line's
    // cells before the post (a line the list would not give).
    QString postForex(ForexLines& data, const std::vector<qint64>& invoices, int year, int period,
                      const QString& listPeriod = QString(),
                      const std::function<void(Recordset&)>& edit = {}) {
        static const char* const kFields[] = {"creditorid", "inv_no",   "payable",  "allocated",
                                              "Cur_Type",   "Cur_Rate", "Clsg_Rate"};
        Recordset listed = data.Get_Customer_Order(listPeriod);
        Recordset rows = data.newLines();
        for (const qint64 inv : invoices)
            for (listed.moveFirst(); !listed.eof(); listed.moveNext()) {
                if (listed.value(1).toInt64() != inv)
                    continue;
                rows.addNew();
                for (int i = 0; i < 7; ++i)
                    assignText(rows, QLatin1String(kFields[i]), listed.value(i).toString());
            }
        if (edit)
            edit(rows);
        Recordset header = data.newHeader();
        assignText(header, QStringLiteral("EmployeeID"), QString::number(employee));
        assignText(header, QStringLiteral("Year"), QString::number(year));
        assignText(header, QStringLiteral("Period"), QString::number(period));
        const QString result = data.Send_Order(header, rows);
        lastReason = data.lastFailureReason();
        return result;
    }

    clsAP_Forex rates;
    clsFX fxPayables;
    clsFX_AR fxReceivables;
    clsFX_Reversal reversePayables;
    clsFX_Reversal_AR reverseReceivables;
};

} // namespace orv::test
