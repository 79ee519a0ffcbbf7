/*
 * Plays the start or end sound of a skill through one helper, which does nothing when the row
 * names no sound, the audio manager is absent or the battle is muted.
 */
#include "app/battle/SkillSound.h"

#include <optional>
#include <string>

#include "app/battle/BattleContext.h"
#include "data/SkillVo.h"
#include "managers/GAudioManager.h"

namespace {

void play(const BattleContext& battle, const std::optional<std::string>& name) {
    if (!name || !g_audioManager || battle.getSoundScale() == 0) return;
    g_audioManager->playEffect(std::string(SkillSound::kFolder) + *name);
}

}  // namespace

void SkillSound::playStart(const BattleContext& battle, const SkillVo& skill) { play(battle, skill.getStartSound()); }

void SkillSound::playEnd(const BattleContext& battle, const SkillVo& skill) { play(battle, skill.getEndSound()); }
