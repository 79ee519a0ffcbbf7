// The team screen against the local world: adding a pet from the city's empty card, the
// formation dialog and the screen's own listener of the picks, wearing and taking off
// gear, the one-key enhance and its gold, the change lines and their count-up (also when
// the screen leaves mid count-up), the slot red points, the voice, and the screen's picture.
#include "app/views/team/TeamViewFixture.h"

namespace {

using platform::test::Harness;

// Gives the tests below their suite name. The two unnamed namespaces in this source are one and
// the same, so the picture test at the end can use it as well.
class TeamViewTest : public TeamViewFixture {};

// Pets 1 to 3 hold the first three positions, so 4 and 5 are free. The city's card asks for 5, yet
// the pet goes to 4, the first free one.
TEST_F(TeamViewTest, TheCitysEmptyCardOpensThePickerAndTheChosenPetTakesTheFirstFreePosition) {
    auto view = open({{"from", "city"}, {"selViewIndex", 5}});
    auto picker = std::dynamic_pointer_cast<SelectPetView>(view->picker());
    ASSERT_TRUE(picker) << "position 5 is open and empty";
    EXPECT_EQ(view->getCurrentIndex(), 5);

    pick(4);
    ASSERT_TRUE(world.pumpUntil([&] { return count("JoinFormation") == 1; }));
    // The slot sent is 4 although position 5 was selected when the picker opened.
    EXPECT_EQ(requests()[0].second, (Json{{"petID", 4}, {"slot", 4}, {"formation_p", 11}}));
    // The handler records the request before it answers, so a count of 1 does not mean the screen
    // has the reply. The team's size is awaited separately.
    ASSERT_TRUE(world.pumpUntil([&] { return view->teamPetList().size() == 4; }));
    world.pump();
    EXPECT_FALSE(view->picker()) << "the reply removes the picker";
    EXPECT_EQ(view->getCurrentIndex(), 4);
    ASSERT_TRUE(view->currentPet());
    EXPECT_EQ(view->currentPet()->getID(), 4);

    // A pet added: the whole of it shows as gain, with the team-change line first.
    const auto gains = TeamView::attributesOf(*view->currentPet());
    const auto lines = lineTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), text(TeamView::kTextTeamChange));
    // The last line belongs to the fifth attribute. The cast drops the fraction, so a gain of 12.9
    // would read 12.
    EXPECT_EQ(lines.back(), text(101186) + " + " + std::to_string(static_cast<int64_t>(gains[4])));
    EXPECT_EQ(shown("attackValue"), "0") << "the values count up from the zeroed snapshot";
    // Long enough for the whole count-up: the first step comes at 2.1 s and a climb in tenths ends
    // around 3.1 s.
    harness().advance(4.5);
    EXPECT_EQ(shown("attackValue"), std::to_string(static_cast<int64_t>(gains[0])));
    EXPECT_EQ(view->pendingCountUps(), 0u);
}

TEST_F(TeamViewTest, ThePickListenerComesBackHoweverTheFormationDialogLeaves) {
    auto view = open();
    // Another owner's listener of the picks is not the screen's to remove.
    int otherHeard = 0;
    // Together with the screen's own listener this makes the two that are counted after each
    // round.
    auto other = g_gameContext->addEvt(TEAM_MSG::PETADDTOTEAM, [&](Json&) { ++otherHeard; });
    ASSERT_TRUE(view->listensForPicks());

    // The first round closes the dialog through its own handler, the second clears the whole tips
    // layer, which bypasses that handler. Both have to bring the listener back.
    for (bool sweep : {false, true}) {
        world.pumpFor(0.25);
        view->onBtnChangeTeamClick();
        EXPECT_FALSE(view->listensForPicks()) << "the picks inside the dialog reach the dialog";
        // Looks the dialog up by name first, then falls back to searching the layer's children by
        // type.
        auto dialog = g_tipManager->getTipsByName("ArrangeTeam");
        if (!dialog)
            for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
                if (dynamic_cast<ArrangeTeam*>(child.get())) dialog = child;
        ASSERT_TRUE(dialog) << sweep;
        if (sweep) {
            TipManager::clearLayer(*g_tipManager->getTipsLayer());
        } else {
            static_cast<ArrangeTeam&>(*dialog).onClickClose();
        }
        harness().advance(0.5);
        EXPECT_TRUE(view->listensForPicks()) << (sweep ? "swept away with the tips layer" : "closed");
        // One listener would mean the screen's did not return or the other owner's was removed as
        // well; three would mean the screen registered twice.
        EXPECT_EQ(g_gameContext->listenerCount(TEAM_MSG::PETADDTOTEAM), 2u) << sweep;
    }

    // The screen's own picker still reaches the server.
    view->onBtnReplaceClick(4);
    pick(4);
    ASSERT_TRUE(world.pumpUntil([&] { return count("JoinFormation") == 1; }));
    EXPECT_GE(otherHeard, 1);
}

TEST_F(TeamViewTest, WearingAndTakingOffGoThroughTheServerAndShowTheChange) {
    g_equipManager->setEquipDB({{"201", {{"id", 30001}, {"enhance", 1}, {"owner", 0}}}});
    auto view = open();
    ASSERT_TRUE(view->currentPet());
    EXPECT_TRUE(view->redPointOf(view->part("equipBg_1")) && view->redPointOf(view->part("equipBg_1"))->isVisible())
        << "a free piece fits the empty slot";

    view->onEquipBtnClicked(1);
    ASSERT_TRUE(std::dynamic_pointer_cast<SelectEquipView>(view->picker()));
    // Stands in for the choice in the picker; data is the piece's server id, 201, not its type id.
    g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::EQUIPEQUIP}, {"param", {{"data", 201}}}});
    ASSERT_TRUE(world.pumpUntil([&] { return count("UseEquip") == 1; }));
    EXPECT_EQ(requests()[0].second, (Json{{"equipID", 201}, {"petID", 1}}));
    // The picker goes when the reply is handled, so the owner and the slot are read only after
    // that.
    ASSERT_TRUE(world.pumpUntil([&] { return !view->picker(); }));
    EXPECT_EQ(g_equipManager->getEquipBySvrID(201)->getOwner(), 1);
    EXPECT_FALSE(view->changeLines().empty()) << "the piece raised the attributes";
    EXPECT_TRUE(view->part("equipLv_1")->isVisible());
    // The tag carries the type id 30001 of the worn piece, not its server id 201, and falls back
    // to 0 once the slot is empty.
    EXPECT_EQ(view->part("equipLv_1")->getTag(), 30001);

    // The event gives only indexes. The screen has to find the piece behind them, which the
    // request for 201 confirms.
    g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::EQUIPCHANGEFROMEQUIPINFO}, {"param", {{"index", 1}, {"equipIndex", 1}}}});
    ASSERT_TRUE(world.pumpUntil([&] { return g_equipManager->getEquipBySvrID(201)->getOwner() == 0; }));
    // Entry 0 is the earlier wearing, so the taking off is entry 1. It names the piece without the
    // pet.
    EXPECT_EQ(requests()[1].second, (Json{{"equipID", 201}}));
    world.pump();
    EXPECT_FALSE(view->part("equipLv_1")->isVisible());
    EXPECT_EQ(view->part("equipLv_1")->getTag(), 0);
}

TEST_F(TeamViewTest, AnEmptySlotWithoutASparePieceOpensTheObtainWayAndRelicsWaitForTheirLevel) {
    auto view = open();
    // No gear was loaded, so there is no free piece to offer and the picker must stay away.
    view->onEquipBtnClicked(2);
    EXPECT_FALSE(view->picker()) << "no free piece of type 2";
    EXPECT_TRUE(obtainWayShown());

    // The role (level 5) is below "holy_rob_level" (15): relic slots answer with the level.
    auto button = std::dynamic_pointer_cast<platform::ui::Button>(view->part("equipBtn_5"));
    ASSERT_TRUE(button);
    world.pumpFor(0.3);
    // The panel opened by the first half is cleared away, so the tap below meets the slot button
    // with nothing left over it.
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    harness().tap(*button);
    world.pump();
    EXPECT_FALSE(view->picker());
    EXPECT_TRUE(view->part("equipIcon_5")->getChildByName("holyLock"));
    EXPECT_FALSE(view->part("equipAddSprite_5")->isVisible()) << "no \"+\" below the relic level";
}

TEST_F(TeamViewTest, OneKeyEnhanceSendsTheWornPiecesInTypeOrderAndTakesItsGoldWithTheCurrencyEvent) {
    g_equipManager->setEquipDB({{"203", {{"id", 30003}, {"enhance", 1}, {"owner", 1}}},
                                {"201", {{"id", 30001}, {"enhance", 1}, {"owner", 1}}}});
    // Less than the 1600 that the scripted reply charges, so the deduction has to stop at the
    // floor: 1000 - 1600 would be -600.
    g_selfModel->getRoleVo()["gold"] = 1000;
    auto view = open();
    int modified = 0;
    // Registered before the enhance starts, so the currency event that comes with the reply is
    // counted.
    auto heard = g_gameContext->addEvt(MODIFY_MSG::MODIFY_MSG_, [&](Json&) { ++modified; });

    world.pumpFor(0.3);
    view->onBtnOneKeyStrengthen();
    // The confirmation's second button sends.
    std::shared_ptr<TipConfirm> confirm;
    // The loop keeps the last match, which is the confirmation added latest if several stand on
    // the layer.
    for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
        if (auto tip = std::dynamic_pointer_cast<TipConfirm>(child)) confirm = tip;
    ASSERT_TRUE(confirm);
    EXPECT_EQ(count("EquipOneKeyEnhance"), 0u) << "nothing is sent before the confirmation";
    harness().advance(0.3);
    auto ok = platform::ui::LayoutReader::find(confirm->contentNode(), "btn2");
    ASSERT_TRUE(ok);
    harness().tap(*ok);
    ASSERT_TRUE(world.pumpUntil([&] { return count("EquipOneKeyEnhance") == 1; }));
    // The ids travel as one string joined by a comma, not as an array.
    EXPECT_EQ(requests()[0].second, (Json{{"equipIDs", "201,203"}}));
    // Level 3 comes from the reply's data for 201, so reaching it shows that the answer has been
    // applied.
    ASSERT_TRUE(world.pumpUntil([&] { return g_equipManager->getEquipBySvrID(201)->getEnhance() == 3; }));
    world.pump();
    EXPECT_EQ(g_selfModel->getGold(), 0) << "1600 spent of 1000: floored at 0";
    EXPECT_GE(modified, 1);
    EXPECT_EQ(shown("equipLv_1"), "3");
    EXPECT_EQ(shown("equipLv_3"), "2");
}

TEST_F(TeamViewTest, TheCountUpStepsByATenthAndShowsTheNewValueInTime) {
    auto view = open();
    // Builds a change line by hand, with pre as the start, cur as the end and running as the value
    // on show, so the timing is tested apart from any real attribute.
    auto countUp = [&](double rise) {
        auto line = std::make_shared<TeamView::ChangeLine>();
        line->target = view->part("attackValue");
        line->pre = 100;
        line->cur = 100 + rise;
        line->running = line->pre;
        view->showLabelAction(line);
    };
    // The first step shows at 2.1 s, then one every 0.1 s: a rise of 30 climbs by 3.
    countUp(30);
    // Stops between two ticks, at 2.1 s and 2.2 s, so a small drift in frame time cannot change
    // the result. The first tick still shows the starting 100.
    harness().advance(2.15);
    EXPECT_EQ(shown("attackValue"), "100");
    // Now at 3.05 s: the tick at 2.2 s showed 103, and the one at 3.0 s, the tenth, shows 100 + 9
    // * 3 = 127. The next, at 3.1 s, reaches 130.
    harness().advance(0.9);
    EXPECT_EQ(shown("attackValue"), "127") << "ten steps in";
    harness().advance(0.1);
    EXPECT_EQ(shown("attackValue"), "130");
    harness().advance(1.0);
    EXPECT_EQ(shown("attackValue"), "130") << "the later steps stay at the new value";

    // A rise too small to step shows its end at the first step.
    countUp(5);
    // A tenth of 5 is 0.5, less than one whole point, so the tick at 2.1 s goes straight to 105.
    harness().advance(2.15);
    EXPECT_EQ(shown("attackValue"), "105");
}

TEST_F(TeamViewTest, AttributeLinesComeInOrderAndAnUnchangedValueGivesNone) {
    auto view = open();
    auto pet = view->currentPet();
    ASSERT_TRUE(pet);
    const auto now = TeamView::attributesOf(*pet);
    // The snapshot is the state before the change. The first value was 120 lower, which reads as +
    // 120, the last was 5 higher, which reads as - 5, and the three between are equal and must
    // give no line.
    g_petCalculateManager->saveChangeSnapshot(std::nullopt, std::nullopt,
                                              std::array<double, 5>{now[0] - 120, now[1], now[2], now[3], now[4] + 5});
    const auto entries = view->changeEntries(pet, false);
    std::vector<std::string> lines;
    for (const auto& entry : entries)
        if (auto line = view->createChangePropertyLabel(entry))
            lines.push_back(std::static_pointer_cast<platform::Label>(line->node)->getString());
    EXPECT_EQ(lines, (std::vector<std::string>{text(101175) + " + 120", text(101186) + " - 5"}));
}

TEST_F(TeamViewTest, AFateLineFliesToItsMarkerAndAnUnchangedFightPointShowsNoDifference) {
    auto view = open();
    TeamView::ChangeEntry fate;
    fate.type = 1;
    fate.index = 32;  // the second fate of the third team pet
    fate.name = "Thornback";
    fate.txt = "Old friends";
    fate.quality = 3;
    auto line = view->createChangePropertyLabel(fate);
    ASSERT_TRUE(line);
    // The units digit of the index picks the marker, so 32 leads to friend_2. The line holds its
    // target weakly, hence the lock().
    EXPECT_EQ(line->target.lock(), view->part("friend_2"));

    auto fight = view->part("zhanlilbl");
    ASSERT_TRUE(fight);
    // With no change since the screen opened, the update must not add a difference label beside
    // the number.
    view->UpdateTeamFightPoint();
    EXPECT_FALSE(fight->getParent()->getChildByName("fightDifference")) << "nothing changed";
    EXPECT_EQ(view->shownFightPoint(), g_petManager->getTeamFightPoint(true));

    // Fewer than four pieces: the masters tip does not open.
    const size_t tips = g_tipManager->getTipsLayer()->getChildren().size();
    // No gear was loaded, so the pet wears nothing and falls short of the four pieces.
    view->onBtnStrengthClick();
    bool masters = false;
    for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
        masters = masters || std::string(child->kind()) == "StrengthenMasters";
    EXPECT_FALSE(masters);
    EXPECT_GE(g_tipManager->getTipsLayer()->getChildren().size(), tips) << "only the floating message";
}

TEST_F(TeamViewTest, ASlotCanImproveWithAnAffordableStepOrABetterFreePiece) {
    g_selfModel->getRoleVo()["gold"] = 1000;
    struct Case {
        const char* what;
        Json equipDB;
        bool expected;
    };
    // The fixture's role is level 5 with 1000 gold here. Enhance 1 leaves room for a step, enhance
    // 5 leaves none, and then only a better free piece, 30011 over 30001, turns the answer to
    // true.
    const std::vector<Case> cases = {
        {"an empty slot and a free piece", {{"201", {{"id", 30001}, {"owner", 0}}}}, true},
        {"an empty slot and nothing free", Json::object(), false},
        {"a worn piece below the role level, its step affordable", {{"201", {{"id", 30001}, {"enhance", 1}, {"owner", 1}}}}, true},
        {"a worn piece at the role level", {{"201", {{"id", 30001}, {"enhance", 5}, {"owner", 1}}}}, false},
        {"at the role level, a better free piece",
         {{"201", {{"id", 30001}, {"enhance", 5}, {"owner", 1}}}, {"202", {{"id", 30011}, {"owner", 0}}}},
         true},
    };
    for (const auto& c : cases) {
        // Each case replaces the whole store: the second expects false although the first had a
        // free piece. An empty or null value is passed on as an explicit empty object.
        g_equipManager->setEquipDB(c.equipDB.empty() ? Json::object() : c.equipDB);
        EXPECT_EQ(g_equipManager->isTypeEquipCanWear(1, 1), c.expected) << c.what;
    }
    g_selfModel->getRoleVo()["gold"] = 0;
    // The same data as the affordable case above, with the gold as the only difference.
    g_equipManager->setEquipDB({{"201", {{"id", 30001}, {"enhance", 1}, {"owner", 1}}}});
    EXPECT_FALSE(g_equipManager->isTypeEquipCanWear(1, 1)) << "the step is not affordable";

    g_holyManager->setHolyDB({{"301", {{"id", 60001}, {"owner", 0}}}});
    EXPECT_TRUE(g_holyManager->isTypeHolyCanWear(1, 1)) << "any free relic for an empty slot";
    // The free relic 301 was enough for the empty slot, but no longer counts once pet 1 wears 302.
    g_holyManager->setHolyDB({{"301", {{"id", 60001}, {"owner", 0}}}, {"302", {{"id", 60011}, {"owner", 1}}}});
    EXPECT_FALSE(g_holyManager->isTypeHolyCanWear(1, 1)) << "a quality 1 relic is never bettered";
}

TEST_F(TeamViewTest, LeavingMidCountUpCancelsEveryPendingCall) {
    auto view = open();
    // A snapshot of zeros turns each attribute above 0 into a gain, so there are count-ups to
    // interrupt.
    g_petCalculateManager->saveChangeSnapshot(std::nullopt, std::nullopt, std::array<double, 5>{0, 0, 0, 0, 0});
    view->showPropertyChangeAction(view->currentPet());
    EXPECT_GT(view->pendingCountUps(), 0u);
    // Past the first step at 2.1 s and well short of the last near 3.1 s, so calls are still
    // waiting when the screen leaves.
    harness().advance(2.3);
    view->removeFromParent();
    // Checked while the local pointer still keeps the screen alive: the removal itself has to
    // cancel the calls, not the destructor.
    EXPECT_EQ(view->pendingCountUps(), 0u);
    // Both the fixture's pointer and the local one must go, or the screen would live on and the
    // wait below would prove nothing.
    _view.reset();
    view.reset();
    harness().advance(3);  // the cancelled calls never reach the freed screen
}

TEST_F(TeamViewTest, TheVoiceRepeatsEveryTwentySecondsAndWaitsWhileAPickerStands) {
    auto recording = std::make_shared<platform::RecordingAudioEngine>();
    // Installed before the screen opens, because the first voice is already counted right after
    // opening.
    platform::AudioEngine::setCurrent(recording);
    auto voices = [&] {
        size_t n = 0;
        for (const auto& call : recording->calls()) n += call.find("audio/pet/") != std::string::npos;
        return n;
    };
    auto view = open();
    // Opening may play more than one voice, so the later checks count from this baseline.
    const size_t first = voices();
    EXPECT_GE(first, 1u);
    // Just past the twenty-second period, so exactly one repeat is due.
    harness().advance(20.1);
    EXPECT_EQ(voices(), first + 1);
    view->onBtnReplaceClick(4);
    ASSERT_TRUE(view->picker());
    // Another full period passes with the picker up, so the count would rise by one if the voice
    // did not wait.
    harness().advance(20.1);
    EXPECT_EQ(voices(), first + 1) << "silent while the picker stands";
    // The screen goes before the recorder is taken out, and the reset keeps the fixture's
    // destructor from removing the screen a second time.
    view->removeFromParent();
    _view.reset();
    // The engine is global, so without this the recorder would stay current for the tests that
    // follow.
    platform::AudioEngine::setCurrent(nullptr);
}

}  // namespace

namespace {

TEST_F(TeamViewTest, TheScreenWithAGearedTeamPetMatchesItsPicture) {
    // The levels 4 and 2 and the two filled slots are part of the picture, so changing this data
    // means a new reference image.
    g_equipManager->setEquipDB({{"201", {{"id", 30001}, {"enhance", 4}, {"owner", 1}}},
                                {"203", {{"id", 30003}, {"enhance", 2}, {"owner", 1}}}});
    platform::test::ScreenshotCheck shots;
    open();
    // The hint line is moving, so the picture holds for this moment only; another wait would catch
    // the line elsewhere.
    harness().advance(4.0);  // the card strip has slid in and the hint line runs through its strip
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/team_view.png"));
}

}  // namespace
