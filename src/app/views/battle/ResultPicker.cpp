/*
 * A panel for opening the result views by hand with sample data. One row steps through the battle
 * types, the other through the samples, and open() puts the chosen view into the picker's parent
 * and removes the picker. Views are made by boundView, which runs their init at once but hands
 * over the record only on the stage. The battle type has to reach the manager before that, since
 * the failure view reads it in setData. Debug builds also list the picker and several single views
 * in the test scene.
 */
#include "app/views/battle/ResultPicker.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/scenes/TestScene.h"
#include "app/views/battle/BattleFailed.h"
#include "app/views/battle/BattleResult.h"
#include "app/views/battle/CardView.h"
#include "app/views/battle/DropLayer.h"
#include "app/views/battle/FailedView.h"
#include "app/views/battle/WinView.h"
#include "app/views/battle/l_Star.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/ui/Button.h"

using platform::Json;

namespace {
// The battle types by number, as the picker names them.
constexpr const char* kTypeNames[] = {"",           "BattleLevel",   "BattleArena",   "BattleRobHoly",
                                      "BattleExpedition", "BattleCorsair", "BattlePlayer",  "BattleDungeon",
                                      "BattleEpic", "BattleGuide",   "BattleDailyCopy", "BattleGuild",
                                      "BattleElite", "BattleCorsairBoss", "BattleEngergy", "BattleScore",
                                      "BattleMiJing", "BattleAuto",  "BattleGuildFight"};

// Runs `fn` on the node's first frame on the stage: the screens below place what they show
// by the scene they stand in.
void onStage(const std::shared_ptr<platform::Node>& node, std::function<void(platform::Node&)> fn) {
    // The node owns the action that holds this callback, so a strong pointer would make the node
    // keep itself alive.
    std::weak_ptr<platform::Node> weak = node;
    node->runAction(platform::Sequence::create({platform::DelayTime::create(0), platform::CallFunc::create([weak, fn] {
                                                    if (auto n = weak.lock()) fn(*n);
                                                })}));
}

std::shared_ptr<platform::Node> boundView(const char* name, const Json& record) {
    auto view = c_Base::create(name);
    // Null comes back when the name can't be made or the node carries no c_Base, and callers have
    // to check for it.
    if (!view) return nullptr;
    auto* base = c_Base::of(view.get());
    if (!base) return nullptr;
    base->runInit();  // as the scene manager's showCCSView does
    // The record is copied into the callback, which runs after this function has returned.
    onStage(view, [record](platform::Node& n) {
        // The class is found by trying each one. A view of a class not tried here would open
        // without its data, so a new kind of sample needs its own line.
        if (auto* card = c_Base::viewOf<CardView>(&n)) card->setData(record);
        if (auto* win = c_Base::viewOf<WinView>(&n)) win->setData(record);
        if (auto* failed = c_Base::viewOf<FailedView>(&n)) failed->setData(record);
    });
    return view;
}

// A sample record and the view it opens.
struct Sample {
    std::string name;
    // Points at a class's NAME constant, which lives as long as the program, so nothing has to be
    // copied or freed.
    const char* view;
    Json record;
};

const std::vector<Sample>& samples() {
    // Built on the first call and kept, so references to its entries stay valid even after the
    // picker is gone.
    static const std::vector<Sample> list{
        {"Win, two rows", WinView::NAME,
         {{"star", 2},
          {"changeAttr", {{"exp", 120}, {"gold", 300}, {"level", 0}}},
          {"curAttr", {{"level", 12}}},
          {"preAttr", {{"level", 12}}}}},
        {"Win, one star", WinView::NAME,
         {{"star", 1}, {"changeAttr", {{"exp", 40}, {"gold", 100}, {"level", 0}}}, {"curAttr", {{"level", 12}}}}},
        {"Win on damage", WinView::NAME, {{"changeAttr", {{"hurt", 5000}}}}},
        {"Defeat", FailedView::NAME,
         {{"changeAttr", {{"gold", 0}, {"exp", 0}, {"level", 0}}}, {"curAttr", {{"level", 12}}}}},
        {"Defeat, gold only", FailedView::NAME, {{"changeAttr", {{"gold", 0}}}}},
    };
    return list;
}

// The developers' test scene lists these in a debug build, where it can be reached.
#ifndef NDEBUG
Json drops(int count) {
    Json list = Json::array();
    // The counts differ to tell the drops apart: five of them carry 10 to 14. They share one id
    // and so one kind, which lets DropLayer's wrap after four be seen.
    for (int i = 0; i < count; ++i) list.push_back({{"objectID", 43001}, {"objectCount", 10 + i}});
    return list;
}

const bool registered = [] {
    // What is registered is a function, so a view is built only when its entry is called.
    TestScene::registerEntry("Result views", [] { return std::shared_ptr<platform::Node>(platform::ui::create<ResultPicker>()); });
    TestScene::registerEntry("l_Star", []() -> std::shared_ptr<platform::Node> {
        auto panel = c_Base::createNode_ccs(l_Star::NAME);
        if (!panel) return nullptr;
        const auto screen = platform::Director::getInstance().getVisibleSize();
        panel->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        panel->setPosition(platform::Vec2(screen.width / 2, screen.height / 2));
        // The stars get their data on the first frame, like the views made by boundView.
        onStage(panel, [](platform::Node& n) {
            if (auto* stars = c_Base::viewOf<l_Star>(&n)) stars->setData({{"star", 3}});
        });
        return panel;
    });
    TestScene::registerEntry("CardView", [] {
        // Each of the three lists holds one drop. The picked card shows the first, 500 of an item;
        // the id 0 in the second tests the turn into experience.
        return boundView(CardView::NAME, {{"cardDrop",
                                           {{{{"objectID", 43001}, {"objectCount", 500}}},
                                            {{{"objectID", 0}, {"objectCount", 120}}},
                                            {{{"objectID", 43501}, {"objectCount", 3}}}}}});
    });
    TestScene::registerEntry("BattleFailed", [] { return std::shared_ptr<platform::Node>(platform::ui::create<BattleFailed>()); });
    TestScene::registerEntry("BattleResult", [] {
        return std::shared_ptr<platform::Node>(platform::ui::create<BattleResult>(platform::Json{{"starNum", 3}, {"preExp", 900}, {"preLevel", 5},
                                                                     {"level", 5}, {"gold", 300}, {"exp", 40},
                                                                     {"dropData", drops(5)}}));
    });
    TestScene::registerEntry("DropLayer",
                             [] { return std::shared_ptr<platform::Node>(platform::ui::create<DropLayer>(platform::Json{{"dropData", drops(5)}})); });
    return true;
}();
#endif
}  // namespace

int ResultPicker::sampleCount() { return static_cast<int>(samples().size()); }

void ResultPicker::init() {
    setName("ResultPicker");
    const auto screen = platform::Director::getInstance().getVisibleSize();
    // A dark sheet over the whole visible area, at z -1 so that the buttons and labels lie above
    // it.
    auto mask = platform::LayerColor::create(platform::Color4B(0, 0, 0, 200), screen.width, screen.height);
    mask->setTouchable(true);  // the scene's list stays still beneath
    addChild(mask, -1);

    auto button = [&](const std::string& name, const std::string& title, platform::Vec2 at, float width,
                      std::function<void(ResultPicker&)> action) {
        auto b = platform::ui::Button::create();  // a plain panel under the title, like the scene's entries
        b->setScale9Enabled(true);
        b->setContentSize(platform::Size(width, 50));
        // The button has no picture, so this coloured child gives it a visible face; z -1 keeps it
        // behind the title.
        b->addChild(platform::LayerColor::create(platform::Color4B(40, 40, 60, 255), width, 50), -1);
        b->setTitleText(title);
        b->setTitleFontSize(22);
        b->setName(name);
        b->setPosition(at);
        // action is copied into the listener because the helper's argument is gone by the time of
        // a click.
        b->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { action(*this); }));
        addChild(b);
    };
    auto label = [&](float y) {
        auto l = platform::Label::createWithSystemFont("", "", 24);
        l->setPosition(platform::Vec2(screen.width / 2, y));
        addChild(l);
        return l;
    };
    const float middle = screen.height / 2;
    // Both labels must exist before refresh() at the end of init, which uses them without a check.
    _typeLabel = label(middle + 120);
    _sampleLabel = label(middle);
    button("typeBack", "<", platform::Vec2(60, middle + 120), 70, [](ResultPicker& p) { p.stepType(-1); });
    button("typeNext", ">", platform::Vec2(screen.width - 60, middle + 120), 70, [](ResultPicker& p) { p.stepType(1); });
    button("sampleBack", "<", platform::Vec2(60, middle), 70, [](ResultPicker& p) { p.stepSample(-1); });
    button("sampleNext", ">", platform::Vec2(screen.width - 60, middle), 70, [](ResultPicker& p) { p.stepSample(1); });
    button("open", "Open", platform::Vec2(screen.width / 2 - 110, middle - 140), 180, [](ResultPicker& p) { p.open(); });
    button("close", "Close", platform::Vec2(screen.width / 2 + 110, middle - 140), 180,
           [](ResultPicker& p) { p.removeFromParent(); });
    refresh();
}

void ResultPicker::refresh() {
    // _type indexes the name table directly, so it has to stay within 0 to 18; stepType keeps it
    // between kFirstType and kLastType.
    _typeLabel->setString("Battle type " + std::to_string(_type) + ": " + kTypeNames[_type]);
    const auto& s = samples()[static_cast<size_t>(_sample)];
    // Compared as strings, because equal names need not share an address. Whatever is not the win
    // view is labelled a failure view.
    _sampleLabel->setString(s.name + (std::string(s.view) == WinView::NAME ? " (win view)" : " (failure view)"));
}

void ResultPicker::stepType(int step) {
    const int count = kLastType - kFirstType + 1;
    // The type is shifted to start at 0, wrapped as in stepSample and shifted back, so stepping
    // down from the first type gives the last.
    _type = kFirstType + (((_type - kFirstType + step) % count) + count) % count;
    refresh();
}

void ResultPicker::stepSample(int step) {
    const int count = sampleCount();
    // In C++ the remainder of a negative number is negative, hence the added count: from 0 back by
    // one with five samples, -1 % 5 + 5 = 4, the last sample. Without it the index would be -1.
    _sample = ((_sample + step) % count + count) % count;
    refresh();
}

std::shared_ptr<platform::Node> ResultPicker::open() {
    auto parent = getParentPtr();
    // A picker that stands in no parent has nowhere to put the view and opens nothing.
    if (!parent) return nullptr;
    if (g_battleManager) g_battleManager->setBattleType(_type);
    const auto& s = samples()[static_cast<size_t>(_sample)];
    auto view = boundView(s.view, s.record);
    if (!view) {
        platform::Log::warning("ResultPicker: cannot make {}", s.view);
        // The picker stays on the stage here, so another sample can be tried.
        return nullptr;
    }
    parent->addChild(view, kViewZ);
    // Comes last because it may release the picker's last owner. After it only the local view is
    // used, no member.
    removeFromParent();
    return view;
}
