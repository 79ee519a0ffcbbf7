#pragma once
// Buying one more guild copy challenge, from the copy's bottom bar or a stage's tip: once
// the VIP level's purchases are used up a floated line says so; otherwise a confirmation
// asks with the price of the next one (cost type 201 at the count bought so far + 1), and
// a player short of diamonds is shown the top-up offer instead of the request.
#include <cstdint>
#include <functional>

#include "platform/ui/ViewScope.h"

class GuildChallengeBuy {
public:
    static constexpr int64_t kBuyCostType = 201;

    // `scope` is the asking screen's: the confirmation and the reply do nothing once it has
    // left. `tooPoor` runs after the top-up offer, `bought` after the purchase's reply.
    static void offer(const platform::ViewScope& scope, int limitText, int askText, std::function<void()> tooPoor,
                      std::function<void()> bought);
};
