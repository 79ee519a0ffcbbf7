/*
 * Shows the result of a pet's awakening on top of the shared success dialog. open() builds the
 * dialog and hands it to the tip manager; updInfo() then fills in the talent, the star count and
 * the four values before and after, and starts the stars. The stars are created once, dark, and
 * lit one by one by a tagged action sequence. A button's enabled flag is what marks its star as
 * lit.
 */
#include "app/views/genius/GeniusAwakeLevelUp.h"

#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

// Returns null without a pet or tip manager, or when the manager does not take the dialog. init()
// runs after construction, when the dialog is complete and already owned by a shared_ptr.
std::shared_ptr<GeniusAwakeLevelUp> GeniusAwakeLevelUp::open(const std::shared_ptr<Pet>& pet) {
    if (!pet || !g_tipManager) return nullptr;
    auto dialog = std::make_shared<GeniusAwakeLevelUp>(pet);
    dialog->init();
    if (!g_tipManager->addChild(dialog)) return nullptr;
    return dialog;
}

GeniusAwakeLevelUp::GeniusAwakeLevelUp(std::shared_ptr<Pet> pet) : GradeSuccess(std::move(pet), std::nullopt) {}

void GeniusAwakeLevelUp::makeStars() {
    // updInfo() can run more than once; the first star shows that the row exists, so no second set
    // is laid over it.
    if (!_root || _stars[0]) return;
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    for (int i = 1; i <= 5; ++i) {
        auto star = platform::ui::Button::create();
        // The dark picture is the one for the disabled state, so setEnabled() alone switches a
        // star between dark and lit.
        star->loadTextures(kStarOn, kStarOn, kStarOff);
        star->setEnabled(false);
        star->setScale(0.7f);
        // The row is laid out in world coordinates, at x 220, 270 and so on to 420 for an offset
        // of 0, then converted because the stars are children of _root.
        const platform::Vec2 world(220 - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X) + static_cast<float>(i - 1) * 50,
                                   screen.height - 140);
        star->setPosition(_root->convertToNodeSpace(world));
        _root->addChild(star, 6);
        _stars[static_cast<size_t>(i - 1)] = star;
    }
}

void GeniusAwakeLevelUp::updInfo(const std::shared_ptr<Pet>& pet) {
    if (!pet) return;
    makeStars();
    const int64_t level = pet->getAwakeLevel();
    // The row is found by configuration id and awake level together. A missing row gives talent id
    // 0, which takes the same path as a level without a talent.
    const Json* row = g_clientDB ? g_clientDB->table("petwake").findById(Pet::awakeKey(pet->getConfigID(), level)) : nullptr;
    const int64_t talentID = row ? JsonField::wholeOr(*row, "wakeTalent", 0) : 0;
    const Json* talent = talentID != 0 && g_clientDB ? g_clientDB->table("waketalent").findById(talentID) : nullptr;
    if (_name) _name->setString(talent ? JsonField::textOr(*talent, "name", "") : texts::get(kTextNoTalent));
    if (_hname1) {
        // A talent the table lacks shows the "no talent" line alone.
        _hname1->setVisible(talent != nullptr);
        _hname1->setString(talent ? JsonField::textOr(*talent, "descr", "") : "");
    }
    const std::string name = pet->getBase() ? JsonField::textOr(*pet->getBase(), "name", "") : "";
    // Ten awake levels make one star, and the division drops the rest: level 23 shows 2.
    if (_hname2) _hname2->setString(name + "  " + std::to_string(level / 10) + texts::get(kStarText));
    // The "before" values are those of one level lower, held at 0 so that level 0 does not ask for
    // -1. Without the calculator both sides are zeros.
    const PetAttr was = g_petCalculateManager ? g_petCalculateManager->getAttr(*pet, std::max<int64_t>(0, level - 1))
                                              : PetAttr{};
    const PetAttr now = g_petCalculateManager ? g_petCalculateManager->getAttr(*pet) : PetAttr{};
    setValues(0, was._atk, now._atk);
    setValues(1, was._hp, now._hp);
    setValues(2, was._def1, now._def1);
    setValues(3, was._def2, now._def2);
    adjustPosition();
    lightStars();
}

void GeniusAwakeLevelUp::lightStars() {
    // A sequence still running from an earlier call is stopped, or two would light stars and shake
    // the panel at once.
    stopActionByTag(kStarsActionTag);
    // Level 23 lights 2 stars; anything from 50 up lights 5, the size of _stars.
    const int count = _data ? static_cast<int>(std::min<int64_t>(5, _data->getAwakeLevel() / 10)) : 0;
    std::vector<platform::FiniteTimeActionPtr> steps{platform::DelayTime::create(kStarDelay)};
    for (int i = 1; i <= count; ++i) {
        steps.push_back(platform::CallFunc::create(whileAlive([this, i] {
            auto star = _stars[static_cast<size_t>(i - 1)];
            if (!star) return;
            auto light = whileAlive([star] {
                if (g_audioManager) g_audioManager->playEffectByConfig("WAR_STAR_SOUND");
                star->setEnabled(true);
            });
            // Lighting is handed to the flare as its callback; when there is no flare it is called
            // directly, so the star and its sound do not depend on the animation.
            auto flare = getAnim("scene", kStarFlare, {}, true, light);
            if (!flare) {
                light();
                return;
            }
            flare->getAnimation().setSpeedScale(2);
            flare->setPosition(star->getContentSize().width / 2, star->getContentSize().height / 2);
            star->addChild(flare, 1);
        })));
        // This wait stands between the star's flare and the shake below, so the panel shakes one
        // step after the flare was started.
        steps.push_back(platform::DelayTime::create(kStarStep));
        if (_root) {
            // The resting place is read while the sequence is built, before any of its shakes has
            // moved the panel.
            const platform::Vec2 home = _root->getPosition();
            steps.push_back(platform::CallFunc::create(whileAlive([this, home] {
                if (!_root) return;
                // Starting from home keeps a shake that overlaps the previous one from adding to
                // its offset, and the closing Place removes what rounding leaves behind. One shake
                // lasts 0.1 seconds.
                _root->setPosition(home);
                _root->runAction(platform::Sequence::create({platform::MoveBy::create(0.05f, {10, 0}),
                                                             platform::MoveBy::create(0.05f, {-10, 0}),
                                                             platform::Place::create(home)}));
            })));
        }
    }
    auto sequence = platform::Sequence::create(std::move(steps));
    sequence->setTag(kStarsActionTag);
    runAction(sequence);
}

int GeniusAwakeLevelUp::litStars() const {
    int lit = 0;
    // Each term adds 0 or 1; a star not made yet counts as 0.
    for (const auto& star : _stars) lit += star && star->isEnabled();
    return lit;
}

void GeniusAwakeLevelUp::showEffects() {
    const auto shown = showBurstAndGlow(kOpenEffect, 425);
    // The size comes from the shared burst effect; without it there is nothing to centre the
    // picture on, so none is added.
    if (!shown) return;
    const platform::Size size = *shown;
    const std::string code = _data->getBase() ? JsonField::textOr(*_data->getBase(), "code1", "") : "";
    auto picture = platform::Sprite::create("pet/comCard/" + code + "_c.png");
    picture->setPosition(size.width / 2, size.height / 2);
    picture->setScale(0.8f);
    petPanel->addChild(picture, 1);
}

// Reports every touch as handled, whatever its type. Only a release closes the dialog, and not
// before isReady() holds.
bool GeniusAwakeLevelUp::onTouch_(TouchType type) {
    if (type == TouchType::ENDED && isReady()) hide();
    return true;
}
