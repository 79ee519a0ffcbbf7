// The team folder's list panels on a small host layout, against the local world: the grid's
// drop trades places and sends both cells, its touch and tap locks, its drag threshold, the
// tap's picker and messages, the blinking markers; the standby row's locked slot; the ally
// cards flying in, the look button's shake and swap, and the fate banners.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/PetIcon.h"
#include "app/common/c_Base.h"
#include "app/network/ServerLinkFixture.h"
#include "app/utility/lazy.h"
#include "app/views/team/SelectPetView.h"
#include "app/views/team/Team_AllyList.h"
#include "app/views/team/Team_FormationList.h"
#include "app/views/team/Team_StandbyList.h"
#include "data/Pet.h"
#include "engine/ConfigTable.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/HolyManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "serviceModel/EventNames.h"
#include "support/LayoutHelper.h"
#include "support/ScreenshotCheck.h"

namespace {

using platform::Vec2;

// A host view that mixes in all three panels.
class ListHost : public c_Base, public Team_AllyList, public Team_FormationList, public Team_StandbyList {
public:
    // The three mixins reach their host through this call. Here the host is the same object, so
    // nodes the panels look up by name come from this view.
    c_Base& teamListView() override { return *this; }
    // The node is looked up by name on each call, so it must exist in the host layout. The look
    // button's swap and the standby drag both show it.
    std::shared_ptr<platform::Node> allyInfoPanel() override { return getUI("Panel_AllyInfo"); }
    // Records the request instead of opening anything, so a test can read which pet and position
    // the row asked for.
    void selectStandby(std::shared_ptr<Pet> pet, int position) override { chosen.push_back({std::move(pet), position}); }
    // Kind and index are folded into one number to fit the pair: kind 2 at index 3 would be stored
    // as 203. This stays unambiguous while the index is below 100.
    void onBtReplaceAlly(std::shared_ptr<Pet> pet, int kind, int index) override {
        replaceAsked.push_back({std::move(pet), kind * 100 + index});
    }
    // The same node as allyInfoPanel(), so the drag test reads the drag icon's visibility through
    // that accessor.
    std::shared_ptr<platform::Node> standbyDragIcon() override { return getUI("Panel_AllyInfo"); }

    // Both lists grow in call order and are not cleared between taps. In chosen the number is the
    // plain position, in replaceAsked it is kind * 100 + index.
    std::vector<std::pair<std::shared_ptr<Pet>, int>> chosen, replaceAsked;
};

// Runs the panels on a ListHost built from a small layout. A test sets its pets first and then
// calls host(), because the panels draw themselves from the pet data when they are initialised.
// Data changed later needs an explicit redraw.
class TeamListPanelsTest : public ServerLinkFixture {
protected:
    // The client tables are loaded before the managers are created. The class name registered at
    // the end is the one host() asks for. The role starts at level 5, and tests that need another
    // level set it themselves.
    TeamListPanelsTest() : layouts(world.harness()) {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_viewInfo, &g_uiHelper, &g_petManager, &g_equipManager, &g_holyManager,
                           &g_battlePetManager, &g_systemModelManager, &g_petCalculateManager, &g_guideManager,
                           &g_audioManager});
        c_Base::install();
        // The name pair must match the one host() passes to setBaseClass, since host() casts the
        // result to ListHost without a check.
        c_Base::registerClass("scene", "teamListHost", [] { return std::make_shared<ListHost>(); });
        g_selfModel->setLevel(5);
    }
    // Pairs with the install in the constructor, so the binding does not outlive this test.
    ~TeamListPanelsTest() override { ModelBinding::uninstall(); }

    // Team pets by id, type, team position and cell; pets without a position are free.
    void pets(std::initializer_list<std::tuple<int64_t, int64_t, int64_t, int64_t>> list) {
        // The records are keyed by the id as text: {1, 10001, 1, 3} becomes "1" with id 10001,
        // level 10, formation 1 and formation_p 3. A field not covered by the tuple, such as
        // "ally", has to be written to a database by hand.
        Json db = Json::object();
        for (auto [id, type, slot, cell] : list)
            db[std::to_string(id)] = {{"id", type}, {"level", 10}, {"formation", slot}, {"formation_p", cell}};
        g_petManager->setPetDB(db);
        // Follows each setPetDB in these tests, so that the team is worked out from the new
        // records before a panel reads it.
        g_petManager->updateInfo();
    }
    // Loads the layout, turns its root into a ListHost and initialises the three panels on that
    // same root. Each call builds a new view, which the table-driven test uses to start every case
    // from freshly drawn slots.
    ListHost& host() {
        auto root = layouts.load("ccs/team/teamListHost.json");
        EXPECT_TRUE(root);
        // The cast is unchecked. It holds because the constructor registered a factory that makes
        // a ListHost under this name.
        auto* made = static_cast<ListHost*>(c_Base::setBaseClass(root, "scene", "teamListHost"));
        made->initAllyList(root);
        made->initFormationList(root);
        made->initStandbyList(root);
        return *made;
    }
    platform::EventDispatcher& input() { return platform::Director::getInstance().getEventDispatcher(); }
    // Gives the slot's middle in world coordinates, which is what the harness's touches take. It
    // addresses the slot and not the pet, so it stays valid after pets have moved.
    Vec2 centre(ListHost& view, int cell) { return platform::test::Harness::worldCentre(*view.formationSlot(cell)); }
    // Reads the cells out of the latest request's parameter text. With no request sent, or none
    // carrying the field, the result is a null Json, which differs from any expected object and so
    // fails the comparison.
    Json sentCells() {
        auto request = world.server().lastRequest("adjustFormation");
        return request ? Json::parse(request->paramsText).value("formation_p", Json()) : Json();
    }
    // The picker is found by its tag among the view's children. Null means that it is not open, so
    // the tests use this both to reach it and to prove its absence.
    std::shared_ptr<SelectPetView> picker(ListHost& view) {
        return std::dynamic_pointer_cast<SelectPetView>(view.self()->getChildByTag(SelectPetView::kTag));
    }
    platform::test::Harness& harness() { return world.harness(); }

    platform::test::LayoutHelper layouts;
};

// Follows one drop through its stages: the records change at once, the displaced icon glides, the
// request goes out, and the lock ends last. Pet 3 is free and must not turn up in what is sent.
TEST_F(TeamListPanelsTest, ADropOnAPetTradesBothCellsAndSendsThemOnceThePetsArePlaced) {
    pets({{1, 10001, 1, 3}, {2, 10002, 2, 7}, {3, 10003, 0, 0}});
    ListHost& view = host();
    auto first = g_petManager->getPetByID(1), second = g_petManager->getPetByID(2);

    harness().drag(centre(view, 3), centre(view, 7), 6);
    EXPECT_EQ(first->getBattlePos(), 7) << "both records move at once";
    EXPECT_EQ(second->getBattlePos(), 3);
    EXPECT_TRUE(view.isFormationLocked());
    EXPECT_EQ(world.server().requestCount("adjustFormation"), 0u) << "not before the pets stand in place";

    harness().advance(0.3);  // the other pet's icon glides back in 0.3 s
    EXPECT_TRUE(view.isFormationLocked()) << "touches wait 0.4 s after the placing";
    // Pet 1 already stands in cell 7 by its record, so this drag starts on a real pet. It is the
    // lock that refuses it, not an empty slot.
    harness().drag(centre(view, 7), centre(view, 12), 6);
    EXPECT_EQ(first->getBattlePos(), 7) << "a drag while locked moves nothing";
    // Waits for the request to arrive instead of a fixed time, since it passes through the local
    // server. A count of exactly 1 also shows that the refused drag sent nothing.
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("adjustFormation") == 1; }));
    // Keys are pet ids and values the new cells. The comparison is exact, so a pet that did not
    // move would make it fail.
    EXPECT_EQ(sentCells(), (Json{{"1", 7}, {"2", 3}}));
    world.pumpFor(0.4);
    EXPECT_FALSE(view.isFormationLocked());
    EXPECT_EQ(g_petManager->getTeamPetByBattlePos(7), first) << "the reply leaves the records as the grid put them";
}

// The two halves share one view and one request count. The first drop brings the count to 1, and
// the second must leave it there.
TEST_F(TeamListPanelsTest, ADropOnAnEmptySlotSendsTheMovedPetAloneAndADropElsewhereSendsNothing) {
    pets({{1, 10001, 1, 3}, {2, 10002, 2, 7}});
    ListHost& view = host();
    harness().drag(centre(view, 3), centre(view, 12), 6);
    world.pumpFor(0.1);
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("adjustFormation") == 1; }));
    EXPECT_EQ(sentCells(), (Json{{"1", 12}}));
    // The slots keep their own icon nodes and just change visibility, so a move shows as one icon
    // appearing and another hiding.
    EXPECT_TRUE(view.formationSlot(12)->getChildByName(Team_FormationList::kSlotIcon)->isVisible());
    EXPECT_FALSE(view.formationSlot(3)->getChildByName(Team_FormationList::kSlotIcon)->isVisible());
    // Longer than the 0.4 s touch lock after a placing. Without it the next drag could be refused
    // by the lock, and the check that nothing was sent would prove nothing.
    world.pumpFor(0.5);

    // Off the grid: the icon glides home and nothing is sent.
    harness().drag(centre(view, 12), Vec2(620, 940), 6);
    // Gives the glide time to end and a wrongly sent request time to arrive before the count is
    // read.
    world.pumpFor(1.0);
    EXPECT_EQ(world.server().requestCount("adjustFormation"), 1u);
    EXPECT_EQ(g_petManager->getPetByID(1)->getBattlePos(), 12);
    EXPECT_FALSE(view.isFormationLocked());
}

// Probes both sides of the limit: exactly 30 points must not lift, 31 must. Each case moves along
// a single axis, so the distance and the larger offset are the same number here.
TEST_F(TeamListPanelsTest, OnlyAMoveOfMoreThanThirtyPointsLiftsAPet) {
    pets({{1, 10001, 1, 3}});
    ListHost& view = host();
    for (auto [dx, dy, lifted] : {std::tuple{30.f, 0.f, false}, {0.f, -30.f, false}, {31.f, 0.f, true}, {0.f, 31.f, true}}) {
        const Vec2 from = centre(view, 3);
        input().touchBegan(from);
        // A step between the touch events lets the panel handle each one before the next arrives.
        harness().step();
        input().touchMoved(from + Vec2(dx, dy));
        harness().step();
        EXPECT_EQ(view.isDragging(), lifted) << dx << "," << dy;
        input().touchEnded(from + Vec2(dx, dy));
        harness().step();
        // Covers the 0.6 s tap wait, the glide back and the touch lock, so the next case starts on
        // an unlocked grid.
        world.pumpFor(1.0);
        // A release without a lift can count as a tap. A picker left open would lie over the grid
        // during the next case.
        if (auto open = picker(view)) open->removeFromParent();
    }
    // One total over all four cases, the two that lifted the pet included.
    EXPECT_EQ(world.server().requestCount("adjustFormation"), 0u) << "every drop went back to its own cell";
}

TEST_F(TeamListPanelsTest, ATapOpensThePickerAtMostOnceInSixTenthsOfASecond) {
    pets({{1, 10001, 1, 3}, {2, 10002, 0, 0}});
    ListHost& view = host();
    harness().tap(centre(view, 3));
    auto shown = picker(view);
    ASSERT_TRUE(shown) << "a slot with a pet offers the free pets";
    // Pet 2 is the single free pet. Pet 1 stands in the tapped slot and is not offered.
    EXPECT_EQ(shown->list().size(), 1u);
    // The picker has to go before the next tap, or the following check would find this one instead
    // of a new one.
    shown->removeFromParent();
    harness().advance(0.3);
    harness().tap(centre(view, 12));
    EXPECT_FALSE(picker(view)) << "within 0.6 s of the last tap";
    // This is about 0.7 s after the tap that opened the picker but about 0.4 s after the refused
    // one. The picker opening now therefore also shows that a refused tap does not restart the
    // wait.
    harness().advance(0.4);
    harness().tap(centre(view, 12));
    EXPECT_TRUE(picker(view)) << "an empty slot while a team slot is open";
}

// Each case fills all open team positions and then taps a slot that cannot lead to a placing. The
// expected message is built from the same tables the panel reads, so the check follows the
// configured levels.
TEST_F(TeamListPanelsTest, ATapThatCannotPlaceAPetSaysWhy) {
    // Team slots open at the levels of "formation_enable": five at level 5, four at level 1.
    struct Case {
        int64_t roleLevel;
        bool freePet;
    };
    // In order: a full team and no free pet, a full team of five with a free pet, and a full team
    // of four whose next position needs a higher level.
    const std::vector<Case> cases = {{5, false}, {5, true}, {1, true}};
    for (const auto& c : cases) {
        g_selfModel->setLevel(c.roleLevel);
        const int open = g_uiHelper->getMaxTeamPosCount();
        // The open list counts from zero, so entry [open] belongs to the next position. At role
        // level 1 four are open and entry [4] is the fifth position's level, 5, which makes the
        // text's arguments 4, 5 and 5.
        const std::string expected =
            !c.freePet  ? text(104004)
            : open == 5 ? g_clientDB->getTextByID(104005, open)
                        : g_clientDB->getTextByID(104006, open, std::atoll(g_uiHelper->getTeamPosOpenList()[open].c_str()),
                                                  open + 1);
        Json db = Json::object();
        // Pet i takes position i and cell i, so cells 1 to 5 at most are occupied and cell 20 is
        // surely empty.
        for (int i = 1; i <= open; ++i)
            db[std::to_string(i)] = {{"id", 10000 + i}, {"formation", i}, {"formation_p", i}};
        // No formation fields are given, which makes this pet free. Its kind differs from those in
        // the team.
        if (c.freePet) db["99"] = {{"id", 10008}};
        g_petManager->setPetDB(db);
        g_petManager->updateInfo();
        ListHost& view = host();
        // A message from the previous case must not satisfy this case's showsText.
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        // A free pet with a full team: the empty slot cannot take it; no free pet: nothing to place.
        harness().tap(centre(view, c.freePet ? 20 : 1));
        EXPECT_FALSE(picker(view)) << expected;
        EXPECT_TRUE(showsText(expected)) << expected;
        harness().advance(1);
    }
}

// A marker needs two things: its own cell is empty, and the team still has an open position. The
// first half shows both answers for the cell, the second takes the position away.
TEST_F(TeamListPanelsTest, EmptySlotsBlinkWhileATeamSlotIsOpen) {
    pets({{1, 10001, 1, 3}});
    ListHost& view = host();
    // Markers are looked up by cell number, so marker(3) belongs to the cell pet 1 stands in.
    auto marker = [&](int n) { return view.node()->findByName("imgAdd_" + std::to_string(n)); };
    EXPECT_FALSE(marker(3)->isVisible()) << "a slot with a pet";
    EXPECT_TRUE(marker(4)->isVisible());
    // Visible alone is not enough. The tagged endless fade must be running as well, or the marker
    // would stand still.
    EXPECT_TRUE(marker(4)->getActionByTag(lazy::kFadeEverTag));

    // At level 1 four team slots open: a team of four leaves no empty slot to invite.
    g_selfModel->setLevel(1);
    pets({{1, 10001, 1, 3}, {2, 10002, 2, 7}, {3, 10003, 3, 9}, {4, 10004, 4, 11}});
    // The pets changed after the view was built, so the slots are redrawn by hand. Cell 4 is still
    // empty afterwards, and its marker hides because all four positions are taken.
    view.drawFormationSlots();
    EXPECT_FALSE(marker(4)->isVisible());
}

TEST_F(TeamListPanelsTest, ALockedStandbySlotSaysItsLevelAndAnOpenOneAsksForItsPet) {
    pets({{1, 10001, 1, 3}});
    ListHost& view = host();
    PetIcon* open = nullptr;
    PetIcon* locked = nullptr;
    int lockedAt = 0;
    // Slots count from 1. The loop keeps the first open and the first locked icon, and lockedAt
    // remembers the position for the level lookup below.
    for (int i = 1; i <= Team_StandbyList::kStandbySlots; ++i) {
        PetIcon* icon = view.standbyIcon(i);
        ASSERT_TRUE(icon) << i;
        if (!icon->isLocked() && !open) open = icon;
        if (icon->isLocked() && !locked) {
            locked = icon;
            lockedAt = i;
        }
    }
    ASSERT_TRUE(locked) << "the role at level 5 has a locked standby slot";
    // The level list counts from zero while lockedAt counts from one. The entries are text, hence
    // the conversion in the next step.
    const std::string level = g_petManager->getStandbyEnable()[static_cast<size_t>(lockedAt - 1)];
    const std::string expected = g_clientDB->getTextByID(PetIcon::kTextStandbyLocked, std::atoll(level.c_str()));
    // The icon's box and its background are tapped in turn, because either part can receive the
    // finger. The layer is cleared each time so that the second tap needs its own message.
    for (const char* part : {"iconBox", "bg"}) {
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        harness().tap(platform::test::Harness::worldCentre(*locked->getUI(part)));
        EXPECT_TRUE(showsText(expected)) << part;
    }
    // The taps on the locked slot must have reached neither of the host's callbacks.
    EXPECT_TRUE(view.chosen.empty());
    EXPECT_TRUE(view.replaceAsked.empty());
    if (open) {
        harness().tap(platform::test::Harness::worldCentre(*open->getUI("iconBox")));
        ASSERT_EQ(view.chosen.size(), 1u);
        ASSERT_EQ(view.replaceAsked.size(), 1u);
        // Both callbacks must name the same slot. With the position in the lower two digits and
        // the kind in the hundreds, one comparison checks both.
        EXPECT_EQ(view.replaceAsked[0].second, Arrange_PetToType::Standby * 100 + view.chosen[0].second);
    }

    // The row's drag: past 30 points the host's icon follows the finger.
    const Vec2 from(100, 100);
    // The return value tells whether the row has taken the touch as a drag: false at the start and
    // at exactly 30 points, true from 31 points until the release.
    EXPECT_FALSE(view.onStandbyTouch(platform::ui::Widget::TouchEventType::BEGAN, from));
    EXPECT_FALSE(view.onStandbyTouch(platform::ui::Widget::TouchEventType::MOVED, from + Vec2(30, 0)));
    EXPECT_TRUE(view.onStandbyTouch(platform::ui::Widget::TouchEventType::MOVED, from + Vec2(0, 31)));
    // This node is also what standbyDragIcon() returns, so its visibility stands for the drag
    // icon: shown while dragging, hidden on release.
    EXPECT_TRUE(view.allyInfoPanel()->isVisible());
    EXPECT_TRUE(view.onStandbyTouch(platform::ui::Widget::TouchEventType::ENDED, from + Vec2(0, 31)));
    EXPECT_FALSE(view.allyInfoPanel()->isVisible());
}

TEST_F(TeamListPanelsTest, AllyCardsFlyInAndTheLookButtonShakesUntilItSwapsThePanels) {
    pets({{1, 10001, 1, 3}, {5, 10005, 0, 0}});
    // The pets() helper cannot write the "ally" field, so the database is set again by hand with
    // pet 5 in ally slot 1.
    Json db = Json::object();
    db["1"] = {{"id", 10001}, {"formation", 1}, {"formation_p", 3}};
    db["5"] = {{"id", 10005}, {"ally", 1}};
    g_petManager->setPetDB(db);
    g_petManager->updateInfo();
    ListHost& view = host();
    auto holder = [&](int i) { return view.node()->findByName("Panel_YuanFen")->getChildByName("icon_" + std::to_string(i)); };
    // Takes the holder's first child, so the holder must already have its card. That is the case
    // once host() has initialised the ally list.
    auto card = [&](int i) { return holder(i)->getChildren().front(); };
    // Half the holder's height is the card's resting place, and the cards start 100 points away
    // from it.
    const float home = holder(1)->getContentSize().height / 2;
    EXPECT_FLOAT_EQ(card(1)->getPositionY(), home - 100) << "odd slots rise from below";
    EXPECT_FLOAT_EQ(card(2)->getPositionY(), home + 100) << "even slots drop from above";
    harness().advance(0.31);
    EXPECT_FLOAT_EQ(card(1)->getPositionY(), home);
    EXPECT_FLOAT_EQ(card(2)->getPositionY(), home);

    // The look button shakes from the start: four times 6 points left and back, 0.1 s each
    // way, then 2 s of rest.
    auto look = view.node()->findByName("Button_look");
    const float x = 560;  // its place in the layout
    // One shake takes 0.2 s, so the second starts at 0.2 s and is fully left at 0.3 s. In the 0.01
    // s since then it has come back 0.6 of its 6 points, which gives x - 5.4.
    EXPECT_NEAR(look->getPositionX(), x - 6 + 0.6, 0.7) << "0.31 s in: the second shake on its way back";
    // Now at 0.81 s, just after the four shakes end at 4 * 0.2 = 0.8 s. The rest then lasts until
    // 2.8 s, so the check at 1.81 s still falls inside it.
    harness().advance(0.5);
    EXPECT_NEAR(look->getPositionX(), x, 0.01) << "four shakes done";
    harness().advance(1.0);
    EXPECT_NEAR(look->getPositionX(), x, 0.01) << "resting";
    // Now at 2.85 s, 0.05 s into the next round. The button is about halfway left, some 3 points,
    // which clears the 1 point asked for.
    harness().advance(1.04);
    EXPECT_LT(look->getPositionX(), x - 1) << "and again";

    harness().tap(*look);
    EXPECT_FALSE(view.node()->findByName("Panel_YuanFen")->isVisible());
    EXPECT_FALSE(view.node()->findByName("Panel_YuanFen_1")->isVisible());
    EXPECT_FALSE(view.node()->findByName("btnClose")->isVisible());
    EXPECT_TRUE(view.allyInfoPanel()->isVisible());
}

TEST_F(TeamListPanelsTest, EachFateAPetFulfilsFliesByOneAndAHalfSecondsAfterTheLast) {
    // Two team pets whose first fate wants pet kind 10006.
    for (int64_t kind : {10002, 10003}) {
        // Points into the loaded table itself, so the write below changes what the panels read
        // during this test.
        Json* row = g_clientDB->findTable("pet")->findById(ConfigKey(kind));
        ASSERT_TRUE(row);
        (*row)["groupNeed1"] = Json::array({10006});
    }
    pets({{1, 10002, 1, 3}, {2, 10003, 2, 7}, {6, 10006, 0, 0}});
    ListHost& view = host();
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    auto candidate = g_petManager->getPetByID(6);
    // The banner's words without their colour: owner, fate and state.
    auto line = [&](int64_t kind) {
        const Json& row = *g_clientDB->findTable("pet")->findById(ConfigKey(kind));
        return row.value("name", "") + ": " + row.value("group1", "") + " " + text(104030);
    };
    // Counts just the tips that have children, so an empty container on the layer is not taken for
    // a banner.
    auto banners = [&] {
        size_t n = 0;
        for (const auto& child : g_tipManager->getTipsLayer()->getChildren()) n += child->getChildrenCount() > 0;
        return n;
    };
    view.setPetOnOffMsg(candidate, true);
    EXPECT_EQ(banners(), 1u);
    // At 1.4 s the second banner is not yet due, and 0.2 s later, at 1.6 s, it is. The two checks
    // enclose the 1.5 s gap from both sides.
    harness().advance(1.4);
    EXPECT_EQ(banners(), 1u);
    harness().advance(0.2);
    EXPECT_EQ(banners(), 2u);
    std::vector<std::string> shown;
    for (const auto& child : g_tipManager->getTipsLayer()->getChildren()) {
        std::string words;
        // A banner's text is split over several labels, so the pieces are joined before they are
        // compared with line().
        for (const auto& piece : platform::test::Harness::labelTexts(*child, true)) words += piece;
        if (!words.empty()) shown.push_back(words);
    }
    // The order counts too: the fate of the pet in position 1 comes before that of the pet in
    // position 2.
    EXPECT_EQ(shown, (std::vector<std::string>{line(10002), line(10003)}));
}

// The picture is taken at 1.0 s because the view is still then: the cards have landed by 0.31 s,
// and the look button rests from 0.8 s to 2.8 s.
TEST_F(TeamListPanelsTest, ThePanelsOnTheirHostMatchTheirPicture) {
    Json db = Json::object();
    db["1"] = {{"id", 10001}, {"level", 10}, {"formation", 1}, {"formation_p", 3}};
    db["2"] = {{"id", 10002}, {"level", 10}, {"formation", 2}, {"formation_p", 7}};
    db["3"] = {{"id", 10003}, {"level", 10}, {"formation", 3}, {"formation_p", 9}};
    db["5"] = {{"id", 10005}, {"ally", 1}};
    g_petManager->setPetDB(db);
    g_petManager->updateInfo();
    platform::test::ScreenshotCheck shots;
    host();
    harness().advance(1.0);  // the ally cards have flown in; the look button rests
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/team_list_panels.png"));
}

}  // namespace
