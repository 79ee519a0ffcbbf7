/*
 * Draws one fighter and plays its hits and its death. init gathers the tag nodes so that they can
 * be hidden together, and setData fills the card and the tags from a JSON entry. setMaxHp must
 * come before showDamage, which measures the bar against the stored maximum. showDeadEffect hides
 * the whole node after a delay and plays its animation on the scene's tips layer.
 */
#include "app/views/sacred/c_SacredSoldier.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/ArmatureHelpers.h"
#include "platform/anim/Armature.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "managers/SacredManager.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const platform::Color4B kDamageColour(255, 70, 6, 255);
}  // namespace

c_SacredSoldier::c_SacredSoldier() { setName("c_SacredSoldier"); }
c_SacredSoldier::~c_SacredSoldier() = default;

void c_SacredSoldier::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));  // placed by its centre
    // imgCard is left out on purpose of this list, so the card stays visible when the tags hide.
    // Parts the layout lacks are skipped, which lets showTags use each pointer without a check.
    for (const char* tag : {"lblName", "lblVip", "lblTitle", "lblPower", "imgTitleBg", "imgVip", "imgPower", "imgHpBg",
                            "barHp"})
        if (auto node = part(tag)) _tags.push_back(node);
}

void c_SacredSoldier::setData(const Json& entry) {
    if (!entry.is_object()) return;
    auto set = [this](const char* name, const std::string& text) {
        auto label = part<platform::ui::Text>(name);
        if (label) label->setString(text);
        return label;
    };
    // The picture is found in steps: petID, pet row, code1, resource path. If one of them fails,
    // the card keeps its present picture.
    if (auto card = part<platform::Sprite>("imgCard"); card && g_clientDB) {
        const Json* pet = g_clientDB->table("pet").findById(JsonField::wholeOr(entry, "petID", 0));
        const auto code = pet ? JsonField::text(pet->value("code1", Json())) : std::nullopt;
        if (auto picture = code ? UIHelper::getIconResByCode(*code, 1) : std::nullopt) card->setTexture(*picture);
    }
    set("lblName", JsonField::textOr(entry, "name", ""));
    set("lblVip", std::to_string(JsonField::wholeOr(entry, "vip", 0)));
    set("lblPower", lazy::intToString(static_cast<double>(JsonField::wholeOr(entry, "power", 0))));
    // Cleared first, so that a fighter without a known title does not keep the text of the one
    // shown before.
    auto title = set("lblTitle", "");
    if (title && g_sacredManager)
        if (auto look = g_sacredManager->getTitleNameAndColor(JsonField::whole(entry.value("title", Json())))) {
            title->setString("[" + look->name + "]");
            title->setTextColor(platform::Color4B(look->color.r, look->color.g, look->color.b, 255));
        }
}

void c_SacredSoldier::showTags(bool shown) {
    for (const auto& tag : _tags) tag->setVisible(shown);
}

// Also refills the bar, so each call starts the fighter at full health.
void c_SacredSoldier::setMaxHp(double hp) {
    _maxHp = hp;
    if (auto bar = part<platform::ui::LoadingBar>("barHp")) bar->setPercent(100);
}

float c_SacredSoldier::hpPercent() const {
    auto bar = part<platform::ui::LoadingBar>("barHp");
    return bar ? bar->getPercent() : 0;
}

void c_SacredSoldier::showDamage(int64_t damage) {
    auto label = platform::ui::Text::create("-" + std::to_string(damage), "", kDamageSize);
    label->setName("lblDamage");
    label->setTextColor(kDamageColour);
    label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    const platform::Size size = getContentSize();
    label->setPosition(platform::Vec2(size.width / 2, size.height / 2));
    // Starts almost invisible, grows to full size while rising for 0.3 s, stays for the remaining
    // 0.7 s and then removes itself. Labels of quick successive hits can therefore overlap.
    label->setScale(0.01f);
    addChild(label, 20);
    label->runAction(platform::Sequence::create(
        {platform::Spawn::create({platform::ScaleTo::create(kDamageGrow, 1),
                                  platform::MoveBy::create(kDamageGrow, platform::Vec2(0, kDamageRise))}),
         platform::DelayTime::create(kDamageLife - kDamageGrow), platform::RemoveSelf::create()}));
    if (auto bar = part<platform::ui::LoadingBar>("barHp")) {
        // Damage is taken from the maximum, not from what the bar shows: with a maximum of 2000, a
        // hit of 500 gives 75 percent, and a second hit of 500 gives 75 again. The clamp holds
        // damage above the maximum at 0 percent. A maximum of 0 empties the bar and avoids a
        // division by zero.
        const double left = _maxHp > 0 ? (_maxHp - static_cast<double>(damage)) / _maxHp : 0;
        bar->setPercent(static_cast<float>(std::clamp(left, 0.0, 1.0) * 100));
    }
}

void c_SacredSoldier::showDeadEffect() {
    delayCall(kDeadDelay, [this] {
        // The fighter is hidden even when there is no tips layer. Nothing in this class shows it
        // again, so that is left to the caller.
        setVisible(false);
        auto layer = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
        if (!layer) return;
        const platform::Size size = getContentSize();
        // The effect goes on another layer, since a child of this hidden node would not be drawn.
        // The centre therefore passes through world coordinates into that layer's own space.
        const platform::Vec2 at = convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
        if (auto effect = getAnim("other", "deadef", {}, true)) {
            effect->setPosition(layer->convertToNodeSpace(at));
            layer->addChild(effect, kDeadDepth);
        }
    });
}
