#pragma once
// Another player's card from a row or a head that shows them: the world is asked for the
// player's details ("QueryRoleDetailInfo" with the player's `targetID`) and the opponent
// dialog opens with the answer, at depth `z` on the tips layer. The answer opens the card
// even when the row that asked has gone meanwhile.
#include "platform/core/Json.h"

class OpponentCard {
public:
    static void ask(const platform::Json& targetID, int z = 0);
};
