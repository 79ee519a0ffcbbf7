// The formation dialog against the local world: a tap opens the picker and the choice
// joins the lowest free slot on the first free cell of the default order; the change
// feedback on the virtual clock; the tap rule and the swap by dragging, which every kind
// of failure of its own request rolls back while another request's refusal moves
// nothing; the battle-pet panel; the fate panel; closing and the return tips.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/network/ServerLinkFixture.h"
#include "app/views/team/ArrangeTeam.h"
#include "app/views/team/SelectBattlePetView.h"
#include "app/views/team/SelectPetView.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "managers/BattlePetManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/LevelManager.h"
#include "managers/MiJingManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

#include <mutex>

namespace {

using platform::Vec2;
using platform::test::Harness;

// Shared ground of the tests below. The roster starts with pets 1 to 3 in slots 1 to 3 on cells 3,
// 7 and 9, while pets 4 and 5 are free. The local server records the joins and swaps it receives,
// so a test can compare both what was asked and what the local model became after the reply.
class ArrangeTeamTest : public ServerLinkFixture {
protected:
    ArrangeTeamTest() {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_viewInfo, &g_uiHelper, &g_petManager, &g_equipManager, &g_holyManager,
                           &g_battlePetManager, &g_systemModelManager, &g_petCalculateManager, &g_guideManager,
                           &g_battleManager, &g_levelManager, &g_dungeonManager, &g_guildManager, &g_eliteManager,
                           &g_miJingManager});
        c_Base::install();
        // The toolkit brings its own network-error dialog; the fixture's records the buttons.
        TipManager::setOpener(TipManager::NETWORK_ERROR_TIPS, [this](const TipManager::TipArgs& args) {
            auto node = platform::Node::create();
            node->setName(TipManager::NETWORK_ERROR_TIPS);
            // The arguments are stored with the node because a test presses a button of the
            // network-error dialog by calling args.callback itself.
            dialogs.push_back({args, node});
            return node;
        });
        g_selfModel->setLevel(5);  // five team places open
        // The first element fixes the tuple type, so the others can be plain braces. The fields
        // are id, type, slot and cell; 0 for slot and cell marks a pet outside the team.
        for (auto [id, type, slot, cell] :
             {std::tuple{1, 10001, 1, 3}, {2, 10002, 2, 7}, {3, 10003, 3, 9}, {4, 10004, 0, 0}, {5, 10005, 0, 0}})
            addPet(id, type, slot, cell);
        g_petManager->updateInfo();

        // The reply echoes the slot and cell of the request, so the pet ends up exactly where the
        // client chose to put it. With replacing at 0 the reply has origID 0 and an empty
        // origData; with replacing at 2 it also sends pet 2 back with slot and cell 0.
        world.server().onAct("PetManager.joinFormation", [this](const Json& params, const devserver::Request&) {
            std::lock_guard<std::mutex> lock(_mutex);
            joins.push_back(fields(params));
            Json reply = {{"petID", params.value("petID", Json())},
                          {"petData", {{"level", 10}, {"formation", params.value("slot", Json())},
                                       {"formation_p", params.value("formation_p", Json())}}},
                          {"origID", replacing},
                          {"origData", replacing > 0 ? Json{{"level", 10}, {"formation", 0}, {"formation_p", 0}}
                                                     : Json::object()}};
            return Reply::success(reply);
        });
        world.server().onAct("PetManager.adjustFormation", [this](const Json& params, const devserver::Request&) {
            std::lock_guard<std::mutex> lock(_mutex);
            // The request is recorded before swapAnswer is looked at, so a swap that is refused,
            // dropped or never answered still counts in swapCount.
            swaps.push_back(fields(params));
            if (swapAnswer) return *swapAnswer;
            return Reply::success({{"formation_p", params.value("formation_p", Json::object())}});
        });
    }
    ~ArrangeTeamTest() override {
        // Replies held back by neverAnswer are let go here, since a test may end while its swap is
        // still waiting.
        world.server().releaseHeld();
        TipManager::setOpener("LevelTip", nullptr);
        // The closing test installs openers that capture its local vectors by reference. They have
        // to be taken out before a later test can open one of these tips.
        for (const char* name : {"LevelTip", "DungeonOverViewTip", "GuildTip", "EliteTip", "MiJingTip"})
            TipManager::setOpener(name, nullptr);
        ModelBinding::uninstall();
    }

    // The request's own fields, without the route.
    static Json fields(Json params) {
        // With the route gone a test can compare the whole object, so an unexpected extra field
        // fails the comparison as well as a wrong value.
        params.erase("act");
        params.erase("mod");
        return params;
    }
    // Builds a level 10 pet and puts it in the roster, but leaves updateInfo to the caller, which
    // can then add several pets and refresh once.
    std::shared_ptr<Pet> addPet(int64_t id, int64_t type, int64_t slot, int64_t cell) {
        auto pet = g_petManager->createPetByTypeID(type);
        pet->setID(id);
        pet->setData({{"level", 10}, {"formation", slot}, {"formation_p", cell}});
        g_petManager->addPet(pet);
        return pet;
    }
    // Opens the dialog through the tip manager, as the game does, and returns null if what came
    // back is not an ArrangeTeam. A true notForm selects the mode in which closing leads to a
    // return tip instead of a team change event.
    std::shared_ptr<ArrangeTeam> open(bool notForm = false) {
        world.pumpFor(0.25);  // past the tip manager's guard against a double tap
        auto dialog = std::dynamic_pointer_cast<ArrangeTeam>(g_tipManager->showArrangeTeamTip(Json::array(), notForm));
        world.pump();
        return dialog;
    }
    // Sends the event of a choice without touching a picker row. It names no cell and no slot, so
    // these must come from the dialog: from oldPet when one is given, otherwise from what is free.
    void pick(int64_t petID, Json oldPet = nullptr) {
        g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::PETADDTOTEAM},
                                        {"param", {{"data", petID}, {"posType", Arrange_PetToType::Formation},
                                                   {"posIndex", nullptr}, {"oldPet", oldPet}}}});
    }
    // Takes the same lock as the server's handlers, because a test polls the count while a request
    // may be arriving.
    size_t joinCount() {
        std::lock_guard<std::mutex> lock(_mutex);
        return joins.size();
    }
    size_t swapCount() {
        std::lock_guard<std::mutex> lock(_mutex);
        return swaps.size();
    }
    Harness& harness() { return world.harness(); }
    static Vec2 centre(const platform::Node& node) { return Harness::worldCentre(node); }
    // Reads the cell from the local model, not from the recorded requests. Tests wait on it to
    // know that the reply was applied, which is later than the moment the server received the
    // request. The pet must exist.
    int64_t cellOf(int64_t petID) const { return g_petManager->getPetByID(Json(petID))->getBattlePos(); }
    // The texts of the feedback's attribute lines now on the grid.
    static std::vector<std::string> attributeLines(const ArrangeTeam& dialog) {
        std::vector<std::string> lines;
        auto grid = dialog.getCell(1) ? dialog.getCell(1)->getParent() : nullptr;
        if (!grid) return lines;
        for (const auto& child : grid->getChildren())
            if (auto label = std::dynamic_pointer_cast<platform::Label>(child); label && label->getName() == "attrLine")
                lines.push_back(label->getString());
        return lines;
    }

    std::mutex _mutex;
    std::vector<Json> joins, swaps;
    // Id of the pet that the next join pushes out; 0 means the slot was empty. It must be set
    // before the choice is sent.
    int64_t replacing = 0;
    // When set, this replaces the normal echo for the swaps that follow, until a test resets it.
    std::optional<Reply> swapAnswer;
};

TEST_F(ArrangeTeamTest, TheCardsStandOnTheirCellsAndTheDialogHoldsTheIdleBattle) {
    // Another owner's listener of the picks is not the dialog's to remove.
    const std::string other = g_gameContext->addEvtWithHandle(TEAM_MSG::PETADDTOTEAM, [](Json&) {});
    auto dialog = open();
    ASSERT_TRUE(dialog);
    for (auto [cell, pet] : {std::pair{3, 1}, {7, 2}, {9, 3}}) {
        auto card = dialog->getCard(cell);
        ASSERT_TRUE(card) << cell;
        EXPECT_FLOAT_EQ(card->getScale(), ArrangeTeam::kCardScale);
        // A card is a child of its cell, so its position is in the cell's own coordinates and half
        // the cell's size is the middle.
        EXPECT_EQ(card->getPosition(), Vec2(dialog->getCell(cell)->getContentSize().width / 2,
                                            dialog->getCell(cell)->getContentSize().height / 2));
    }
    EXPECT_FALSE(dialog->getCard(1));
    EXPECT_EQ(g_gameContext->listenerCount(TEAM_MSG::PETADDTOTEAM), 2u) << "the dialog's own and the other's";
    // The flag reads false while the dialog is up and true again once it has closed, so both sides
    // of the change are checked.
    EXPECT_FALSE(g_battleManager->getPaseFight());
    dialog->onClickClose();
    world.pump();
    EXPECT_FALSE(dialog->getParent());
    EXPECT_TRUE(g_battleManager->getPaseFight());
    EXPECT_EQ(g_gameContext->listenerCount(TEAM_MSG::PETADDTOTEAM), 1u) << "only the dialog's own went";
    // The handle is a plain string and removes nothing when it goes out of scope. The listener has
    // to be taken out by hand or it could disturb tests that count the listeners of this event.
    g_gameContext->removeEvt(other);
}

// Slots 1 to 3 are taken, so the new pet gets slot 4. Cells 3, 7 and 9 are taken too, and the next
// cell of the default order is 11. The tap on cell 20 serves to open the picker and has no say in
// where the pet lands.
TEST_F(ArrangeTeamTest, AnEmptyCellOpensThePickerAndThePetJoinsTheFirstFreeDefaultCell) {
    auto dialog = open();
    ASSERT_TRUE(harness().tap(*dialog->getCell(20)));
    auto picker = std::dynamic_pointer_cast<SelectPetView>(dialog->getChildByTag(ArrangeTeam::kPickerTag));
    ASSERT_TRUE(picker) << "a slot is free: the picker opens";
    EXPECT_TRUE(picker->isFillView());
    // The two entries are pets 4 and 5, the ones outside the team.
    ASSERT_EQ(picker->list().size(), 2u);
    EXPECT_FALSE(dialog->isTouchLocked());

    pick(4);
    ASSERT_TRUE(world.pumpUntil([&] { return cellOf(4) == 11; }));
    ASSERT_EQ(joinCount(), 1u);
    EXPECT_EQ(joins[0], (Json{{"petID", 4}, {"slot", 4}, {"formation_p", 11}})) << "not the tapped cell 20";
    world.pump();
    EXPECT_FALSE(dialog->getChildByTag(ArrangeTeam::kPickerTag)) << "the rebuild closes the picker";
    EXPECT_TRUE(dialog->getCard(11));
    EXPECT_FALSE(dialog->getCard(20));
    EXPECT_EQ(dialog->selBattlePos(), 11);
    ASSERT_TRUE(dialog->selPetData());
    EXPECT_EQ(dialog->selPetData()->getID(), 4);

    // An empty slot filled: every value the pet brings is a gain.
    harness().advance(0.3);
    const PetAttr& sum = dialog->selPetData()->getSumAttr();
    // The values are cut to whole numbers, not rounded: 12.9 would read as 12. The order of the
    // four entries is the order in which the lines must stand on the grid.
    const std::vector<std::string> gains = {
        text(104016) + " + " + std::to_string(static_cast<int64_t>(sum._atk)),
        text(101074) + " + " + std::to_string(static_cast<int64_t>(sum._def1)),
        text(104017) + " + " + std::to_string(static_cast<int64_t>(sum._hp)),
        text(101075) + " + " + std::to_string(static_cast<int64_t>(sum._def2))};
    EXPECT_EQ(attributeLines(*dialog), gains);
    harness().advance(2.5);
    EXPECT_TRUE(attributeLines(*dialog).empty()) << "the lines fly into the cell and go";
}

TEST_F(ArrangeTeamTest, AnOccupiedCellKeepsSlotAndCellAndTheFeedbackShowsTheDifferences) {
    auto dialog = open();
    auto old = g_petManager->getPetByID(Json(2));
    // This has to be a copy made before the choice. The reply writes new data into the old pet,
    // and the differences are measured against what it had while in the team.
    const PetAttr before = old->getSumAttr();
    ASSERT_TRUE(harness().tap(*dialog->getCell(7)));
    ASSERT_TRUE(dialog->getChildByTag(ArrangeTeam::kPickerTag));
    // Makes the server's reply hand pet 2 back with slot and cell 0, as a real replacement does.
    replacing = 2;
    pick(5, 2);
    ASSERT_TRUE(world.pumpUntil([&] { return cellOf(5) == 7; }));
    // Slot 2 and cell 7 both come from the pet that leaves. Treating this like an empty slot would
    // have given slot 4 and cell 11.
    EXPECT_EQ(joins[0], (Json{{"petID", 5}, {"slot", 2}, {"formation_p", 7}}));
    world.pump();
    harness().advance(0.3);
    const PetAttr& after = g_petManager->getPetByID(Json(5))->getSumAttr();
    std::vector<std::string> expected;
    const std::pair<int, double> changes[] = {{104016, after._atk - before._atk},
                                              {101074, after._def1 - before._def1},
                                              {104017, after._hp - before._hp},
                                              {101075, after._def2 - before._def2}};
    for (auto [id, change] : changes) {
        // The difference is taken first and cut afterwards: 12.1 against 10.9 gives 1.2 and shows
        // as 1, where cutting both values first would give 2. A change below one point becomes 0
        // and gets no line. The sign goes into the text, so the number itself is printed positive.
        const auto n = static_cast<int64_t>(change);
        if (n != 0) expected.push_back(text(id) + (n > 0 ? " + " : " - ") + std::to_string(n > 0 ? n : -n));
    }
    ASSERT_FALSE(expected.empty()) << "the sample pets differ";
    EXPECT_EQ(attributeLines(*dialog), expected);
}

// Each case prepares a roster and a level, opens the dialog, acts once and looks for its message.
// In none of them may a picker open or a join be sent.
TEST_F(ArrangeTeamTest, TheFeedbackTextsOfTheCellsThatCannotAct) {
    struct Case {
        const char* what;
        int level;
        std::function<void()> setUp;
        std::function<void(ArrangeTeam&)> act;
        std::string shown;
    };
    auto tapEmpty = [this](ArrangeTeam& dialog) { harness().tap(*dialog.getCell(20)); };
    // Adds one pet per slot from 4 up to upTo, with ids starting at 14. The array lists the cell
    // for each slot: slot 4 takes cells[3], which is 11, and slot 5 takes 15. Slots 1 to 3 already
    // hold the roster's own pets.
    auto fillSlots = [this](int upTo) {
        const int cells[] = {3, 7, 9, 11, 15, 17, 19, 1, 5, 13};
        for (int slot = 4; slot <= upTo; ++slot) addPet(10 + slot, 10005 + slot, slot, cells[slot - 1]);
        g_petManager->updateInfo();
    };
    const std::vector<Case> cases = {
        {"no pet to offer", 5,
         [] {
             for (int64_t id : {4, 5}) g_petManager->deletePet(id);
             g_petManager->updateInfo();
         },
         tapEmpty, text(104004)},
        {"every place open and filled", 60, [&] { fillSlots(10); }, tapEmpty, g_clientDB->getTextByID(104005, 10)},
        {"the next place still locked", 5, [&] { fillSlots(5); }, tapEmpty,
         g_clientDB->getTextByID(104006, 5, 10, 6)},
        {"no free cell of the default order", 60,
         [&] {
             fillSlots(9);
             // A pet of a slot past the tenth stands on the last default cell.
             g_petManager->getPetByID(Json(19))->setTeamPos(11);
             addPet(30, 10006, 9, 13);
             g_petManager->updateInfo();
         },
         [](ArrangeTeam&) {
             // The choice is sent directly, without a tap first. A tap would find slot 10 free and
             // could open the picker, which the shared check at the end of the loop rules out.
             g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::PETADDTOTEAM},
                                             {"param", {{"data", 5}, {"posType", 1}, {"posIndex", nullptr}, {"oldPet", nullptr}}}});
         },
         text(104008)},
    };
    // The old roster is walked through a copy, because deletePet may change the list during the
    // loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh roster of the three team pets and two free ones.
        for (const auto& pet : std::vector<std::shared_ptr<Pet>>(g_petManager->getPetList())) g_petManager->deletePet(pet->getID());
        for (auto [id, type, slot, cell] :
             {std::tuple{1, 10001, 1, 3}, {2, 10002, 2, 7}, {3, 10003, 3, 9}, {4, 10004, 0, 0}, {5, 10005, 0, 0}})
            addPet(id, type, slot, cell);
        g_selfModel->setLevel(c.level);
        c.setUp();
        // Clears messages left from the round before, which could otherwise satisfy the search for
        // this round's text.
        g_sceneManager->getTipsLayer()->removeAllChildren();
        auto dialog = open();
        ASSERT_TRUE(dialog);
        c.act(*dialog);
        world.pump();
        // A message with dimensions is a rich label: one label per character.
        std::string shown;
        for (const auto& piece : floatingTexts()) shown += piece;
        // A search instead of an equality, since the pieces of all floating messages are joined
        // into one string.
        EXPECT_NE(shown.find(c.shown), std::string::npos) << c.shown;
        EXPECT_FALSE(dialog->getChildByTag(ArrangeTeam::kPickerTag));
        EXPECT_EQ(joinCount(), 0u);
        dialog->removeFromParent();
    }
}

// The tap rule has no tolerance: a release a single point from the press already counts as a drag.
// The cell then opens no picker, and the card travels back under the touch lock.
TEST_F(ArrangeTeamTest, AReleaseOnePointAwayIsADragThatBringsTheCardBack) {
    auto dialog = open();
    auto cell = dialog->getCell(3);
    auto card = dialog->getCard(3);
    const Vec2 home = card->getPosition();
    harness().drag(centre(*cell), centre(*cell) + Vec2(1, 0), 1);
    EXPECT_FALSE(dialog->getChildByTag(ArrangeTeam::kPickerTag)) << "no tap";
    EXPECT_TRUE(dialog->isTouchLocked()) << "the card is on its way back";
    // Long enough for the return move to finish, after which the position, the lock and the
    // drawing order must all be back at rest.
    harness().advance(0.32);
    EXPECT_EQ(card->getPosition(), home);
    EXPECT_FALSE(dialog->isTouchLocked());
    EXPECT_EQ(cell->getLocalZOrder(), ArrangeTeam::kRestZ);
    EXPECT_EQ(swapCount(), 0u);

    // Outside every cell the card comes back as well.
    harness().drag(centre(*cell), Vec2(5, 5), 4);
    harness().advance(0.32);
    EXPECT_EQ(card->getPosition(), home);
    EXPECT_EQ(card->getParent(), cell.get());
    EXPECT_EQ(swapCount(), 0u);
}

TEST_F(ArrangeTeamTest, ACardDroppedOnAnEmptyCellMovesOnlyItsCellAndPressesWaitMeanwhile) {
    // An answer that never comes holds the dialog in the state between request and reply, so that
    // state can be checked at leisure.
    Reply slow = Reply::success();
    slow.neverAnswer = true;
    swapAnswer = slow;
    auto dialog = open();
    auto from = dialog->getCell(3);
    auto to = dialog->getCell(1);
    auto card = dialog->getCard(3);
    harness().drag(centre(*from), centre(*to), 5);
    ASSERT_TRUE(world.pumpUntil([&] { return swapCount() == 1; }));
    // A swap sends the cells of the whole team, keyed by slot. Slot 1 goes from cell 3 to cell 1,
    // while slots 2 and 3 are sent with the cells they already had.
    EXPECT_EQ(swaps[0]["formation_p"], (Json{{"1", 1}, {"2", 7}, {"3", 9}}));
    EXPECT_TRUE(dialog->isTouchLocked());
    harness().tap(*dialog->getCell(20));
    EXPECT_FALSE(dialog->getChildByTag(ArrangeTeam::kPickerTag)) << "a press waits while the swap is out";
    EXPECT_EQ(card->getParent(), from.get()) << "the card stays its cell's until the answer";

    // The same swap answered.
    world.server().releaseHeld();
    // With the override gone the server echoes the cells again. The unanswered swap left the local
    // model alone, so the new dialog finds pet 1 on cell 3 and the same drag can be repeated.
    swapAnswer.reset();
    dialog->removeFromParent();
    auto again = open();
    card = again->getCard(3);
    harness().drag(centre(*again->getCell(3)), centre(*again->getCell(1)), 5);
    ASSERT_TRUE(world.pumpUntil([&] { return cellOf(1) == 1; }));
    world.pump();
    EXPECT_EQ(card->getParent(), again->getCell(1).get()) << "the answer re-parents the card";
    EXPECT_EQ(card->getPosition(), Vec2(again->getCell(1)->getContentSize().width / 2,
                                        again->getCell(1)->getContentSize().height / 2));
    EXPECT_FALSE(again->isTouchLocked());
    EXPECT_EQ(again->getCell(1)->getLocalZOrder(), ArrangeTeam::kRestZ);
    EXPECT_EQ(again->getCell(3)->getLocalZOrder(), ArrangeTeam::kRestZ);
}

// Pet 1 is dropped on pet 2, so slot 1 gets cell 7 and slot 2 gets cell 3 within a single request.
// The two card objects change parents; comparing pointers at the end shows that the grid was not
// rebuilt.
TEST_F(ArrangeTeamTest, TwoCardsTradeCellsAndTheGridStaysAsItIs) {
    auto dialog = open();
    auto first = dialog->getCard(3);
    auto second = dialog->getCard(7);
    harness().drag(centre(*dialog->getCell(3)), centre(*dialog->getCell(7)), 5);
    ASSERT_TRUE(world.pumpUntil([&] { return cellOf(1) == 7; }));
    world.pump();
    EXPECT_EQ(swaps[0]["formation_p"], (Json{{"1", 7}, {"2", 3}, {"3", 9}}));
    EXPECT_EQ(cellOf(2), 3);
    EXPECT_EQ(first->getParent(), dialog->getCell(7).get());
    EXPECT_EQ(second->getParent(), dialog->getCell(3).get());
    EXPECT_EQ(dialog->getCard(3), second) << "not rebuilt: the same cards";
}

TEST_F(ArrangeTeamTest, EveryFailureOfTheSwapRollsTheCardsBackAndUnlocks) {
    // The content would move pet 1 to cell 1 if it were accepted. That makes the later check for
    // cell 3 a proof that a reply with a bad signature was not applied.
    Reply tampered = Reply::success({{"formation_p", {{"1", 1}}}});
    tampered.tamperSignature = true;
    Reply held = Reply::success();
    held.neverAnswer = true;
    Reply dropped = Reply::success();
    dropped.dropConnection = true;
    struct Case {
        const char* what;
        Reply reply;
        bool throughTheDialog;  // a network error the player gives up on
    };
    const Case cases[] = {
        {"a time-out", held, true},
        {"the code with its own event", Reply::error("common_game_praram"), false},
        {"another code", Reply::error("Mine_not"), false},
        {"a tampered reply", tampered, false},
        {"a transport failure", dropped, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A round that goes through the network-error dialog ends on the way to the login, so each
        // round starts by entering the city scene again.
        g_sceneManager->changeScene("CityScene");
        world.pump();
        swapAnswer = c.reply;
        auto dialog = open();
        ASSERT_TRUE(dialog);
        auto source = dialog->getCell(3);
        auto card = dialog->getCard(3);
        // The recorded swaps add up over the rounds, so the wait below is relative to the count at
        // this point.
        const size_t sent = swapCount();
        harness().drag(centre(*source), centre(*dialog->getCell(1)), 5);
        // Sent (a connection the world drops may be tried again by the transport at once).
        ASSERT_TRUE(world.pumpUntil([&] { return swapCount() >= sent + 1; }));
        if (c.throughTheDialog) {
            ASSERT_TRUE(world.pumpUntil([&] { return openDialog() != nullptr; }));
            EXPECT_TRUE(dialog->isTouchLocked()) << "a retry could still save it";
            // Button 2 is the one that gives up. Until it is pressed the request may still
            // succeed, so the cards and the lock must stay as they are.
            openDialog()->args.callback(2);
            // The way back to the login takes the dialog away; the cells were freed first.
            EXPECT_FALSE(dialog->isTouchLocked());
            EXPECT_EQ(card->getNumberOfRunningActions(), 1u) << "the card heads home";
            world.server().releaseHeld();
            // The remaining checks need a dialog that is still on screen for the whole return
            // move, which is not so after giving up.
            continue;
        }
        ASSERT_TRUE(world.pumpUntil([&] { return !dialog->isTouchLocked(); }));
        harness().advance(0.32);
        EXPECT_EQ(card->getParent(), source.get());
        EXPECT_EQ(card->getPosition(), Vec2(source->getContentSize().width / 2, source->getContentSize().height / 2));
        EXPECT_EQ(source->getLocalZOrder(), ArrangeTeam::kRestZ);
        EXPECT_EQ(cellOf(1), 3);
        dialog->removeFromParent();
    }
}

// Both requests can fail with the same code, and that code has an event of its own. The dialog
// must therefore tell whose failure it hears, or a stranger's refusal would roll back a swap that
// may yet succeed.
TEST_F(ArrangeTeamTest, AnotherRequestRefusedWithTheSameCodeMovesNoCard) {
    Reply held = Reply::success();
    held.neverAnswer = true;
    swapAnswer = held;
    auto dialog = open();
    auto card = dialog->getCard(3);
    harness().drag(centre(*dialog->getCell(3)), centre(*dialog->getCell(1)), 5);
    ASSERT_TRUE(world.pumpUntil([&] { return swapCount() == 1; }));
    // Noted after the request is out, when the card rests where it was dropped and waits for the
    // answer.
    const Vec2 away = card->getPosition();

    world.server().setCannedReply("Player.roleInfoEx", Reply::error("common_game_praram"));
    Heard other;
    send("RoleInfoEx", other);
    ASSERT_TRUE(world.pumpUntil([&] { return other.failures == 1; }));
    // Longer than the 0.32 s that other tests allow for the way home, so a wrong rollback would
    // have moved the card by now.
    harness().advance(0.5);
    EXPECT_EQ(card->getPosition(), away) << "the card waits for its own answer";
    EXPECT_TRUE(dialog->isTouchLocked());
}

TEST_F(ArrangeTeamTest, TheBattlePetPanelShowsTheTeamEffectsAndSeatsAnother) {
    // Battle pet 401 holds formation 100, the place of the one that fights, and 402 is free. They
    // differ in level, star and refinement, so the panel must show different effects after the
    // change.
    g_battlePetManager->setBattlePetDB(Json::parse(R"({
        "401": {"animalID": 110001, "level": 10, "star": 1, "formation": 100, "ally": 0, "refine": {"level": 1, "exp": 0}},
        "402": {"animalID": 110002, "level": 5, "star": 0, "formation": 0, "ally": 0, "refine": {"level": 0, "exp": 0}}})"));
    auto label = [](const ArrangeTeam& dialog, const char* name) {
        return std::dynamic_pointer_cast<platform::ui::Text>(dialog.contentNode()->findByName(name));
    };

    // Closed below the battle pets' level: the level and the lock.
    auto closed = open();
    EXPECT_FALSE(closed->contentNode()->findByName("Panel_AttrAdd")->isVisible());
    EXPECT_TRUE(closed->contentNode()->findByName("Panel_BattlePetTip")->isVisible());
    EXPECT_EQ(label(*closed, "Text_Tip")->getString(), std::to_string(g_battlePetManager->animal_level) + text(104007));
    EXPECT_TRUE(closed->contentNode()->findByName("Img_Lock")->isVisible());
    EXPECT_FALSE(closed->contentNode()->findByName("Bt_SelBattlePet")->isVisible());
    closed->removeFromParent();

    g_selfModel->setLevel(60);
    auto dialog = open();
    ASSERT_TRUE(dialog->contentNode()->findByName("Panel_AttrAdd")->isVisible());
    EXPECT_FALSE(dialog->contentNode()->findByName("Panel_BattlePetTip")->isVisible());
    const std::string attack = *g_clientDB->getEffectTypeStr(1);
    // Covers a flat bonus, a percentage and a row without an effect. Row 6 is empty for battle pet
    // 401 and gets a text once 402 is seated, so the last check also catches a row that is not
    // refreshed.
    const std::pair<const char*, std::string> lines[] = {
        {"Text_Add_1", attack + " +20"},
        {"Text_Add_2", *g_clientDB->getEffectTypeStr(51) + " +15%"},
        {"Text_Add_6", ArrangeTeam::kNoEffect},
    };
    for (const auto& [name, shown] : lines) EXPECT_EQ(label(*dialog, name)->getString(), shown) << name;

    std::vector<Json> updates;
    auto listening = g_gameContext->addEvt("l_TeamLayer_update", [&](Json& event) { updates.push_back(event); });
    int seated = 0;
    // The battle-pet screens' handler, as the server link's table describes it.
    g_svrManager->setHandler("s_BattlePetjoinFormationCbk", [&](const std::string& code, const Json& data,
                                                                const SvrManager::Callback& callback, const Json&,
                                                                const Json&) {
        ++seated;
        // A record from the server has no id: the battle pet keeps its own.
        auto seat = [](int64_t id, const Json& record) {
            if (auto battlePet = g_battlePetManager->getPet(id)) {
                battlePet->setData(record);
                battlePet->setID(id);
            }
        };
        seat(data.value("battlePetID", Json(0)).get<int64_t>(), data.value("battlePetData", Json::object()));
        // An origID of 0 means that nobody was pushed out, and then there is no second record to
        // store.
        if (data.value("origID", Json(0)).get<int64_t>() > 0)
            seat(data["origID"].get<int64_t>(), data.value("origData", Json::object()));
        if (callback) callback(data, code);
        g_gameContext->dispatchEvt(Json{{"name", "l_TeamLayer_update"}, {"index", 7}, {"petType", 4}});
    });
    // The request spells its key battlepetID and the reply battlePetID, so the two must not be
    // made alike here. The reply seats 402 on 100 and sends 401 back with formation 0.
    world.server().onAct("BattlePet.battlePetjoinFormation", [](const Json& params, const devserver::Request&) {
        return Reply::success({{"battlePetID", params.value("battlepetID", Json())},
                               {"battlePetData", {{"animalID", 110002}, {"level", 5}, {"formation", 100},
                                                  {"refine", {{"level", 0}, {"exp", 0}}}}},
                               {"origID", 401},
                               {"origData", {{"animalID", 110001}, {"level", 10}, {"star", 1}, {"formation", 0},
                                             {"refine", {{"level", 1}, {"exp", 0}}}}}});
    });
    dialog->onPetSelectedCallback(g_battlePetManager->getPet(401));
    // Time for a request to show up if one were sent, since its absence cannot be waited for.
    world.pumpFor(0.5);
    EXPECT_EQ(received("battlePetjoinFormation"), 0u) << "the battle pet that fights already";

    dialog->onPetSelectedCallback(g_battlePetManager->getPet(402));
    ASSERT_TRUE(world.pumpUntil([&] { return seated == 1; }));
    world.pump();
    auto sent = world.server().lastRequest("battlePetjoinFormation");
    ASSERT_TRUE(sent);
    EXPECT_EQ(fields(Json::parse(sent->paramsText)), (Json{{"slot", 100}, {"battlepetID", 402}}));
    std::vector<Json> indexes;
    for (const auto& update : updates) indexes.push_back(update["index"]);
    EXPECT_EQ(indexes, (std::vector<Json>{11, 7})) << "the dialog in the reply's callback, then the handler";
    EXPECT_EQ(g_battlePetManager->getPetByTeamPos(100)->getID(), 402);
    // The panel is built again for the new battle pet's team row.
    EXPECT_EQ(label(*dialog, "Text_Add_1")->getString(), attack + " +10");
    EXPECT_EQ(label(*dialog, "Text_Add_6")->getString(), *g_clientDB->getEffectTypeStr(2) + " +100");
}

TEST_F(ArrangeTeamTest, ClosingTellsTheTeamScreenAndReopensTheReturnTip) {
    std::vector<std::string> opened;
    std::vector<Json> arguments;
    for (const char* name : {"LevelTip", "DungeonOverViewTip", "GuildTip", "EliteTip", "MiJingTip"}) {
        // The name is captured by value because the loop variable is gone by the time the opener
        // runs. An argument that a tip does not receive is recorded as null, which the table below
        // relies on.
        TipManager::setOpener(name, [&, name](const TipManager::TipArgs& args) {
            opened.push_back(name);
            arguments.push_back(Json::array({args.arg("a"), args.arg("b"), args.arg("c")}));
            return platform::Node::create();
        });
    }
    // Each manager is given different data, so the recorded arguments show which manager the
    // return tip was filled from.
    g_eliteManager->setDataBeforeArrange(Json{{"barrier", 12}}, 2);
    g_guildManager->setDataBeforeArrange(Json{{"copy", 3}}, 1);
    g_dungeonManager->setDataBeforeArrange(Json{{"dungeon", 4}});
    g_levelManager->setDataBeforeArrange(Json{{"barrier", 7}}, 3);
    g_miJingManager->setFightMapIndexAndInfo(5, Json{{"floor", 2}});
    struct Case {
        bool notForm;
        std::optional<std::string> source;
        int changes;
        std::vector<std::string> tips;
        Json args;
    };
    // With notForm false, closing sends one change event and opens no tip. With notForm true there
    // is no change event, and the clock source decides which tip returns, with none set meaning no
    // tip.
    const Case cases[] = {
        {false, std::nullopt, 1, {}, Json()},
        {true, std::nullopt, 0, {}, Json()},
        {true, "elite", 0, {"EliteTip"}, Json::array({{{"barrier", 12}}, 2, true})},
        {true, "guild", 0, {"GuildTip"}, Json::array({{{"copy", 3}}, 1, nullptr})},
        {true, "dungeon", 0, {"DungeonOverViewTip"}, Json::array({{{"dungeon", 4}}, nullptr, nullptr})},
        {true, "level", 0, {"LevelTip"}, Json::array({{{"barrier", 7}}, 3, nullptr})},
        {true, "mijing", 0, {"MiJingTip"}, Json::array({5, {{"floor", 2}}, nullptr})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.value_or("none"));
        opened.clear();
        arguments.clear();
        int changes = 0;
        auto listening = g_gameContext->addEvt(TEAM_MSG::PETCHANGE, [&](Json&) { ++changes; });
        auto dialog = open(c.notForm);
        dialog->setClockSource(c.source);
        world.pumpFor(0.25);
        auto close = std::dynamic_pointer_cast<platform::ui::Widget>(dialog->contentNode()->findByName("btnClose"));
        ASSERT_TRUE(harness().tap(*close));
        world.pump();
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(opened, c.tips);
        if (!c.tips.empty()) {
            EXPECT_EQ(arguments[0], c.args);
        }
        EXPECT_FALSE(dialog->getParent());
    }
}

TEST_F(ArrangeTeamTest, TheDialogsDelaysGoWithIt) {
    auto dialog = open();
    harness().tap(*dialog->getCell(20));
    pick(4);
    ASSERT_TRUE(world.pumpUntil([&] { return cellOf(4) == 11; }));
    world.pump();
    // The snapshot would be taken again 1.8 s after the feedback began.
    g_petCalculateManager->saveChangeSnapshot(
        std::map<std::string, PetCalculateManager::ActiveFate>{{"marker", PetCalculateManager::ActiveFate{}}});
    // Removes the dialog while its feedback is still running, before the 1.8 s are over.
    dialog->removeFromParent();
    // Runs well past the 1.8 s. A delay that outlived the dialog would have replaced the marker
    // with a snapshot of the real team, so finding the single entry shows that it did not fire.
    harness().advance(2.5);
    EXPECT_EQ(g_petCalculateManager->getChangeSnapshot().allFriends->size(), 1u);
    EXPECT_EQ(g_gameContext->listenerCount(TEAM_MSG::PETADDTOTEAM), 0u);
}

TEST_F(ArrangeTeamTest, TheFatePanelListsTheTeamsFatesAndGoesBack) {
    auto dialog = open();
    auto panel = dialog->contentNode()->findByName("infoPanel");
    auto close = dialog->contentNode()->findByName("btnClose");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());
    auto showAlly = std::dynamic_pointer_cast<platform::ui::Widget>(dialog->contentNode()->findByName("Bt_ShowAlly"));
    ASSERT_TRUE(harness().tap(*showAlly));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(close->isVisible());

    auto list = std::dynamic_pointer_cast<platform::ui::ListView>(panel->findByName("lView"));
    ASSERT_TRUE(list);
    // Pets 1 to 3 all have fate groups in the sample rows.
    ASSERT_EQ(list->getItems().size(), 3u);
    // The total in the heading is the sum over the team's pets, so it is built here from the same
    // list that the dialog uses.
    int64_t active = 0;
    for (const auto& pet : dialog->teamPetList()) active += pet->getYfActiveCount();
    std::string shown;  // the total is a rich label: one label per character
    for (const auto& piece : Harness::labelTexts(*panel)) shown += piece;
    EXPECT_NE(shown.find(g_clientDB->getTextByID(104041, active)), std::string::npos) << shown;
    auto first = list->getItems()[0];
    // Entries with an empty group name are left out of the count, as they are not expected to take
    // a line.
    size_t groups = 0;
    for (const auto& entry : g_petManager->getPetByID(Json(1))->getAllGroup())
        groups += !entry.value("group", std::string()).empty();
    // A lower bound, because a long fate may need more than one line. With two groups the row must
    // be at least 70 + 52 + 8 = 130 high.
    EXPECT_GE(first->getContentSize().height, 70 + 26 * static_cast<float>(groups) + 8)
        << "one line at least per fate group";

    auto back = std::dynamic_pointer_cast<platform::ui::Widget>(panel->findByName("btnInfo"));
    ASSERT_TRUE(harness().tap(*back));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(close->isVisible());
}

TEST_F(ArrangeTeamTest, AnAllyChoiceFillsTheAllySlotsWithoutGaps) {
    std::vector<Json> allies;
    world.server().onAct("PetManager.joinAlly", [&](const Json& params, const devserver::Request&) {
        std::lock_guard<std::mutex> lock(_mutex);
        allies.push_back(fields(params));
        // The reply carries no slot, so the ally position that the test waits for has to be kept
        // from the client's own request.
        return Reply::success({{"petID", params.value("petID", Json())}, {"origID", 0}});
    });
    auto dialog = open();
    // The choice asks for ally position 4 while no ally is set. The dialog must close the gap and
    // send slot 1, and it must use the ally request instead of the formation one.
    g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::PETADDTOTEAM},
                                    {"param", {{"data", 4}, {"posType", Arrange_PetToType::Ally}, {"posIndex", 4},
                                               {"oldPet", nullptr}}}});
    ASSERT_TRUE(world.pumpUntil([&] { return g_petManager->getPetByID(Json(4))->getAllyPos() == 1; }));
    EXPECT_EQ(joinCount(), 0u);
    std::lock_guard<std::mutex> lock(_mutex);
    EXPECT_EQ(allies, (std::vector<Json>{{{"petID", 4}, {"slot", 1}}})) << "no ally yet: slot 1, not 4";
}

}  // namespace
