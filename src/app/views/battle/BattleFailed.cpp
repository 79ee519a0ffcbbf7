/*
 * Builds the defeat screen in init and then waits for a button or a tap on the root. The texts and
 * zero rewards are set at once, while the stars break one after another through delayed actions
 * and the whole root pops in. onButton and onTap both lead away from the screen and share _left,
 * which lets only one of them change the scene.
 */
#include "app/views/battle/BattleFailed.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/BattleManager.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/battle/ResultLabels.h"
#include "config/Captions.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/SceneManager.h"
#include "platform/anim/Armature.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Widget.h"
#include "serviceModel/SelfModel.h"

namespace {
constexpr int kTextTeamDefeated = 127103;
constexpr int kTextLevel = 200011;
constexpr int kTextGrowStronger = 127108;
constexpr int kTextTrainPets = 127128;
constexpr int kTextGearUp = 127129;
constexpr int kTextSummonPets = 127130;
}  // namespace

using platform::Json;

void BattleFailed::init() {
    shadeBehind();
    auto root = this->root();
    if (!root) return;
    root->setPositionY(root->getPositionY() + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) - 131);
    // Both parts blink without end: one second out, one second in, then half a second fully shown.
    if (auto marker = part("ProjectNode_1"))
        for (const char* name : {"font", "bg"})
            if (auto n = platform::ui::LayoutReader::find(marker, name))
                n->runAction(platform::RepeatForever::create(platform::Sequence::create(
                    {platform::FadeOut::create(1), platform::FadeIn::create(1), platform::DelayTime::create(0.5f)})));
    ResultLabels::set(part("Text_1"), "(" + texts::get(kTextTeamDefeated) + ")");
    const std::pair<const char*, int64_t> texts[] = {
        {"Text_14", kTextGrowStronger}, {"Text_15", kTextTrainPets}, {"Text_15_0", kTextGearUp}, {"Text_15_1", kTextSummonPets}};
    for (const auto& [name, id] : texts) ResultLabels::set(part(name), texts::get(id));
    if (auto block = part("ProjectNode_3")) {
        for (const char* name : {"lblMoney", "lblExp"}) ResultLabels::set(platform::ui::LayoutReader::find(block, name), "0");
        // Without a self model the level reads 0.
        ResultLabels::set(platform::ui::LayoutReader::find(block, "lblLV_1"),
                          texts::caption(kTextLevel) + std::to_string(g_selfModel ? g_selfModel->getLevel() : 0));
    }
    for (int i = 1; i <= 3; ++i) {
        auto grey = part("starh" + std::to_string(i));
        if (!grey) continue;
        // The delays are 0, 0.2 and 0.4 seconds, so the stars break from the first to the third.
        grey->runAction(platform::Sequence::create(
            {platform::DelayTime::create(kStarGap * static_cast<float>(i - 1)),
             platform::CallFunc::create([weak = std::weak_ptr<platform::Node>(grey)] {
                 auto star = weak.lock();
                 if (!star) return;
                 star->setVisible(false);
                 CCSArmatureOptions options;
                 options.loop = 0;
                 if (auto broken = loadCCSArmature("", "eft_ui_45", options)) {
                     // The broken star goes beside the grey one, at the same position, because a
                     // child of a hidden node is not drawn.
                     broken->setPosition(star->getPosition());
                     if (auto parent = star->getParentPtr()) parent->addChild(broken);
                 }
             })}));
    }
    for (int i = 1; i <= 3; ++i)
        if (auto button = part<platform::ui::Widget>("Button_" + std::to_string(i)))
            button->addClickEventListener(whileAlive([this, i](platform::ui::Widget*) { onButton(i); }));
    if (auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(root)) {
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(whileAlive([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            if (type == platform::ui::Widget::TouchEventType::ENDED) onTap();
        }));
    }
    // Starts at a tenth of the size, overshoots to 1.1 and settles at 1, a quarter of a second in
    // all.
    root->setScale(0.1f);
    root->runAction(platform::Sequence::create({platform::ScaleTo::create(0.2f, 1.1f), platform::ScaleTo::create(0.05f, 1)}));
}

// Buttons 1 and 2 ask for a view change and leave _left alone, so the screen still answers
// afterwards. Button 3 changes the scene and sets _left, so neither a second press nor a tap
// starts another change.
void BattleFailed::onButton(int i) {
    if (!g_sceneManager) return;
    if (i == 1 || i == 2) {
        g_sceneManager->NewChangeView(Json{{"folder", "genius"}, {"view", "GeniusView"}});
    } else if (i == 3 && !_left) {
        _left = true;
        g_sceneManager->changeScene("CityScene", Json{{"folder", "equip"}, {"view", "EquipView"}, {"force", "force"}});
    }
}

void BattleFailed::onTap() {
    // Without a scene manager the method returns before _left is set, so a later tap can still
    // succeed.
    if (_left || !g_sceneManager) return;
    _left = true;
    // With no battle manager the battle type is unknown and the campaign is the target.
    const bool arena = g_battleManager && BattleTypes::of(g_battleManager->getBattleType()).olderResultsBackToArena;
    g_sceneManager->changeScene("CityScene", arena ? Json{{"folder", "pk"}, {"view", "PkView"}, {"header", "header1"},
                                                          {"headerStyle", "show"}, {"footerStyle", "show"}}
                                                   : Json{{"folder", "level"}, {"view", "LevelView"}, {"header", "header1"},
                                                          {"headerStyle", "show"}, {"footerStyle", "hide"}});
}

// Shrinks the root for a tenth of a second and removes the screen only when that has finished.
// Without a layout there is nothing to shrink, so the removal is immediate.
void BattleFailed::hide() {
    if (!hasLayout()) {
        removeFromParent();
        return;
    }
    root()->runAction(platform::Sequence::create(
        {platform::ScaleTo::create(0.1f, 0.1f), platform::CallFunc::create(whileAlive([this] { removeFromParent(); }))}));
}

void BattleFailed::onExit() {
    scope().drop();
    Screen::onExit();
}
