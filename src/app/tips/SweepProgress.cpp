/*
 * Advances the counts as results are revealed and hands out each reply's continuation at most
 * once.
 */
#include "app/tips/SweepProgress.h"

int64_t SweepProgress::reveal() {
    ++_revealed;
    if (_remaining > 0) --_remaining;
    return _revealed;
}

bool SweepProgress::claimContinuation() {
    if (_continuationClaimed || !wantsMore()) return false;
    _continuationClaimed = true;
    return true;
}
