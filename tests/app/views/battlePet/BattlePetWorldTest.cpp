// The battle pet screen against a copy of the sample world whose role (level 40) holds
// battle pets 401 (fighting, level 10), 402 (level 5), 403 (at the highest level, 30) and 404
// (level 20, worn by pet 101), 35 fragments of 110003 (10 each), 5 of 110001
// (30 each) and 40 of 110004, a kind without a fragment price.
// Composing goes through the real link.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/EmptyBag.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/battlePet/BattlePetCell.h"
#include "app/views/battlePet/BattlePetCompose.h"
#include "app/views/battlePet/BattlePetComposeResult.h"
#include "app/views/battlePet/BattlePetFragmentCell.h"
#include "app/views/battlePet/BattlePetFuncs.h"
#include "app/views/battlePet/BattlePetView.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/BattlePetFragment.h"
#include "managers/BattlePetManager.h"
#include "managers/PetManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Views are opened in the running scene of a world with a real link, so answers arrive only while
// the world is pumped and animations move only while the harness advances.
class BattlePetWorldTest : public ViewWorldFixture {
protected:
    // The function edits the sample data that the world is built from, so these records are there
    // from the start.
    BattlePetWorldTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["level"] = 40;
              // Both added battle pets start at refine level 0.
              const Json grown = {{"level", 0}, {"exp", 0}};
              // Neither in the formation nor an ally, and with 500 power, this one comes last in
              // the list.
              data["battlePetDB"]["403"] = {{"animalID", 110005}, {"base_id", 110005}, {"level", 30}, {"star", 0},
                                            {"power", 500}, {"formation", 0}, {"ally", 0}, {"refine", grown}};
              // ally holds the id of the pet that wears the battle pet, and 0 means none. This
              // sorts 404 above 402 and 403, whatever their power.
              data["battlePetDB"]["404"] = {{"animalID", 110002}, {"base_id", 110002}, {"level", 20}, {"star", 0},
                                            {"power", 900}, {"formation", 0}, {"ally", 101}, {"refine", grown}};
              // 35 at 10 each makes 3 with 5 left over, 5 of 30 is too few, and 40 without a price
              // makes none.
              data["battlePetfragmentDB"] = {{"120003", 35}, {"120001", 5}, {"120004", 40}};
          }) {}
    // The view opened before is taken off the scene first, so one test can open several in turn.
    // The new one joins the scene before it receives its data, and the time that follows lets its
    // opening run.
    template <class T>
    std::shared_ptr<T> open(const Json& data = Json::object()) {
        if (_view) _view->removeFromParent();
        auto view = platform::ui::create<T>();
        platform::Director::getInstance().getRunningScene()->addChild(view);
        view->receive(data);
        _view = view;
        harness().advance(0.35);
        return view;
    }
    static std::string textOf(const std::shared_ptr<platform::Node>& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : "(none)";
    }
    // Answers false for a missing node as well as for a tap that hit nothing.
    bool tapPart(const std::shared_ptr<platform::Node>& node) {
        if (!node) return false;
        const bool tapped = harness().tap(*node);
        harness().advance(0.25);  // past the touch guard
        return tapped;
    }
    std::vector<int64_t> listed() const {
        std::vector<int64_t> ids;
        for (const auto& pet : g_battlePetManager->getPetList()) ids.push_back(pet->getID());
        return ids;
    }
    // Positions count from 1 while jumpToRow counts from 0. The jump brings the row into the
    // list's window, since an open drawer can push later rows out of it. The list owns the cell,
    // so the tests ask for it again after each tap and do not keep the pointer. Null means that no
    // battle pet cell stands at the position.
    BattlePetCell* row(BattlePetView& view, int position) {
        view.listView()->getChildren();  // the list stands
        if (auto* list = dynamic_cast<SourceListView*>(view.listView().get())) list->jumpToRow(position - 1, 0);
        return dynamic_cast<BattlePetCell*>(view.cellAt(position).get());
    }
    // ASSERT_NE needs a function that returns void, and on failure it leaves only this helper. The
    // added time lets the drawer finish moving before the next step looks at it.
    void tapRow(BattlePetView& view, int position) {
        auto* cell = row(view, position);
        ASSERT_NE(cell, nullptr) << position;
        tapPart(cell->part("lbl4"));  // the power, on the card (the open drawer has its own lbl1 to lbl3)
        harness().advance(0.3);
    }
};

TEST_F(BattlePetWorldTest, TheThreeTabsListBattlePetsFragmentsAndTheAlbumInTheirOrders) {
    auto view = open<BattlePetView>();
    ASSERT_EQ(view->getGroup()->getBtnCount(), 3);
    // Tabs count from 1, so the text ids are looked up at tab - 1.
    for (int tab = 1; tab <= 3; ++tab)
        EXPECT_EQ(view->getGroup()->getButtonByIndex(tab)->getLabel()->getString(),
                  texts::get(std::vector<int>{101068, 101069, 101318}[tab - 1]));
    // In the formation, then the ally, then the higher power.
    EXPECT_EQ(listed(), (std::vector<int64_t>{401, 404, 402, 403}));
    // The count belongs to the first tab only; it is gone again on the second.
    EXPECT_TRUE(view->countBox()->isVisible());
    EXPECT_EQ(view->countLabel()->getString(), texts::get(105011) + ": 4");
    // 401 is at refine level 1 in the sample world.
    EXPECT_EQ(textOf(row(*view, 1)->part("lbl3")), texts::get(BattlePetCell::kTextRefine, 1));
    EXPECT_TRUE(row(*view, 1)->part("imgState")->isVisible());
    EXPECT_TRUE(row(*view, 2)->part("imgState")->isVisible()) << "the ally's mark";
    // 402 is neither fighting nor worn, so it carries no mark.
    EXPECT_FALSE(row(*view, 3)->part("imgState")->isVisible());
    // Composable first; the kind without a price is never composable and raises no red point.
    EXPECT_TRUE(view->redPoint()->isVisible());

    view->setCurrentCheckBox(2);
    EXPECT_FALSE(view->countBox()->isVisible());
    ASSERT_EQ(view->listView()->getName(), "listView");
    // A position without a fragment cell adds nothing, so the comparison fails with a shorter list
    // and no null pointer is followed.
    std::vector<int64_t> fragments;
    for (int p = 1; p <= 3; ++p)
        if (auto* cell = dynamic_cast<BattlePetFragmentCell*>(view->cellAt(p).get()))
            fragments.push_back(cell->getData()->getID());
    // 110001 stands in the formation; 110003 is composable; 110004 never is.
    EXPECT_EQ(fragments, (std::vector<int64_t>{120001, 120003, 120004}));
    // The positions follow the order just checked: 1 is the kind in the formation, 2 the
    // composable one, 3 the one without a price.
    auto* priced = dynamic_cast<BattlePetFragmentCell*>(view->cellAt(2).get());
    auto* free = dynamic_cast<BattlePetFragmentCell*>(view->cellAt(3).get());
    auto* formation = dynamic_cast<BattlePetFragmentCell*>(view->cellAt(1).get());
    // Held count over price; with 35 of 10 the compose button takes the place of the button for
    // getting more.
    EXPECT_EQ(textOf(priced->part("lbl3")), "35/10");
    EXPECT_TRUE(priced->part("btnCompose")->isVisible());
    EXPECT_FALSE(priced->part("btnGet")->isVisible());
    // A missing price reads as 0. The count of 40 is above it, and still there is no compose
    // button: lbl4 stands there instead.
    EXPECT_EQ(textOf(free->part("lbl3")), "40/0");
    EXPECT_FALSE(free->part("btnCompose")->isVisible());
    EXPECT_TRUE(free->part("lbl4")->isVisible());
    // lbl5 marks the kind that stands in the formation, which is also why it leads the list
    // although 5 of 30 cannot be composed.
    EXPECT_TRUE(formation->part("lbl5")->isVisible());
    EXPECT_FALSE(priced->part("lbl5")->isVisible());

    view->setCurrentCheckBox(3);
    ASSERT_EQ(view->albumList().size(), 3u) << "two sets and the closing placeholder";
    // Set 2 has order 1 and so comes before set 1.
    EXPECT_EQ(view->albumList()[0]["id"], 2) << "by order";
    // The placeholder has its -1 under "ID" in capitals, whereas the sets use "id". Code that
    // searches the list has to allow for a row without the lower-case key.
    EXPECT_EQ(view->albumList()[2]["ID"], -1);
}

TEST_F(BattlePetWorldTest, RowsOpenOneAtATimeAndTheGrowthButtonsAnswerTheCaps) {
    auto view = open<BattlePetView>();
    // A tap on a closed row opens it, and a tap on another moves the drawer there, so unfolded
    // names one row at most.
    tapRow(*view, 1);
    EXPECT_EQ(view->unfolded(), 1);
    ASSERT_TRUE(row(*view, 1)->isOpenTaskInfo());
    tapRow(*view, 4);
    EXPECT_EQ(view->unfolded(), 4);
    EXPECT_FALSE(row(*view, 1)->isOpenTaskInfo());
    // 403 at the highest level: the cap mark, and the level button only says so.
    auto* capped = row(*view, 4);
    ASSERT_TRUE(capped->isOpenTaskInfo());
    // At the cap lbl1 takes the place of lbl2 in the drawer.
    EXPECT_TRUE(capped->part("lbl1")->isVisible());
    EXPECT_FALSE(capped->part("lbl2")->isVisible());
    // Command 1 is the level button and 2 the star button, the same numbers as the host's tabs.
    // Here the command answers with a message and asks for no view.
    capped->cmd(1);
    EXPECT_TRUE(showsText(texts::get(BattlePetCell::kTextLevelCap)));
    EXPECT_TRUE(views.empty());
    harness().advance(3);  // the message has gone
    // A tap on the open row closes it and leaves no row unfolded.
    tapRow(*view, 4);
    EXPECT_EQ(view->unfolded(), std::nullopt);

    // 404 at the player's level: text 101078 and no host.
    g_selfModel->setLevel(20);
    // cmd works on the cell directly, so the drawer need not be open.
    row(*view, 2)->cmd(1);
    EXPECT_TRUE(showsText(texts::get(BattlePetCell::kTextPlayerLevel)));
    EXPECT_TRUE(views.empty());
    // 402 opens the host on the star tab with its id.
    row(*view, 3)->cmd(2);
    // The two refused commands before this one added nothing, so the star command's entry is the
    // only one. It carries the battle pet's id and not the record.
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views.back()["view"], "BattlePetFuncs");
    EXPECT_EQ(views.back()["data"]["selViewIndex"], 2);
    EXPECT_EQ(views.back()["data"]["data"], 402);
}

TEST_F(BattlePetWorldTest, ComposingSummonsWithinTheDialogsBoundsAndShowsTheResult) {
    auto view = open<BattlePetView>();
    view->setCurrentCheckBox(2);
    // Position 2 is the one composable kind, as the order of the fragment tab puts the formation's
    // kind first.
    auto* cell = dynamic_cast<BattlePetFragmentCell*>(view->cellAt(2).get());
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->getData()->getID(), 120003);
    cell->onCompose();
    auto dialog = tipOf<BattlePetCompose>();
    ASSERT_TRUE(dialog);
    // 35 / 10 rounded down; the 5 left over do not count.
    EXPECT_EQ(dialog->highest(), 3) << "35 of 10";
    EXPECT_EQ(textOf(dialog->contentNode()->findByName("lb_explain")), texts::get(BattlePetCompose::kTextMost, 3));
    // Each number is what the dialog shows after that press. btn_jj reaches the highest, btn_j
    // adds one and stays at 3, btn_ss returns to 1, and btn_j then gives 2. The last press leaves
    // 3, which is the number that the confirmation sends.
    const std::pair<const char*, int64_t> steps[] = {{"btn_s", 1},  {"btn_jj", 3}, {"btn_j", 3},
                                                     {"btn_ss", 1}, {"btn_j", 2},  {"btn_jj", 3}};
    for (const auto& [button, number] : steps) {
        dialog->press(button);
        EXPECT_EQ(dialog->number(), number) << button;
        EXPECT_EQ(textOf(dialog->contentNode()->findByName("lb_num")), std::to_string(number)) << button;
    }
    dialog->press("btn_confirm");
    // The reply comes over the link, so the world is pumped until the result tip stands. Reading
    // the roster sooner would find the old state.
    ASSERT_TRUE(world.pumpUntil([&] { return tipOf<BattlePetComposeResult>() != nullptr; }));
    auto sent = world.server().lastRequest("battlePetsummon");
    ASSERT_TRUE(sent);
    // The parameters are read as the server received them and not as the dialog held them.
    Json params = Json::parse(sent->paramsText);
    EXPECT_EQ(params["fragmentID"], 120003);
    EXPECT_EQ(params["num"], 3);
    // 35 - 30: five left, still in the list; three new battle pets of the kind.
    EXPECT_EQ(g_battlePetManager->getPetList().size(), 7u);
    EXPECT_EQ(g_battlePetManager->getBattlePetFragment(120003)->getCount(), 5);
    // 5 of 10 and 5 of 30 are both short, and 110004 has no price, so the red point goes as well.
    EXPECT_FALSE(g_battlePetManager->isComposeAvaliable());
    EXPECT_FALSE(view->redPoint()->isVisible());
    // The cell is asked for again, as the reply changes the list under the pointer held before.
    auto* again = dynamic_cast<BattlePetFragmentCell*>(view->cellAt(2).get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(textOf(again->part("lbl3")), "5/10");
    EXPECT_FALSE(again->part("btnCompose")->isVisible());

    auto result = tipOf<BattlePetComposeResult>();
    // The result has an opening of its own; the time lets it end, since a touch closes it only
    // when it is ready.
    harness().advance(3);
    EXPECT_TRUE(result->isReady());
    EXPECT_EQ(textOf(result->ui("lbl3")), "x3");
    EXPECT_EQ(textOf(result->ui("lbl2")), g_clientDB->getBaseVoById("animal", 110003)->at("name"));
    tapPart(result->ui("lbl1"));
    EXPECT_FALSE(tipOf<BattlePetComposeResult>()) << "a touch closes it once it shows";
}

TEST_F(BattlePetWorldTest, TheLastFragmentsOfAKindRebuildTheListAndOneIsCountedWithoutX) {
    auto view = open<BattlePetView>();
    view->setCurrentCheckBox(2);
    // Exactly one composition's worth: 10 of 10, which would leave no fragment of the kind on the
    // client.
    g_battlePetManager->setBattlePetfragmentDB(Json{{"120003", 10}, {"120001", 5}});
    view->buildDataSource();
    // Leaving the tab and coming back makes the fragment list show the new source.
    view->setCurrentCheckBox(1);
    view->setCurrentCheckBox(2);
    auto* cell = dynamic_cast<BattlePetFragmentCell*>(view->cellAt(2).get());
    ASSERT_NE(cell, nullptr);
    // The sample world's store still holds 35: the request asks for one.
    cell->summon(1);
    ASSERT_TRUE(world.pumpUntil([&] { return tipOf<BattlePetComposeResult>() != nullptr; }));
    harness().advance(3);
    // A single battle pet shows no number, where three showed "x3".
    EXPECT_EQ(textOf(tipOf<BattlePetComposeResult>()->ui("lbl3")), "");
}

TEST_F(BattlePetWorldTest, TheHostOpensOnTheTabAskedForAndATabChangeEmptiesTheAddition) {
    // Each call of a tab's builder is recorded with the addition it was given, in the order of the
    // calls.
    std::vector<std::pair<int, Json>> built;
    for (int tab = 1; tab <= 3; ++tab)
        BattlePetFuncs::registerTab(tab, [&built, tab](const std::shared_ptr<BattlePet>& pet, const Json& addition) {
            EXPECT_EQ(pet->getID(), 402);
            built.emplace_back(tab, addition);
            return platform::Node::create();
        });
    // The tab, the battle pet's id and an addition that is meant for the tab opened first.
    auto host = open<BattlePetFuncs>(Json{{"selViewIndex", 2}, {"data", 402}, {"addition", {45071, 45071}}});
    EXPECT_EQ(host->currentTab(), 2);
    // The same pointer and not a copy, so a change that a reply makes to the record is seen by the
    // host.
    EXPECT_EQ(host->battlePet(), g_battlePetManager->getPet(402)) << "the roster's own record";
    host->onClick(*host->getGroup()->getButtonByIndex(1));
    EXPECT_EQ(host->currentTab(), 1);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0], (std::pair<int, Json>{2, Json{45071, 45071}}));
    // The addition goes to the first tab built and is used up: after the change the builder gets
    // an empty array.
    EXPECT_EQ(built[1], (std::pair<int, Json>{1, Json::array()}));
    // Opened without a tab: the first; back leads to the battle pet screen.
    host = open<BattlePetFuncs>(Json{{"data", 402}});
    EXPECT_EQ(host->currentTab(), 1);
    host->closeBtnClick();
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back()["view"], "BattlePetView");
    // A null builder removes the registration before built goes out of scope.
    for (int tab = 1; tab <= 3; ++tab) BattlePetFuncs::registerTab(tab, nullptr);
}

}  // namespace

#include "app/tips/BattlePetAllyTip.h"
#include "app/views/team/MascotIcon.h"
#include "app/views/team/SelectBattlePetView.h"
#include "app/views/team/TeamView.h"
#include "data/Pet.h"
#include "platform/core/JsonField.h"

namespace {

// The team screen's ally slot in the same world: two slots open at level 40, one worn by
// pet 101 (battle pet 404, 110002).
class AllySlotWorldTest : public BattlePetWorldTest {
protected:
    // The team view gets no data of its own; pumping the world is what lets it fill.
    std::shared_ptr<TeamView> openTeam() {
        auto view = platform::ui::create<TeamView>();
        platform::Director::getInstance().getRunningScene()->addChild(view);
        _view = view;
        world.pump();
        return view;
    }
    // The icon is found by name under the project node and belongs to the view, so the pointer is
    // good only while the caller keeps the view. Null means the node or the icon is not there.
    static MascotIcon* mascot(TeamView& view) {
        auto node = view.part("ProjectNode_1");
        return node ? dynamic_cast<MascotIcon*>(node->getChildByName("mascotIcon").get()) : nullptr;
    }
    // The team view goes by position, so the pet's id is first turned into its place in the team.
    void showPet(TeamView& view, int64_t petID) {
        view.setCurrentIndex(static_cast<int>(g_petManager->getPetByID(petID)->getTeamPos()));
    }
};

TEST_F(AllySlotWorldTest, TheSlotShowsTheWornAllyOrTheFreeMarkAndJoinsThroughTheWorld) {
    auto team = openTeam();
    auto* icon = mascot(*team);
    ASSERT_NE(icon, nullptr);
    showPet(*team, 101);
    ASSERT_TRUE(icon->battlePet());
    EXPECT_EQ(icon->battlePet()->getID(), 404);
    EXPECT_FALSE(icon->freeMarkShown());

    showPet(*team, 102);
    EXPECT_FALSE(icon->battlePet());
    EXPECT_EQ(textOf(icon->nameLabel()), texts::get(MascotIcon::kTextEmpty));
    EXPECT_TRUE(icon->freeMarkShown()) << "one of two slots worn";
    // With a slot still free, a tap on the empty icon opens the picker as a child of the team
    // view.
    icon->onTap();
    auto picker = std::dynamic_pointer_cast<SelectBattlePetView>(team->getChildByTag(MascotIcon::kPickerTag));
    ASSERT_TRUE(picker);

    // A battle pet of the kind pet 101 wears is refused by the world and changes nothing.
    icon->onPetSelectedCallback(g_battlePetManager->getPet(402));
    // A refusal leaves no new state to wait for, so the world is given a fixed half second in
    // which a wrong change would show.
    world.pumpFor(0.5);
    EXPECT_FALSE(icon->battlePet());
    EXPECT_EQ(g_battlePetManager->getPet(402)->getToPetID(), 0);
    // A free one of another kind joins at the world; choosing it again sends nothing.
    icon->onPetSelectedCallback(g_battlePetManager->getPet(403));
    // The icon changes only when the world has answered, hence the wait before the request is
    // read.
    ASSERT_TRUE(world.pumpUntil([&] { return icon->battlePet() != nullptr; }));
    auto sent = world.server().lastRequest("battlePetjoinAlly");
    ASSERT_TRUE(sent);
    Json params = Json::parse(sent->paramsText);
    // The key is spelled battlepetID, with a small p.
    EXPECT_EQ(params["battlepetID"], 403);
    EXPECT_EQ(params["petID"], 102);
    EXPECT_EQ(icon->battlePet()->getID(), 403);
    // The number of requests is taken before the same choice is made again and must be unchanged
    // after it.
    const size_t joins = world.server().requestCount("battlePetjoinAlly");
    icon->onPetSelectedCallback(g_battlePetManager->getPet(403));
    world.pumpFor(0.5);
    EXPECT_EQ(world.server().requestCount("battlePetjoinAlly"), joins);

    // Both slots worn: pet 103's empty slot has no mark, and a tap says where the next opens.
    showPet(*team, 103);
    EXPECT_FALSE(icon->freeMarkShown());
    icon->onTap();
    // Level 40 opens two slots, now worn by pets 101 and 102. The message names level 50 and slot
    // 3 as the next.
    EXPECT_TRUE(showsText(texts::get(MascotIcon::kTextNextSlot, 50, 3)));
}

TEST_F(AllySlotWorldTest, TheAllyTipShowsTheSharesAndTakesTheAllyOff) {
    auto team = openTeam();
    auto* icon = mascot(*team);
    showPet(*team, 101);
    // On a worn slot the same tap opens the ally's tip and not the picker.
    icon->onTap();
    std::shared_ptr<BattlePetAllyTip> tip;
    // The tip is found by its type among the children of the tips layer.
    for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
        if (auto found = std::dynamic_pointer_cast<BattlePetAllyTip>(child)) tip = found;
    ASSERT_TRUE(tip);
    const auto worn = g_battlePetManager->getPet(404);
    const auto attrs = worn->getBaseAttr();
    // The share is in ten-thousandths and is 0 when the row has no such field.
    const double wear = platform::JsonField::numberOr(worn->getBase(), "wearEffect", 0);
    const auto values = BattlePetAllyTip::allyValues(*worn);
    for (size_t i = 0; i < 4; ++i) {
        // Each share is rounded down: an attribute of 1234 at 1500 ten-thousandths is 185.1 and
        // shows as 185.
        EXPECT_EQ(values[i], static_cast<int64_t>(std::floor(double(attrs[i]) * wear / 10000)));
        EXPECT_EQ(textOf(tip->part("Image_2")->findByName("Text_" + std::to_string(i + 1))), "+" + std::to_string(values[i]));
    }
    tip->leave();
    // Taking the ally off goes through the world as well, so the icon empties only with the reply.
    ASSERT_TRUE(world.pumpUntil([&] { return icon->battlePet() == nullptr; }));
    EXPECT_EQ(g_battlePetManager->getPet(404)->getToPetID(), 0);
    EXPECT_TRUE(icon->freeMarkShown()) << "no slot worn now";
}

TEST_F(AllySlotWorldTest, WithEverySlotWornAndNoLevelToComeTheTapSaysAllSlotsAreInUse) {
    g_selfModel->setLevel(60);  // all three slots open; no level opens a fourth
    // The allies are set on the client's records without a request. With 404 on pet 101 this fills
    // the three slots.
    g_battlePetManager->getPet(401)->setToPetID(102);
    g_battlePetManager->getPet(402)->setToPetID(103);
    auto team = openTeam();
    auto* icon = mascot(*team);
    // Pet 104 is put on the icon directly, without moving the team view to it.
    icon->setData(nullptr, 104);
    EXPECT_FALSE(icon->freeMarkShown());
    icon->onTap();
    EXPECT_TRUE(showsText(texts::get(MascotIcon::kTextAllInUse)));
    // 403 is still free to choose, yet the picker stays shut because no slot is left.
    EXPECT_FALSE(team->getChildByTag(MascotIcon::kPickerTag));
}

}  // namespace

#include "app/views/battlePet/AlbumCell1.h"
#include "app/views/battlePet/AlbumCell2.h"
#include "app/views/battlePet/AlbumNode.h"
#include "launcher/LauncherConfig.h"
#include "support/ScreenshotCheck.h"

namespace {

// The album in the same world: set 2 (order 1) needs 110001 and 110003, set 1 (order 2)
// needs 110001, 110002 and 110005; the role has owned 110001 and 110002.
class AlbumWorldTest : public BattlePetWorldTest {
protected:
    // The placeholder has no "id", so the lookup gives it a null that equals no number and the
    // search goes on. An unknown id gives an empty object.
    static Json setRow(int64_t id) {
        for (const Json& row : g_battlePetManager->getAlbumList())
            if (row.value("id", Json()) == id) return row;
        return Json::object();
    }
    static std::string text(const std::shared_ptr<platform::Node>& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : "(none)";
    }
    // A node that is not a Text gives a default colour, so the comparison with green or orange
    // decides.
    static platform::Color4B colour(const std::shared_ptr<platform::Node>& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getTextColor() : platform::Color4B();
    }
    // Greyness is read from the node's drawing program and not from a colour.
    static bool grey(const std::shared_ptr<platform::Node>& node) { return node && node->getProgram() == platform::Program::Grey; }
    // Green is for the effects of a complete set, orange for those of an incomplete one.
    const platform::Color4B green{154, 233, 0, 255}, orange{228, 136, 46, 255};
};

TEST_F(AlbumWorldTest, CardsGreyUncollectedKindsAndColourTheirEffectsByCompleteness) {
    auto two = platform::ui::create<AlbumCell1>();
    two->setData(setRow(2));
    EXPECT_FALSE(grey(two->part("Image_2"))) << "110001 is collected";
    EXPECT_TRUE(grey(two->part("Image_3"))) << "110003 is not";
    // Image_9 is the mark of a complete set; one missing kind is enough to hide it.
    EXPECT_FALSE(two->part("Image_9")->isVisible());
    EXPECT_EQ(text(two->part("Text_Attr_1")), *g_clientDB->getEffectTypeStr(1) + "+120");
    EXPECT_EQ(text(two->part("Text_Attr_2")), *g_clientDB->getEffectTypeStr(52) + "+2%");
    // Set 2 has two effects, so the third line is hidden and not left blank.
    EXPECT_FALSE(two->part("Text_Attr_3")->isVisible());
    EXPECT_EQ(colour(two->part("Text_Attr_1")), orange);

    auto three = platform::ui::create<AlbumCell2>();
    three->setData(setRow(1));
    EXPECT_FALSE(grey(three->part("img1")));
    EXPECT_FALSE(grey(three->part("img2")));
    // 110005 is not collected although 403 in the roster is of that kind: the album keeps its own
    // record of kinds, and the battle pets placed in the sample data did not enter it.
    EXPECT_TRUE(grey(three->part("img3")));
    // Cards write whole per cents, where the bonus panel writes the same effect as 5.0%.
    EXPECT_EQ(text(three->part("lbl6")), *g_clientDB->getEffectTypeStr(51) + "+5%");
    EXPECT_EQ(colour(three->part("lbl6")), orange);
    // The name written downwards: one label per character.
    const std::string name = g_clientDB->getBaseVoById("animal", 110001)->at("name");
    auto names = three->part("lbl1")->getChildByName("names");
    ASSERT_TRUE(names);
    // size() counts bytes, so this equals the number of characters only for a name of single-byte
    // characters, as the sample's must be.
    EXPECT_EQ(names->getChildren().size(), name.size());

    // Owning the last kind completes the set: green effects and the mark.
    g_battlePetManager->addBattlePet(g_battlePetManager->createBattlePet(110005, Json{{"battle_pet_id", 900}, {"base_id", 110005}}));
    // The card is built anew after the change, so the test does not depend on an existing card
    // refreshing itself.
    three = platform::ui::create<AlbumCell2>();
    three->setData(setRow(1));
    EXPECT_FALSE(grey(three->part("img3")));
    EXPECT_TRUE(three->part("Image_9")->isVisible());
    EXPECT_EQ(colour(three->part("lbl6")), green);
    // Taking it away again leaves the kind in the album.
    g_battlePetManager->deleteBattlePet(900);
    three = platform::ui::create<AlbumCell2>();
    three->setData(setRow(1));
    EXPECT_TRUE(three->part("Image_9")->isVisible());

    // The placeholder: the empty pictures, no names, "???".
    auto last = platform::ui::create<AlbumCell1>();
    // The row with "ID" -1 has no name, need or effects, and the card must cope with all of them
    // absent.
    last->setData(Json{{"ID", -1}});
    EXPECT_EQ(text(last->part("Text_3")), "???");
    EXPECT_FALSE(last->part("Image_2")->findByName("Image_4")->isVisible());
    EXPECT_FALSE(last->part("Image_9")->isVisible());
}

// A card given a set of fewer kinds than it has pictures hides the pictures without a kind.
TEST_F(AlbumWorldTest, ACardHidesThePicturesItHasNoKindFor) {
    // The set is made up here and is in no table; the card works from the row it is given alone.
    const Json one = {{"id", 7}, {"name", "x"}, {"need", {110001}}, {"effectType1", 1}, {"effectValue1", 10}};
    auto two = platform::ui::create<AlbumCell1>();
    two->setData(one);
    EXPECT_TRUE(two->part("Image_2")->isVisible());
    EXPECT_FALSE(two->part("Image_3")->isVisible());
    EXPECT_TRUE(two->part("Image_9")->isVisible()) << "its one kind is collected";
    // This row has no effect fields at all, so the card is also filled without them.
    const Json pair = {{"id", 8}, {"name", "y"}, {"need", {110001, 110002}}};
    auto three = platform::ui::create<AlbumCell2>();
    three->setData(pair);
    EXPECT_TRUE(three->part("img2")->isVisible());
    EXPECT_FALSE(three->part("img3")->isVisible());
    // The third name goes together with its picture.
    EXPECT_FALSE(three->part("lbl3")->isVisible());
}

TEST_F(AlbumWorldTest, TheBonusPanelSumsCompleteSetsAndOpensOnlyWithOne) {
    // The album is set before the panel is created, and a second panel is created after the next
    // change, so each one is built from the state it is checked against.
    g_battlePetManager->setBattlePetAlbumDB(Json::array());
    auto none = AlbumNode::create();
    EXPECT_FALSE(none->canOpen());
    EXPECT_TRUE(none->part("Text_2")->isVisible());
    EXPECT_FALSE(none->part("Image_3")->isVisible());
    // Without a complete set the call does nothing, and Text_2 stands where the pictures would.
    none->showMore();
    EXPECT_FALSE(none->isOpen());

    // These four kinds complete both sets, as 110001 counts for each of them.
    g_battlePetManager->setBattlePetAlbumDB(Json{110001, 110002, 110003, 110005});
    auto panel = AlbumNode::create();
    ASSERT_TRUE(panel->canOpen());
    EXPECT_FALSE(panel->part("Text_2")->isVisible());
    // One row per effect type, in the order of the types, summed over the complete sets. Plain
    // numbers have no plus sign and per cents keep one decimal.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {*g_clientDB->getEffectTypeStr(1), "120"},
        {*g_clientDB->getEffectTypeStr(51), "5.0%"},
        {*g_clientDB->getEffectTypeStr(52), "2.5%"},
    };
    EXPECT_EQ(panel->rows(), rows);
    // The panel joins the running scene so that its opening moves with the harness's time.
    platform::Director::getInstance().getRunningScene()->addChild(panel);
    panel->showMore();
    EXPECT_TRUE(panel->isOpen());
    panel->showMore();  // still opening: ignored
    EXPECT_TRUE(panel->isOpen());
    // Time for the opening to end; only then is the full height reached.
    harness().advance(0.2);
    EXPECT_FLOAT_EQ(panel->part("Image_1")->getParent()->getContentSize().height,
                    AlbumNode::kOpenHeight + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT));
    panel->showMore();
    EXPECT_FALSE(panel->isOpen());
    // Closing sets the height at once, without time passing, and the closed height has no part for
    // taller screens.
    EXPECT_FLOAT_EQ(panel->part("Image_1")->getParent()->getContentSize().height, AlbumNode::kClosedHeight);
    // The panel is not held in _view, so the test takes it off the scene itself.
    panel->removeFromParent();
}

TEST_F(AlbumWorldTest, ACardWithOneUncollectedKindShowsThatKindInGrey) {
    platform::test::ScreenshotCheck shots;
    auto card = platform::ui::create<AlbumCell1>();
    // Set 2 shows both looks on one card: 110001 in colour and 110003 in grey.
    card->setData(setRow(2));
    card->setPosition(130, 240);
    platform::Director::getInstance().getRunningScene()->addChild(card);
    _view = card;
    // The card is given time in the scene before the screen is compared with the stored picture.
    harness().advance(0.1);
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/battle_pet_album_card.png"));
}

}  // namespace
