#pragma once

#include "ForexWindow.h"

namespace orv {

// "FOREX REVERSAL" of the receivables: the translations of customers' invoices
// not yet reversed, negated exactly on the first day of a later period.
class frmFX_Reversal_AR : public DataEntryWindow<clsFX_Reversal_AR, ForexWindow> {
    Q_OBJECT
public:
    explicit frmFX_Reversal_AR(QWidget* parent = nullptr) : DataEntryWindow(true, parent) {}

protected:
    ForexLines& forexData() override { return *m_data; }
};

} // namespace orv
