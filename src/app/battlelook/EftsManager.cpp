#include "app/battlelook/EftsManager.h"

#include <optional>

#include "app/battle/BattleContext.h"
#include "app/battle/Soldier.h"
#include "app/utility/ArmatureHelpers.h"
#include "data/SkillVo.h"
#include "launcher/LauncherConfig.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"

namespace {

constexpr const char* kSkillFolder = "skill";
// The avatar stands at z-order 10 on its soldier.
constexpr int kAvatarZOrder = 10;

std::shared_ptr<platform::Node> hurtEffect(const std::optional<SkillVo::EffectRes>& res, double scale) {
    if (!res) return nullptr;
    auto armature = getAnim(kSkillFolder, res->res, res->key, true);
    if (!armature) return nullptr;
    armature->setScale(static_cast<float>(scale));
    return armature;
}

}  // namespace

std::pair<std::shared_ptr<platform::Node>, std::shared_ptr<platform::Node>> EftsManager::setHurtEft(
    Soldier& soldier, const SkillVo& skill, bool ally, int index) {
    const auto top = ally ? skill.getFriendTopHurtResAndKey() : skill.getTopHurtResAndKey();
    const auto btm = ally ? skill.getFreindBtmHurtResAndKey() : skill.getBtmHurtResAndKey();
    // The skill's end sound goes with the first hit number, which the soldier plays itself
    // (a battle shown without pictures still sounds).
    (void)index;
    if (!top && !btm) return {};
    const platform::Json* row = skill.getBase();
    const double zoom = row ? platform::JsonField::numberOr(*row, "hitzoom", 1) : 1;
    const double scale = zoom * SKILL_SCALE;
    auto upper = hurtEffect(top, scale);
    auto lower = hurtEffect(btm, scale);
    // Every hit effect stands at the soldier's origin, whatever offsets the rows give.
    if (upper) soldier.addChild(upper, kAvatarZOrder + 10);
    if (lower) soldier.addChild(lower, kAvatarZOrder - 1);
    return {upper, lower};
}
