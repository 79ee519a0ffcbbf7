/*
 * Keeps the one installed set of answers in a function-local static; readers get a pointer to
 * const.
 */
#include "config/PlayerFacts.h"

namespace {
std::shared_ptr<PlayerFacts>& installed() {
    static std::shared_ptr<PlayerFacts> facts;
    return facts;
}
}  // namespace

std::shared_ptr<const PlayerFacts> PlayerFacts::current() { return installed(); }

void PlayerFacts::setCurrent(std::shared_ptr<PlayerFacts> facts) { installed() = std::move(facts); }
