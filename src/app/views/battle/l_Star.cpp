/*
 * Plays the stars of a battle one after another. setData stores the count and the caption set,
 * then starts lightStar, which calls itself with the next number once a star's effect, sound and
 * pause are done. The call past the last star shows the caption and ends the chain.
 */
#include "app/views/battle/l_Star.h"

#include <algorithm>
#include <string>

#include "config/BattleTypeTraits.h"
#include "app/battleflow/BattleManager.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/battle/ResultLabels.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScreenShake.h"

using platform::Json;

namespace {
const bool registered = [] {
    c_Base::ccsClass<l_Star>(l_Star::NAME);
    return true;
}();
}  // namespace

// The clamp keeps the index inside the four entries. Two stars give 127126 for elite and 127013
// otherwise, while zero stars share one caption.
int64_t l_Star::captionText(int64_t stars, bool elite) {
    constexpr int64_t campaign[] = {127124, 127012, 127013, 127014};
    constexpr int64_t elites[] = {127124, 127125, 127126, 127127};
    const auto i = static_cast<size_t>(std::clamp<int64_t>(stars, 0, 3));
    return elite ? elites[i] : campaign[i];
}

void l_Star::init() {
    for (int i = 1; i <= 3; ++i)
        if (auto star = getUI("star" + std::to_string(i))) star->setVisible(false);
    if (auto caption = getUI("lblStarDesc")) {
        ResultLabels::outline(caption);
        caption->setVisible(false);
    }
}

void l_Star::setData(const Json& record) {
    // A record without a star count is treated as one star.
    _stars = static_cast<int>(std::clamp<int64_t>(platform::JsonField::wholeOr(record, "star", 1), 0, 3));
    _elite = g_battleManager && battleTraitsOf(g_battleManager->getBattleType()).roundStars;
    lightStar(1);
}

void l_Star::lightStar(int i) {
    // With 0 stars the first call already lands here, so the caption shows at once.
    if (i > _stars) {
        if (auto caption = getUI("lblStarDesc")) {
            ResultLabels::set(caption, texts::get(captionText(_stars, _elite)));
            caption->setVisible(true);
        }
        return;
    }
    const std::string n = std::to_string(i);
    // The effect hangs in the scene and can outlast this panel, so the callback that uses the
    // panel is wrapped in whileAlive.
    auto lit = whileAlive([this, i, n] {
        if (g_audioManager) g_audioManager->playEffectByConfig("WAR_STAR_SOUND");
        if (auto star = getUI("star" + n)) star->setVisible(true);
        delayCall(kPause, [this, i] {
            if (auto scene = platform::Director::getInstance().getRunningScene()) scene->runAction(platform::ScreenShake::create(0.1f, 10));
            lightStar(i + 1);
        });
    });
    auto place = getUI("imgStar" + n);
    auto scene = platform::Director::getInstance().getRunningScene();
    CCSArmatureOptions options;
    options.loop = 0;
    options.onMovement = [lit](const std::shared_ptr<platform::Armature>&, platform::MovementEventType type, const std::string&) mutable {
        if (type == platform::MovementEventType::COMPLETE) lit();
    };
    auto effect = place && scene ? loadCCSArmature("", "eft_ui_44", options) : nullptr;
    if (!effect) {
        // Without its effect the star lights at once.
        lit();
        return;
    }
    effect->getAnimation().setSpeedScale(2);
    // The effect becomes a child of the scene and not of the panel, so the middle of the star's
    // place, 3 lower, is converted to world coordinates.
    const auto at = place->convertToWorldSpace(platform::Vec2(place->getContentSize().width / 2, place->getContentSize().height / 2 - 3));
    effect->setPosition(at);
    scene->addChild(effect);
}

float l_Star::getHeight() const {
    auto root = node();
    return root ? root->getContentSize().height : 0;
}
