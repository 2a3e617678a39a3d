#pragma once

#include "db/RefusalReasons.h"

namespace orv {

// Why the books refused a write, in the clerk's words: what the windows read
// of a data class's last write (DataClass::lastRefusal). The database layer
// finds it in its reasons table; windows take it from here, never from there.
using Refusal = db::Refusal;

// The cause of a refusal that a record of that name or code already exists:
// the cause a creation's fixed failure text names, and a document's that
// says its number was used before.
inline const QString& kCauseExists = db::kCauseExists;
// The cause of a refusal that an account is not an active one of the chart.
inline const QString& kCauseNoAccount = db::kCauseNoAccount;

} // namespace orv
