#pragma once

#include "ForexWindow.h"

namespace orv {

// "FOREX REVERSAL" of the payables: the translations of suppliers' invoices not
// yet reversed, negated exactly on the first day of a later period.
class frmFX_Reversal : public DataEntryWindow<clsFX_Reversal, ForexWindow> {
    Q_OBJECT
public:
    explicit frmFX_Reversal(QWidget* parent = nullptr) : DataEntryWindow(true, parent) {}

protected:
    ForexLines& forexData() override { return *m_data; }
};

} // namespace orv
