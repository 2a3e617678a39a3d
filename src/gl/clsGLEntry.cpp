/*
 * Sends a journal's header and lines to writeJournal, its flag false.
 */
#include "clsGLEntry.h"

namespace orv {

QString clsGLEntry::Send_Order(const Recordset& header, Recordset lines) {
    return writeJournal(header, std::move(lines), false);
}

} // namespace orv
