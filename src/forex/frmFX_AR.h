#pragma once

#include "ForexWindow.h"

namespace orv {

// "FOREX TRANSLATION" of the receivables: the customers' open foreign-currency
// invoices of a period translated at its closing rate.
class frmFX_AR : public DataEntryWindow<clsFX_AR, ForexWindow> {
    Q_OBJECT
public:
    explicit frmFX_AR(QWidget* parent = nullptr) : DataEntryWindow(false, parent) {}

protected:
    ForexLines& forexData() override { return *m_data; }
};

} // namespace orv
