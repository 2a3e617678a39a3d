// Compiled on its own by the build's misuse checks, once per case: the control
// case must compile; a balance box declared without the read that fills it
// must stop the compiler.
#include "ui/entry/PartyHeader.h"

using orv::PartyHeader;

[[maybe_unused]] PartyHeader* customerHeader(QWidget* window, const PartyHeader::BalanceRead& read) {
#if defined(MISUSE_BALANCE_AFTER_BOXES)
    (void)read;
    return new PartyHeader(window, {}, PartyHeader::RateBox | PartyHeader::BalanceBox);
#elif defined(MISUSE_BALANCE_ALONE)
    (void)read;
    return new PartyHeader(window, {}, PartyHeader::BalanceBox);
#else
    return new PartyHeader(window, {}, PartyHeader::RateBox | PartyHeader::BalanceBox(read));
#endif
}
