/*
 * Runs the win view as a chain of delayed steps: setData starts the title effect, then come the
 * description panel, the lift of the upper part, the reward panels and last the continue marker.
 * Each step schedules the next. _curNodePosY carries the top edge for the next panel from step to
 * step, so the order of the steps is also the order on the screen. The BattleTypes row of the
 * current battle decides which panels and titles appear. onContinue ends the view, by tap or by
 * timer.
 */
#include "app/views/battle/WinView.h"

#include "config/BattleTypeTraits.h"
#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/common/c_ClickContinue.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/battle/l_Arena.h"
#include "app/views/battle/l_Energy.h"
#include "app/views/battle/l_Expedition.h"
#include "app/views/battle/l_Holy.h"
#include "app/views/battle/l_MiJing.h"
#include "app/views/battle/l_Prize.h"
#include "app/views/battle/l_Score.h"
#include "config/GlobalConstants.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Node.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Widget.h"
#include "platform/anim/Armature.h"

using platform::Json;
using platform::JsonField;

namespace {
// The feature views are linked whole, so the classes register themselves.
const bool registered = [] {
    c_Base::ccsClass<WinView>(WinView::NAME);
    c_Base::ccsClass<l_Prize>(l_Prize::NAME);
    return true;
}();

constexpr float kDescDelay = 0.5f;
constexpr float kDescWait = 1;
constexpr float kRise = 0.15f;
constexpr float kRewardDelay = 0.25f;
constexpr float kMarkerDelay = 1.2f;
constexpr float kAutoContinue = 1;

// Type 0 stands for "no battle manager", so the table lookups here can be asked for 0 too.
int battleType() { return g_battleManager ? g_battleManager->getBattleType() : 0; }

// A battle whose result is the damage done, won or lost.
bool endsOnDamage(int type) { return BattleTypes::of(type).lossShowsWin; }

// Fills a description or fragment panel with the record; its height, or the layout's
// when it is bound to no panel class.
template <class... Panels>
float fillPanel(const platform::NodePtr& panel, const Json& record) {
    float height = panel->getContentSize().height;
    // True for a panel class the node is bound to; the || fold below stops at the first such
    // class, so only one view takes the record. The height is read after setData, when the panel
    // has its content.
    auto tryOne = [&](auto* view) {
        if (!view) return false;
        view->setData(record);
        height = view->getHeight();
        return true;
    };
    (tryOne(c_Base::viewOf<Panels>(panel.get())) || ...);
    return height;
}

// The classes a description panel may be bound to. One left out of this list would get no record
// and be placed by its layout's height.
float fillPanel(const platform::NodePtr& panel, const Json& record) {
    return fillPanel<l_Arena, l_Score, l_Energy, l_Expedition, l_MiJing, l_Holy>(panel, record);
}

void playOnce(const std::shared_ptr<platform::Node>& parent, const char* name, int z, float speed,
              platform::Vec2 at) {
    if (!parent) return;
    CCSArmatureOptions options;
    options.loop = 0;
    auto armature = loadCCSArmature("", name, options);
    if (!armature) return;
    armature->setPosition(at);
    if (speed != 1) armature->getAnimation().setSpeedScale(speed);
    parent->addChild(armature, z);
}
}  // namespace

const char* WinView::titleEffect(const Json& record, int type) {
    if (endsOnDamage(type)) return "eft_ui_67";
    // The row's fixed star count, if it has one, beats the record's, and a record without "star"
    // counts as 3. A count of 0 gives eft_ui_11 and 5 gives eft_ui_10.
    const int64_t s = BattleTypes::of(type).winTitleStars.value_or(JsonField::wholeOr(record, "star", 3));
    // A count outside 1 to 3 takes the title of the nearest of them.
    if (s <= 1) return "eft_ui_11";
    if (s == 2) return "eft_ui_09";
    return "eft_ui_10";
}

WinView::WinView() = default;

WinView::~WinView() = default;

void WinView::init() {
    bindTitleAndMarker([this] { onContinue(); });
}

void WinView::setData(const Json& record) {
    // The steps that follow dereference _data, so none of them may start when the record is
    // declined.
    if (!start(record)) return;
    for (const char* name : {"nodeStar", "nodePrize"})
        if (auto n = getUI(name)) n->setVisible(false);
    if (_imgGo) _imgGo->setVisible(false);
    centreAndLowerTitle();
    showWinEffect();
}

// Hangs the panel by its top left corner at the running edge and moves the edge down: with the
// edge at 600 and a height of 150, the next panel starts at 450.
float WinView::placePanel(const std::shared_ptr<platform::Node>& panel, float height) {
    panel->setAnchorPoint(platform::Vec2(0, 1));
    panel->setPosition(0, _curNodePosY);
    _curNodePosY -= height;
    return height;
}

void WinView::showWinEffect() {
    const int type = battleType();
    if (_nodeTop) {
        const auto size = _nodeTop->getContentSize();
        const platform::Vec2 centre(size.width / 2, size.height / 2);
        if (auto flash = getAnim("", "eft_ui_43")) {
            flash->setPosition(centre);
            _nodeTop->addChild(flash, 1);
        }
        playOnce(_nodeTop, titleEffect(*_data, type), 10, 1.5f, centre);
    }
    delayCall(0.1f, [] {
        if (!g_audioManager) return;
        g_audioManager->stop();
        g_audioManager->playEffectByConfig("WAR_WIN_SOUND");
    });
    delayCall(kDescDelay, [this, type] {
        float wait = 0;
        // Without a named panel the wait stays 0 and _nodeWinDesc stays null, so the lift follows
        // without the extra second.
        if (const std::string& name = BattleTypes::of(type).resultPanel; !name.empty()) {
            if (auto panel = c_Base::createNode_ccs(name)) {
                if (auto root = node()) root->addChild(panel);
                // Filling comes first, as an argument, because the height it returns sets where
                // the next panel begins.
                placePanel(panel, fillPanel(panel, *_data));
                _nodeWinDesc = panel;
                wait = kDescWait;
            }
        }
        delayCall(wait, [this] {
            for (const auto& n : {_nodeTop, _nodeWinDesc})
                if (n) n->runAction(platform::MoveBy::create(kRise, platform::Vec2(0, _lift)));
            // The running edge rises with the panels, or the rewards would leave a gap of _lift
            // under the description. They come 0.25 s later, when the 0.15 s rise is over.
            _curNodePosY += _lift;
            delayCall(kRewardDelay, [this] { showRewards(); });
        });
    });
}

void WinView::showRewards() {
    const BattleTypes::Row& row = BattleTypes::of(battleType());
    if (!row.winShowsRewards) {
        showContinue();
        return;
    }
    // With a description panel the rewards come 0.5 + 1 + 0.25 = 1.75 s after the start and the
    // marker 1.2 s after them, or 2.2 s when the row shows relics.
    float wait = kMarkerDelay;
    std::vector<platform::NodePtr> panels;
    if (auto prize = c_Base::createNode_ccs(l_Prize::NAME)) {
        if (auto root = node()) root->addChild(prize);
        auto* view = c_Base::viewOf<l_Prize>(prize.get());
        if (view) view->setData(*_data);
        placePanel(prize, view ? view->getHeight() : prize->getContentSize().height);
        panels.push_back(prize);
    }
    if (row.winShowsRelics) {
        if (auto holy = c_Base::createNode_ccs("s_Battle.l_Holy")) {
            if (auto root = node()) root->addChild(holy);
            placePanel(holy, fillPanel(holy, *_data));
            panels.push_back(holy);
        }
        wait += 1;
    }
    // Such battles carry another title picture on every panel shown, the description included; a
    // panel without "imgTitle" is left as it is.
    if (row.winTitledForDamage) {
        if (_nodeWinDesc) panels.push_back(_nodeWinDesc);
        for (const auto& panel : panels)
            if (auto title = platform::ui::findPart<platform::ui::ImageView>(panel, "imgTitle", getClassName(), true))
                title->loadTexture("ui/public/public_667.png");
    }
    delayCall(wait, [this] { showContinue(); });
}

void WinView::showContinue() {
    if (!_imgGo) return;
    _imgGo->setVisible(true);
    lazy::fadeEver(_imgGo, 1);
    _canContinue = true;
    if (g_guideManager && g_guideManager->isFighting()) {
        CCSArmatureOptions options;
        options.animation = std::string("shou");
        if (auto hand = loadCCSArmature("", "eft_ui_56", options)) _imgGo->addChild(hand, 1000);
    }
    // In the automatic campaign mode the timer does what a tap would; a tap within that second is
    // still accepted.
    if (battleTraitsOf(battleType()).isMainCampaign() && g_battleManager &&
        g_battleManager->isAutoBarrier())
        delayCall(kAutoContinue, [this] { onContinue(); });
}

void WinView::onContinue() {
    // A tap and the automatic timer can both arrive here; the second must not leave the scene
    // again.
    if (_continued) return;
    _continued = true;
    // Read before the battle is left, so the tutorial check below goes by the battle just won,
    // whatever the exit changes in the manager.
    const int type = battleType();
    hide();
    if (g_battleManager) g_battleManager->exitBattleScene();
    if (BattleTypes::of(type).winMovesTutorial && g_guideManager) g_guideManager->nextStep();
}

void WinView::onNodeEnter(platform::Node& n) {
    BattleEndView::onNodeEnter(n);
    // Lets the guide find the marker by this name; onNodeExit withdraws the same name, so the two
    // strings must match.
    if (g_guideManager && _imgGo) g_guideManager->register_("scene.s_Battle.WinView", _imgGo);
}

void WinView::onNodeExit(platform::Node& n) {
    if (g_guideManager) g_guideManager->unregister("scene.s_Battle.WinView");
    c_Base::onNodeExit(n);
}
