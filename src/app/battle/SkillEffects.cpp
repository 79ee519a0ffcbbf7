#include "app/battle/SkillEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <nlohmann/json.hpp>

#include "app/battle/BattleField.h"
#include "app/battle/BattlePoints.h"
#include "app/battle/FightVo.h"
#include "app/battle/Soldier.h"
#include "app/utility/ArmatureHelpers.h"
#include "data/SkillVo.h"
#include "launcher/LauncherConfig.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Sprite.h"

using platform::Json;
using platform::Vec2;

namespace {

// The stencil of a cut effect: a square picture, scaled to the fitted length.
constexpr const char* kMaskImage = "pic/mask.png";
// Where an effect over the opposing field and a falling object start.
constexpr float kFallHeight = 500;

double rowNumber(const SkillVo& skill, const char* key, double fallback) {
    const Json* row = skill.getBase();
    return row ? platform::JsonField::numberOr(*row, key, fallback) : fallback;
}

double effectScale(const SkillVo& skill) { return rowNumber(skill, "processscaling", 1) * SKILL_SCALE; }

bool isOnceType(int64_t t) { return t == 0 || t == 6 || t == 10 || t == 1 || t == 7 || t == 5; }
bool isMissileType(int64_t t) { return t == 2 || t == 3 || t == 8; }

double distance(Vec2 a, Vec2 b) { return std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y)); }

// The midpoint of grid points 8 and 13 of the side opposing `side`.
Vec2 opposingMiddle(int side) {
    const Vec2 a = getDestPos(8, -side);
    const Vec2 b = getDestPos(13, -side);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Where a flight lands: on its victim, or, with none, half the attacker's height above
// the station it aims at.
Vec2 landingOf(Soldier& attacker, Soldier* victim, int station) {
    if (victim) return victim->getPosition();
    Vec2 dest = SkillEffects::getDefaultPos(station);
    dest.y += attacker.getAvatarSize().height / 2;
    return dest;
}

}  // namespace

bool SkillEffects::checkTarget(const Soldier& attacker, const Soldier* victim, const SkillVo& skill) {
    if (!victim) return true;
    const int target = static_cast<int>(rowNumber(skill, "target", 0));
    if (target == 1) return victim->getSide() == attacker.getSide();
    if (target == 2) return victim->getSide() != attacker.getSide();
    return true;
}

Vec2 SkillEffects::getDefaultPos(int position) {
    // Above 10 the enemy's field, else the player's: 15 and 5 are the middles of the two.
    return position > 10 ? getDestPos(position, -1) : getDestPos(position, 1);
}

void SkillEffects::turn(platform::Node& node, Vec2 from, Vec2 to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    if (dx == 0 && dy == 0) return;
    // Rotation turns clockwise; the effect's length lies along its x axis.
    node.setRotation(static_cast<float>(-std::atan2(dy, dx) * 180.0 / std::numbers::pi));
}

std::shared_ptr<platform::Node> SkillEffects::processZoom(const std::shared_ptr<platform::Node>& effect,
                                                          double dist, const SkillVo& skill) {
    if (!effect) return nullptr;
    const int zoomtype = static_cast<int>(rowNumber(skill, "zoomtype", 0));
    const double scale = effect->getScaleY();
    const double d = std::max(dist - 20, 50.0);
    const double length = rowNumber(skill, "orignallength", 600) * scale;
    if (zoomtype == 1 || (zoomtype > 0 && length <= d)) {
        // Stretched along its length only.
        effect->setScaleX(static_cast<float>(scale * d / length));
        return effect;
    }
    if (zoomtype != 2 && zoomtype != 3) return effect;
    auto stencil = platform::Sprite::create(kMaskImage);
    stencil->setAnchorPoint({0.5f, 0.5f});
    // The mask is a square of 10 points: d across and 1000 up, whatever size the picture has.
    const platform::Size mask = stencil->getContentSize();
    const float unit = mask.width > 0 ? mask.width / 10 : 1;
    stencil->setScale(static_cast<float>(d / 10 / unit), 100 / (mask.height > 0 ? mask.height / 10 : 1));
    auto clip = platform::ClippingNode::create(stencil);
    if (zoomtype == 3) {
        // The end of the effect reaches the victim: the visible part is its far end.
        stencil->setPosition(static_cast<float>(d + 20), 0);
        effect->setPosition(static_cast<float>(-(length - d)), 0);
    }
    clip->addChild(effect, 1000, kClippedTag);
    return clip;
}

std::shared_ptr<platform::Node> SkillEffects::processHand(Soldier& attacker, Soldier* victim, const SkillVo& skill,
                                                          std::optional<int> victimPos, bool removeAtEnd) {
    if (!victim && !victimPos) return nullptr;
    const auto res = skill.getProcessEftResAndKey();
    if (!res || res->res.empty()) return nullptr;
    // A hit effect that is cut by a mask takes its clipping node along when it ends.
    auto holder = std::make_shared<std::weak_ptr<platform::Node>>();
    auto effect = getAnim("skill", res->res, res->key, removeAtEnd, [holder] {
        if (auto clip = holder->lock()) clip->removeFromParent();
    });
    if (!effect) return nullptr;
    const auto scale = static_cast<float>(effectScale(skill));
    effect->setScale(scale);
    if (rowNumber(skill, "zoomtype", 0) <= 0) return effect;
    const Vec2 to = victim ? victim->getPosition() : getDefaultPos(*victimPos);
    auto fitted = processZoom(effect, distance(attacker.getPosition(), to), skill);
    if (fitted != effect) *holder = fitted;
    return fitted;
}

std::shared_ptr<platform::Node> SkillEffects::onceEft(Soldier& attacker, Soldier* victim, const SkillVo& skill,
                                                      platform::Node& eftsNode) {
    const int64_t type = skill.getEftType();
    if (!isOnceType(type) || !checkTarget(attacker, victim, skill)) return nullptr;
    if (type == 5) {
        auto effect = processHand(attacker, victim, skill, victim ? std::nullopt : std::optional<int>(15), true);
        if (!effect) return nullptr;
        effect->setPosition(opposingMiddle(attacker.getSide()));
        // Tagged with the attacker's id, so that pausing that soldier finds it.
        eftsNode.addChild(effect, 10000, static_cast<int>(attacker.getPetData().getId()));
        return effect;
    }
    if (!victim) return nullptr;
    auto effect = processHand(attacker, victim, skill, std::nullopt, true);
    if (!effect) return nullptr;
    if (type == 0 || type == 6) {
        turn(*effect, attacker.getPosition(), victim->getPosition());
        attacker.getEftUpLayer()->addChild(effect);
    } else if (type == 10) {
        effect->setPosition(attacker.getPosition() - victim->getPosition());
        turn(*effect, attacker.getPosition(), victim->getPosition());
        victim->getEftUpLayer()->addChild(effect);
    } else {
        // A victim held still around a big skill shows its hit all the same.
        if (auto field = victim->getField()) field->resumeEfts(*victim);
        victim->getEftUpLayer()->addChild(effect);
    }
    return effect;
}

std::optional<SkillEffects::Flight> SkillEffects::flyEft(platform::Node& eftsNode, Soldier& attacker, Soldier* victim,
                                                         const SkillVo& skill, int victimPos) {
    const int64_t type = skill.getEftType();
    if (!isMissileType(type) || !checkTarget(attacker, victim, skill)) return std::nullopt;
    // A heal or a buff on a comrade flies nothing.
    if (victim && victim->getSide() == attacker.getSide()) return std::nullopt;
    auto effect = processHand(attacker, victim, skill, victimPos, false);
    if (!effect) return std::nullopt;
    const Vec2 dest = landingOf(attacker, victim, victimPos);
    const Vec2 start = type == 3 ? Vec2{dest.x, dest.y + kFallHeight} : attacker.getPosition();
    effect->setPosition(start);
    if (type == 2) turn(*effect, start, dest);
    eftsNode.addChild(effect);
    return Flight{effect, start, dest};
}

std::optional<SkillEffects::Flight> SkillEffects::flyArea(platform::Node& eftsNode, Soldier& attacker, Soldier* victim,
                                                          const SkillVo& skill, int aim) {
    const int64_t type = skill.getEftType();
    if ((type != 4 && type != 9) || !checkTarget(attacker, victim, skill)) return std::nullopt;
    auto effect = processHand(attacker, victim, skill, aim, false);
    if (!effect) return std::nullopt;
    const Vec2 dest = landingOf(attacker, victim, aim);
    const Vec2 start = attacker.getPosition();
    effect->setPosition(start);
    turn(*effect, start, dest);
    eftsNode.addChild(effect);
    return Flight{effect, start, dest};
}

std::shared_ptr<platform::Node> SkillEffects::eftBoom(platform::Node& eftsNode, const SkillVo& skill, Vec2 point) {
    const auto res = skill.getBoomResAndkey();
    if (!res || res->res.empty()) return nullptr;
    auto blast = getAnim("skill", res->res, res->key, true);
    if (!blast) return nullptr;
    blast->setScale(static_cast<float>(SKILL_SCALE));
    blast->setPosition(point);
    eftsNode.addChild(blast);
    return blast;
}
