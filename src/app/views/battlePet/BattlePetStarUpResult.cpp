/*
 * Builds and plays the dialog shown after a battle pet gains a star. The opener constructs the tip
 * and calls build(), which loads the inherited layout, adds five unlit stars and fills the rows;
 * the animated part waits for onEnter(), since the lighting needs a running scene. From there one
 * action sequence on the scene lights the stars through weak handles, independent of the tip's own
 * lifetime. A star's enabled flag doubles as its lit state, so the lighting steps and litStars()
 * work from the same data.
 */
#include "app/views/battlePet/BattlePetStarUpResult.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_ClickContinue.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScreenShake.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs during static initialisation, so the opener is in place without an explicit call. A record
// that is absent or of another type fails the cast and yields null instead of a tip.
const bool registered = [] {
    TipManager::setOpener(BattlePetStarUpResult::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto battlePet = std::dynamic_pointer_cast<BattlePet>(args.record);
        if (!battlePet) return nullptr;
        auto tip = std::make_shared<BattlePetStarUpResult>(battlePet);
        tip->build();
        return tip;
    });
    return true;
}();

constexpr const char* kEffects[] = {"eft_ui_97", "eft_ui_43", "eft_ui_44"};

}  // namespace

// The base is given no pet, so whatever depends on the battle pet must come from _battlePet here.
BattlePetStarUpResult::BattlePetStarUpResult(std::shared_ptr<BattlePet> battlePet)
    : GradeSuccess(nullptr, std::nullopt), _battlePet(std::move(battlePet)) {
    setName("BattlePetStarUpResult");
}

BattlePetStarUpResult::~BattlePetStarUpResult() = default;

// Needs init() to produce _root; without it the tip keeps empty star slots and unfilled rows. Call
// it once, as each call would add another five stars to the root.
void BattlePetStarUpResult::build() {
    init();
    if (!_root) return;
    // The talent lines of the advance result stay empty; the title line keeps the name
    // and the new star count.
    for (const char* unused : {"titleBg", "lblGradeName", "lblName1"})
        if (auto label = part(unused)) label->setVisible(false);
    const platform::Size size = _root->getContentSize();
    const float y = size.height - 120;
    // Index 2 sits on the centre line, so with a gap of 50 the stars stand at -100, -50, 0, 50 and
    // 100 from it.
    for (int i = 0; i < kStars; ++i) {
        auto star = platform::ui::Button::create(kStarOn, kStarOn, kStarOff);
        star->setName("resultStar" + std::to_string(i + 1));
        star->setScale(kStarScale);
        // Disabled means not yet won; startLighting() sets both flags back to true when the star's
        // turn comes.
        star->setEnabled(false);
        star->setBright(false);
        star->setTouchEnabled(false);  // it shows the stars won; a tap on it has nothing to do
        star->setPosition(platform::Vec2(size.width / 2 + (static_cast<float>(i) - 2) * kStarGap, y));
        _root->addChild(star, 6);
        _stars[static_cast<size_t>(i)] = star;
    }
    updInfo(_battlePet);
}

// A battle pet without a base row still gets a title, with an empty name and the colour of quality
// 6.
void BattlePetStarUpResult::updInfo(const std::shared_ptr<BattlePet>& battlePet) {
    if (!battlePet) return;
    const Json row = battlePet->getBase() ? *battlePet->getBase() : Json::object();
    if (_hname2) {
        _hname2->setString(texts::get(kTextTitle, JsonField::textOr(row, "name", ""), battlePet->getStar()));
        _hname2->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
    }
    // The old values are recomputed for one star less: at star 3 the rows compare star 2 with star
    // 3. The clamp keeps a pet at star 0 from asking for star -1.
    const auto was = battlePet->getBaseAttr(std::nullopt, std::max<int64_t>(0, battlePet->getStar() - 1), std::nullopt);
    const auto now = battlePet->getBaseAttr();
    for (int i = 0; i < 4; ++i) setValues(i, static_cast<double>(was[static_cast<size_t>(i)]), static_cast<double>(now[static_cast<size_t>(i)]));
    adjustPosition();
}

// Each star adds 0 or 1, and a slot that build() has not filled counts as 0.
int BattlePetStarUpResult::litStars() const {
    int lit = 0;
    for (const auto& star : _stars) lit += star && star->isEnabled();
    return lit;
}

// Queues effect, light and shake for each star after a one-second wait. A star takes about 0.33 s
// of effect plus a 0.25 s pause, so for star 3 the lights come at about 1.33, 1.92 and 2.5 s, and
// the last shake at 2.75 s.
void BattlePetStarUpResult::startLighting() {
    auto scene = platform::Director::getInstance().getRunningScene();
    if (!scene || !_battlePet) return;
    // The clamp keeps the index inside _stars: a count of 7 lights five, and a negative one lights
    // none.
    const int count = static_cast<int>(std::clamp<int64_t>(_battlePet->getStar(), 0, kStars));
    std::vector<platform::FiniteTimeActionPtr> steps = {platform::DelayTime::create(kStarWait)};
    for (int i = 0; i < count; ++i) {
        // The scene holds only weak handles: a closed tip's stars are left alone.
        std::weak_ptr<platform::ui::Button> star = _stars[static_cast<size_t>(i)];
        steps.push_back(platform::CallFunc::create([star] {
            auto shown = star.lock();
            if (!shown) return;
            // The speed of 2 goes with the division by two in kStarEffect; change them together or
            // the star lights out of step with its effect.
            if (auto effect = getAnim("scene", "eft_ui_44", {}, true)) {
                effect->getAnimation().setSpeedScale(2);
                effect->setPosition(shown->getContentSize().width / 2, shown->getContentSize().height / 2);
                shown->addChild(effect, 1);
            }
        }));
        steps.push_back(platform::DelayTime::create(kStarEffect));
        steps.push_back(platform::CallFunc::create([star] {
            auto shown = star.lock();
            if (!shown || !shown->getParent()) return;
            if (g_audioManager) g_audioManager->playEffectByConfig("WAR_STAR_SOUND");
            shown->setEnabled(true);
            shown->setBright(true);
        }));
        steps.push_back(platform::DelayTime::create(kStarPause));
        steps.push_back(platform::CallFunc::create([] {
            if (auto running = platform::Director::getInstance().getRunningScene())
                running->runAction(platform::ScreenShake::create(0.1f, 10));
        }));
    }
    scene->runAction(platform::Sequence::create(std::move(steps)));
}

// Layers matter here: the burst at 5 stays behind the stars at 6, and the glow at 0 stays behind
// the picture at 1.
void BattlePetStarUpResult::showEffects() {
    if (!_root) return;
    const platform::Size size = _root->getContentSize();
    if (auto burst = getAnim("scene", kEffects[0], {}, true)) {
        burst->setPosition(size.width / 2, size.height - 60);
        _root->addChild(burst, 5);
    }
    if (!petPanel || !_battlePet) return;
    const platform::Size panel = petPanel->getContentSize();
    if (auto glow = getAnim("scene", kEffects[1])) {
        glow->setPosition(panel.width / 2, panel.height / 2);
        petPanel->addChild(glow, 0);
    }
    const Json row = _battlePet->getBase() ? *_battlePet->getBase() : Json::object();
    // The previous picture goes first, so two never overlap in the panel. If no icon is found,
    // _hero stays null and the glow stands alone.
    if (_hero) _hero->removeFromParent();
    _hero.reset();
    if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code1", ""), 1))
        if (auto picture = platform::Sprite::create(*res)) {
            picture->setScale(0.8f);
            picture->setPosition(panel.width / 2, panel.height / 2);
            petPanel->addChild(picture, 1);
            _hero = picture;
        }
}

// Nothing to undo: the effects are children of the root and the pet panel and go with them.
void BattlePetStarUpResult::releaseEffects() {}

// Returns true for every touch, including those that come too early to close the tip.
bool BattlePetStarUpResult::onTouch_(TouchType type) {
    if (type != TouchType::ENDED || !_ready) return true;
    hide();
    return true;
}

void BattlePetStarUpResult::onEnter() {
    // The base's entrance without its tutorial registration.
    TipBase::onEnter();
    showEffects();
    startLighting();
    readyAfterWait();
}

void BattlePetStarUpResult::onExit() {
    // Leaving in the first second must not leave the scene deaf.
    _touchSwitch.on();
    releaseEffects();
    TipBase::onExit();
}
