#pragma once

#include "JournalDataClass.h"

namespace orv {

// The data class of the journal window.
class clsGLEntry : public JournalDataClass {
public:
    clsGLEntry() = default;

    // Writes the journal; the posting number or "Error Entering Journal".
    // Lines that do not add up to zero are refused by the database.
    QString Send_Order(const Recordset& header, Recordset lines);
};

} // namespace orv
