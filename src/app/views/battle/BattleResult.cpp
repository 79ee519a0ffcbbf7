/*
 * Plays the win screen from a copy of the battle record. init hides the labels and stars, then
 * lights the earned stars in turn; the last one calls rise, which lifts the title and stars, shows
 * the labels and starts the gold and experience counts. The description and the experience bar run
 * on their own delays beside this chain. A tap goes through onContinue, which works once and picks
 * the next screen from the same record, without waiting for the animations.
 */
#include "app/views/battle/BattleResult.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/BattleManager.h"
#include "app/layer/LevelUpLayer.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/battle/DropLayer.h"
#include "app/views/battle/ResultLabels.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Widget.h"

namespace {
constexpr int kTextGold = 127041;
constexpr int kTextExperience = 127042;
constexpr int kTextLevel = 200011;
}  // namespace

using platform::Json;
using platform::JsonField;

BattleResult::BattleResult(const Json& record) : _data(std::make_unique<Json>(record)) {}
BattleResult::~BattleResult() = default;

double BattleResult::finalShare(int64_t preExp, int64_t need) {
    // Also keeps the division below from meeting a zero. Otherwise 30 of 120 gives 0.25, and 150
    // of 120 is cut to 1.
    if (need <= 0) return 1;
    return std::clamp(static_cast<double>(preExp) / static_cast<double>(need), 0.0, 1.0);
}

void BattleResult::init() {
    shadeBehind();
    auto root = this->root();
    if (!root) return;
    const Json& d = *_data;
    // The clamp keeps the count within the titles array and the three star nodes, whatever the
    // record holds.
    const int64_t stars = std::clamp<int64_t>(JsonField::wholeOr(d, "starNum", 0), 0, 3);
    if (auto head = part("Panel_head")) head->setPositionY(head->getPositionY() + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) - 100);
    if (auto win = part("winNode")) {
        if (auto flash = getAnim("", "eft_ui_43")) win->addChild(flash, 1);
        constexpr const char* titles[] = {"", "eft_ui_11", "eft_ui_09", "eft_ui_10"};
        if (stars > 0)
            if (auto title = getAnim("", titles[stars])) win->addChild(title, 10);
    }
    if (stars == 0)
        if (auto flag = part<platform::ui::ImageView>("imgFlagBg")) flag->loadTexture("ui/public/public_116.png");
    // Remembers exactly the nodes hidden here, so that rise can show the same ones again.
    std::vector<platform::NodePtr> hidden;
    for (const char* name : {"lbl1", "lbl2", "lblMoney", "lblExp", "lblLV_1", "lblDesc", "nodeExp"})
        if (auto n = part(name)) {
            n->setVisible(false);
            hidden.push_back(n);
        }
    for (int i = 1; i <= 3; ++i)
        if (auto star = part("star" + std::to_string(i))) star->setVisible(false);
    ResultLabels::set(part("lbl1"), texts::caption(kTextGold));
    ResultLabels::set(part("lbl2"), texts::caption(kTextExperience));
    ResultLabels::set(part("lblLV_1"), texts::caption(kTextLevel) + std::to_string(JsonField::wholeOr(d, "level", 0)));
    const int64_t levelStar = g_levelManager ? g_levelManager->getStar() : 0;
    // Level stars 1 to 3 select texts 127001 to 127003; with another value the label keeps the
    // layout's text.
    if (levelStar >= 1 && levelStar <= 3) ResultLabels::set(part("lblDesc"), texts::get(127000 + levelStar));

    // The stars light one after another; after the last everything rises and the labels show.
    auto rise = whileAlive([this, hidden] {
        // Lit and grey stars move together with the title, so each pair stays aligned; parts
        // absent from the layout are null and skipped below.
        std::vector<platform::NodePtr> moving{part("winNode")};
        for (int i = 1; i <= 3; ++i) {
            moving.push_back(part("star" + std::to_string(i)));
            moving.push_back(part("starh" + std::to_string(i)));
        }
        for (const auto& n : moving)
            if (n) n->runAction(platform::MoveBy::create(0.1f, platform::Vec2(0, 200)));
        for (const auto& n : hidden)
            if (n->getName() != "lblDesc") n->setVisible(true);
        lazy::RollOptions raw;
        raw.raw = true;
        lazy::schLabel(part("lblMoney"), 0, static_cast<double>(JsonField::wholeOr(*_data, "gold", 0)), raw);
        lazy::schLabel(part("lblExp"), 0, static_cast<double>(JsonField::wholeOr(*_data, "exp", 0)), raw);
    });
    for (int64_t i = 1; i <= stars; ++i) {
        auto star = part("star" + std::to_string(i));
        if (!star) continue;
        // Only the last earned star calls rise. With three stars they light at 0, 0.2 and 0.4
        // seconds, and the rise follows the third.
        const bool last = i == stars;
        star->runAction(platform::Sequence::create(
            {platform::DelayTime::create(0.2f * static_cast<float>(i - 1)), platform::Show::create(),
             platform::CallFunc::create([weak = std::weak_ptr<platform::Node>(star)] {
                 auto s = weak.lock();
                 if (!s) return;
                 if (auto light = getAnim("", "eft_ui_44")) {
                     light->getAnimation().setSpeedScale(1.5f);
                     s->addChild(light);
                 }
             }),
             platform::CallFunc::create(last ? std::function<void()>(rise) : std::function<void()>([] {}))}));
    }
    // With no star there is no action to end the chain, so the rise starts at once.
    if (stars == 0) rise();
    if (auto desc = part("lblDesc")) {
        // Show undoes the hiding above, and the zero opacity lets the text fade in from nothing
        // instead of popping up.
        desc->setOpacity(0);
        desc->runAction(platform::Sequence::create({platform::DelayTime::create(2.8f), platform::Show::create(), platform::FadeIn::create(0.5f)}));
    }
    if (auto bar = part("imgExpBar")) {
        bar->setScaleX(0);
        // After 1.5 seconds even a three-star chain has reached rise, so the bar's surroundings
        // are already visible when it starts to grow.
        runAction(platform::Sequence::create(
            {platform::DelayTime::create(1.5f), platform::CallFunc::create(whileAlive([this] { growBar(); }))}));
    }
    if (auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(root)) {
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(whileAlive([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            if (type == platform::ui::Widget::TouchEventType::ENDED) onContinue();
        }));
    }
}

// Queues one fill and one reset per level gained, then a last stretch to the share from
// finalShare. From level 4 to 6, with preExp 30 and a need of 120, the bar fills twice and then
// grows to 13.9, a quarter of kBarScale.
void BattleResult::growBar() {
    auto bar = part("imgExpBar");
    if (!bar) return;
    const int64_t preLevel = JsonField::wholeOr(*_data, "preLevel", 0);
    // A level below preLevel counts as no gain, leaving just the last stretch.
    const int64_t gained = std::max<int64_t>(0, JsonField::wholeOr(*_data, "level", 0) - preLevel);
    const int64_t need = g_clientDB ? g_clientDB->getExpForLvup(preLevel) : 0;
    const auto share = static_cast<float>(finalShare(JsonField::wholeOr(*_data, "preExp", 0), need) * kBarScale);
    std::vector<platform::FiniteTimeActionPtr> steps;
    // Each level gained fills the bar once; a long rise is capped so the bar still ends.
    for (int64_t i = 0; i < std::min<int64_t>(gained, 100); ++i) {
        steps.push_back(platform::ScaleTo::create(0.3f, kBarScale, 2));
        // Takes no time: it empties the bar so that the next fill starts from zero.
        steps.push_back(platform::ScaleTo::create(0, 0, 2));
    }
    steps.push_back(platform::ScaleTo::create(0.3f, share, 2));
    // Every step aims at a vertical scale of 2; setting it beforehand keeps the height still while
    // the width grows.
    bar->setScaleY(2);
    bar->runAction(platform::Sequence::create(std::move(steps)));
}

// Drops come first, then a level gain, then the scene change. A record with both goes to
// DropLayer, which receives the whole record, levels included.
void BattleResult::onContinue() {
    if (_continued) return;
    _continued = true;
    // Fetched before removeFromParent, as the next layer must be added to the parent this view is
    // about to leave.
    auto parent = getParentPtr();
    const Json* drops = JsonField::find(*_data, "dropData");
    if (drops && drops->is_array() && !drops->empty()) {
        if (parent) parent->addChild(platform::ui::create<DropLayer>(*_data), 10);
        removeFromParent();
        return;
    }
    if (JsonField::wholeOr(*_data, "preLevel", 0) < JsonField::wholeOr(*_data, "level", 0)) {
        if (parent) parent->addChild(platform::ui::create<LevelUpLayer>(*_data), 10);
        removeFromParent();
        return;
    }
    if (!g_sceneManager) return;
    // Without a battle manager the campaign view is chosen.
    const bool arena = g_battleManager && BattleTypes::of(g_battleManager->getBattleType()).olderResultsBackToArena;
    g_sceneManager->changeScene("CityScene", arena ? Json{{"folder", "arena"}, {"view", "ArenaView"}}
                                                   : Json{{"folder", "level"}, {"view", "LevelView"}, {"header", "header1"},
                                                          {"footerStyle", "hide"}});
}

void BattleResult::onExit() {
    scope().drop();
    Screen::onExit();
}
