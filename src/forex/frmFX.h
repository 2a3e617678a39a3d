#pragma once

#include "ForexWindow.h"

namespace orv {

// "FOREX TRANSLATION" of the payables: the suppliers' open foreign-currency
// invoices of a period translated at its closing rate.
class frmFX : public DataEntryWindow<clsFX, ForexWindow> {
    Q_OBJECT
public:
    explicit frmFX(QWidget* parent = nullptr) : DataEntryWindow(false, parent) {}

protected:
    ForexLines& forexData() override { return *m_data; }
};

} // namespace orv
