/*
 * Supplies the fallback answers for battles that lack a feature: list queries return an empty
 * array, single records return null, and a flow overrides just those it has data for.
 */
#include "app/battle/BattleContext.h"

#include <nlohmann/json.hpp>

platform::Json BattleContext::getFightList(int, int) const { return platform::Json::array(); }
platform::Json BattleContext::getStandbyList(int) const { return platform::Json::array(); }
platform::Json BattleContext::getBattlePet(int) const { return nullptr; }
platform::Json BattleContext::getPirateHp() const { return platform::Json::array(); }
platform::Json BattleContext::getSvrBossMonsterHp() const { return platform::Json::array(); }
platform::Json BattleContext::getBattleBGData(int) const { return nullptr; }
platform::Json BattleContext::getBattlePetTeamEffects(int) const { return nullptr; }

platform::Json BattleContext::getTalkId(const std::string& key) const {
    (void)key;
    // Null for whichever key is asked, so no talk is found by default.
    return nullptr;
}

platform::Json BattleContext::getWaveDialogs(int part) const {
    (void)part;
    return platform::Json::array();
}
