#pragma once
// The record a result view shows when the battle manager opened it by name and gave it
// nothing: the show result of the reply, or, for a defeat that sent no request, the
// record of zero gold and zero experience at the player's level.
#include "platform/core/Json.h"

class ResultRecord {
public:
    static platform::Json fromBattle();
};
