// The team screen's changes against the local world: a replacement keeps the battle cell
// and counts up from the replaced pet's values, the second pet added opens the type hint,
// an ally joining and leaving tells its fates, the empty slots' "+" by the obtain ways,
// a one-key enhance that enhanced nothing, the masters' lines, the fight point's
// difference and the battle-pet icon's red point.
#include "app/components/RichLabel.h"
#include "app/views/guide/DeviationMsgTips.h"
#include "app/views/team/TeamViewFixture.h"
#include "data/BattlePet.h"
#include "platform/ui/ListView.h"

#include <set>

namespace {

// Adds ways to read the floating messages to the team screen's fixture. banners() takes what is on
// the layer at one moment, while watchBanners() follows the layer over time and is the one to use
// for messages that come and go.
class TeamViewChangesTest : public TeamViewFixture {
protected:
    // The texts of the floating messages on the tips layer, oldest first.
    static std::vector<std::string> banners() {
        // Walks the tips and their direct children. A message is either a rich label or a plain
        // one, and a rich label without text counts as an empty string. Labels nested deeper are
        // not seen.
        std::vector<std::string> texts;
        for (const auto& tip : g_tipManager->getTipsLayer()->getChildren())
            for (const auto& child : tip->getChildren()) {
                if (auto rich = std::dynamic_pointer_cast<RichLabel>(child))
                    texts.push_back(rich->getTextStr().value_or(""));
                else if (auto label = std::dynamic_pointer_cast<platform::Label>(child))
                    texts.push_back(label->getString());
            }
        return texts;
    }
    // Matches whole texts, so a message that merely contains the wanted words does not count.
    static bool contains(const std::vector<std::string>& texts, const std::string& wanted) {
        return std::find(texts.begin(), texts.end(), wanted) != texts.end();
    }
    // Steps the clock and notes each floating message when it first shows, with the time
    // since the watch began: a message leaves again after its hold.
    std::vector<std::pair<double, std::string>> watchBanners(double seconds) {
        std::vector<std::pair<double, std::string>> seen;
        // Held, not their addresses: a banner gone must not lend its address to a later one.
        std::set<std::shared_ptr<platform::Node>> known;
        // Samples at 0, 0.05, 0.10 and so on, the end included: 1.5 s gives 31 looks. The 1e-9
        // keeps the last one when the added steps round slightly above the limit. A noted time can
        // lag the real one by up to a step.
        for (double t = 0; t <= seconds + 1e-9; t += 0.05) {
            for (const auto& tip : g_tipManager->getTipsLayer()->getChildren()) {
                // The insert fails for a tip already seen, so each is noted once. It is marked on
                // first sight, so a label added to it later is not recorded.
                if (!known.insert(tip).second) continue;
                for (const auto& child : tip->getChildren()) {
                    if (auto rich = std::dynamic_pointer_cast<RichLabel>(child))
                        seen.emplace_back(t, rich->getTextStr().value_or(""));
                    else if (auto label = std::dynamic_pointer_cast<platform::Label>(child))
                        seen.emplace_back(t, label->getString());
                }
            }
            // The clock moves after the look, so a message already on the layer is noted at time
            // 0.
            harness().advance(0.05);
        }
        return seen;
    }
};

// The type hint's stand-in for one test; the real dialog comes back afterwards.
class TypeHintStandIn {
public:
    // Replaces the opener with one that counts and hands back an empty node. The counter is
    // captured as a shared pointer, not through this, so the opener does not depend on the
    // object's address.
    TypeHintStandIn() {
        TipManager::setOpener("DeviationMsgTips", [count = _count](const TipManager::TipArgs&) {
            ++*count;
            return platform::Node::create();
        });
    }
    ~TypeHintStandIn() {
        TipManager::setOpener("DeviationMsgTips",
                              [](const TipManager::TipArgs&) { return std::make_shared<DeviationMsgTips>(); });
    }
    int opened() const { return *_count; }

private:
    // Shared between this object and the opener. As a member initialiser it exists before the
    // constructor body captures it.
    std::shared_ptr<int> _count = std::make_shared<int>(0);
};

TEST_F(TeamViewChangesTest, AReplacementKeepsTheCellAndCountsUpFromTheReplacedPetsValues) {
    // One piece worn by pet 2, the pet about to be replaced, so that its change of owner can be
    // checked afterwards.
    g_equipManager->setEquipDB({{"201", {{"id", 30001}, {"enhance", 4}, {"owner", 2}}}});
    auto view = open();
    view->onBtnIconClick(2);
    world.pumpFor(0.3);
    ASSERT_EQ(view->currentPet()->getID(), 2);
    // Taken before the replacement, because the current pet is another one afterwards. Entry 0 is
    // compared with the shown attack.
    const auto before = TeamView::attributesOf(*view->currentPet());

    // No position is passed, so the replacement applies to the pet on display, the one in position
    // 2.
    view->onBtnReplaceClick(std::nullopt);  // the pet information tip's replace button
    ASSERT_TRUE(std::dynamic_pointer_cast<SelectPetView>(view->picker()));
    replacedID = 2;
    pick(4, 2);
    ASSERT_TRUE(world.pumpUntil([&] { return count("JoinFormation") == 1; }));
    EXPECT_EQ(requests()[0].second, (Json{{"petID", 4}, {"slot", 2}, {"formation_p", 7}}))
        << "the new pet takes the replaced pet's position and cell";
    // The request's arrival does not yet mean that the reply was handled. The screen is read once
    // it shows pet 4.
    ASSERT_TRUE(world.pumpUntil([&] { return view->currentPet() && view->currentPet()->getID() == 4; }));
    world.pump();
    EXPECT_EQ(g_equipManager->getEquipBySvrID(201)->getOwner(), 4) << "the gear passes to the new pet";

    // The values stand at the replaced pet's and count up to the new pet's.
    EXPECT_EQ(shown("attackValue"), std::to_string(static_cast<int64_t>(before[0])));
    const auto after = TeamView::attributesOf(*view->currentPet());
    const auto lines = lineTexts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), text(TeamView::kTextTeamChange));
    // The line shows the size of the change with its sign written apart: a change of -35 would
    // read as the attack text, " - " and "35". With no change no line is expected, hence the test
    // for zero.
    const int64_t attack = static_cast<int64_t>(after[0] - before[0]);
    if (attack != 0)
        EXPECT_TRUE(contains(lines, text(101175) + (attack > 0 ? " + " : " - ") + std::to_string(std::llabs(attack))));
    // By now the count must have ended, and the label shows exactly the new pet's value.
    harness().advance(4.5);
    EXPECT_EQ(shown("attackValue"), std::to_string(static_cast<int64_t>(after[0])));
}

// The hint depends on the team's size at the moment of adding. The test starts from one pet, adds
// a second and then a third, and the count must rise at the first addition alone.
TEST_F(TeamViewChangesTest, TheSecondPetAddedOpensTheTypeHint) {
    TypeHintStandIn hint;
    // Takes pets 2 and 3 out of the team, which leaves pet 1 in position 1.
    for (int64_t id : {2, 3}) g_petManager->getPetByID(Json(id))->setData({{"level", 10}, {"formation", 0}, {"formation_p", 0}});
    g_petManager->updateInfo();
    auto view = open();
    ASSERT_EQ(view->teamPetList().size(), 1u);

    view->onBtnReplaceClick(2);
    pick(4);
    ASSERT_TRUE(world.pumpUntil([&] { return count("JoinFormation") == 1; }));
    // The default of 0 makes a missing field fail the comparison instead of throwing.
    EXPECT_EQ(requests()[0].second.value("slot", 0), 2);
    EXPECT_EQ(hint.opened(), 1);
    // The third pet may be added only after the second is in the team. Otherwise the next pick
    // would again be a second pet, and the last check would test the wrong case.
    ASSERT_TRUE(world.pumpUntil([&] { return view->teamPetList().size() == 2; }));

    view->onBtnReplaceClick(3);
    pick(5);
    ASSERT_TRUE(world.pumpUntil([&] { return count("JoinFormation") == 2; }));
    EXPECT_EQ(hint.opened(), 1) << "only the second pet";
}

TEST_F(TeamViewChangesTest, AnAllyJoiningAndLeavingTellsTheFatesItTakesPartIn) {
    // Tidecat's "Old partners" needs its own kind, Emberfox's kind and the Bronze Blade:
    // with Tidecat and Thornback in the team and the blade on Tidecat, an Emberfox that
    // joins as an ally takes part in it.
    for (auto [id, slot, cell] : {std::tuple{1, 0, 0}, {2, 1, 3}, {3, 2, 7}})
        g_petManager->getPetByID(Json(id))->setData({{"level", 10}, {"formation", slot}, {"formation_p", cell}});
    // The blade has to be worn by pet 2, since the fate needs the piece as well as the partners.
    g_equipManager->setEquipDB({{"201", {{"id", 30001}, {"owner", 2}}}});
    g_petManager->updateInfo();
    auto ally = g_petManager->getPetByID(Json(1));
    // The server answers with the pet that joined and an origID of 0, as the ally slot was empty
    // and no pet left it.
    world.server().onAct("PetManager.joinAlly", [this](const Json& params, const devserver::Request&) {
        record("JoinAlly", params);
        return Reply::success({{"petID", params.value("petID", Json())}, {"origID", 0}});
    });
    world.server().onAct("PetManager.leaveAlly", [this](const Json& params, const devserver::Request&) {
        record("LeaveAlly", params);
        return Reply::success({{"petID", params.value("petID", Json())}});
    });
    auto view = open();
    world.pumpFor(0.3);
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    auto owner = g_petManager->getPetByID(Json(2));
    // Builds the full banner text for pet 2's fate, its quality colour included, because the
    // comparison is on the whole string. The state text tells joining from leaving.
    auto banner = [&](int state) {
        return g_clientDB->getTextByID(TeamView::kTextFateOnOff, UIHelper::getLabelColorHexByQuality(owner->getQuality()),
                                       TeamView::nameOf(*owner), "Old partners", text(state));
    };

    // A null pet with index 1 stands for a tap on the empty first ally slot.
    view->onBtReplaceAlly(nullptr, 1);
    ASSERT_TRUE(std::dynamic_pointer_cast<SelectPetView>(view->picker()));
    g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::PETADDTOTEAM},
                                    {"param", {{"data", 1}, {"posType", Arrange_PetToType::Ally}, {"posIndex", 1},
                                               {"oldPet", nullptr}}}});
    ASSERT_TRUE(world.pumpUntil([&] { return count("JoinAlly") == 1; }));
    EXPECT_EQ(requests()[0].second, (Json{{"petID", 1}, {"slot", 1}}));
    // The picker closing is the sign that the join went through. The ally position and the active
    // fates are read after it.
    ASSERT_TRUE(world.pumpUntil([&] { return !view->picker(); }));
    EXPECT_EQ(ally->getAllyPos(), 1);
    const size_t fates = g_petManager->getActiveGroups(ally.get()).size();
    ASSERT_GE(fates, 1u);
    // n banners are due at 0, 1.5 and so on up to 1.5 * (n - 1) seconds. With two fates the watch
    // runs to 3.0 s although the last is due at 1.5 s, so a surplus banner would be caught as
    // well.
    auto joined = watchBanners(1.5 * static_cast<double>(fates));
    ASSERT_EQ(joined.size(), fates) << "one banner per fate";
    EXPECT_LT(joined.front().first, 0.1) << "the first at once";
    // Times are sampled every 0.05 s, so a gap may be off by one step. The tolerance of 0.06
    // allows for that plus rounding.
    for (size_t k = 1; k < joined.size(); ++k)
        EXPECT_NEAR(joined[k].first - joined[k - 1].first, 1.5, 0.06) << "1.5 s apart";
    // The wanted fate may come at any place in the row, so all the banners are searched.
    bool oldPartners = false;
    for (const auto& [at, shown] : joined) oldPartners = oldPartners || shown == banner(TeamView::kTextFateOn);
    EXPECT_TRUE(oldPartners);

    // The joining banners must be gone before the leaving ones are watched.
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    view->sendAllyPetLevel(ally);
    ASSERT_TRUE(world.pumpUntil([&] { return count("LeaveAlly") == 1; }));
    // Index 1, since the join was the first recorded request.
    EXPECT_EQ(requests()[1].second, (Json{{"petID", 1}}));
    ASSERT_TRUE(world.pumpUntil([&] { return ally->getAllyPos() == 0; }));
    bool leftOldPartners = false;
    // Here the number of fates is not worked out first. Twelve seconds leave room for nine banners
    // at 1.5 s apart, the first at time 0.
    for (const auto& [at, shown] : watchBanners(12)) leftOldPartners = leftOldPartners || shown == banner(TeamView::kTextFateOff);
    EXPECT_TRUE(leftOldPartners);

    // Banners still due when the screen leaves never show.
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    // With a single fate nothing would be pending when the view goes, so this part needs at least
    // two.
    if (const size_t due = g_petManager->getActiveGroups(ally.get()).size(); due > 1) {
        view->setPetOnOffMsg(ally);
        view->removeFromParent();
        // The first banner appears at once and is on the layer before the view is removed. The
        // later ones were still waiting on the view and must not follow.
        EXPECT_EQ(watchBanners(1.5 * static_cast<double>(due)).size(), 1u);
    }
}

TEST_F(TeamViewChangesTest, AnEmptySlotsPlusPulsesWhenAnObtainWayIsReachedElseIsGrey) {
    // Default pieces: slot 1's only way opens at no barrier (passed over), slot 2's at
    // barrier 3-5 and then the same open one, slot 3's at barrier 12-5.
    auto view = open();
    auto sign = [&](int slot) { return view->part("equipAddSprite_" + std::to_string(slot)); };
    // Both conditions are needed: a sign in normal colours that stands still is not an invitation
    // to tap.
    auto pulsing = [&](int slot) {
        return sign(slot)->getProgram() == platform::Program::Normal && sign(slot)->getNumberOfRunningActions() > 0;
    };
    for (int slot : {1, 2, 3, 4}) {
        ASSERT_TRUE(sign(slot) && sign(slot)->isVisible()) << slot;
        EXPECT_EQ(sign(slot)->getProgram(), platform::Program::Grey) << "no barrier passed yet: " << slot;
    }

    // Opens barrier 3-5 and no other. That is enough for slot 2, while slot 3 needs 12-5 and slot
    // 1 has no barrier that could count.
    g_levelManager->setLevelData({{"map", {{"305", {3}}}}});
    // The signs are worked out in this call, so a change of level or equipment data shows only
    // after it.
    view->updateEquipInfo();
    EXPECT_TRUE(pulsing(2)) << "barrier 3-5 is reached";
    for (int slot : {1, 3, 4}) EXPECT_EQ(sign(slot)->getProgram(), platform::Program::Grey) << slot;

    // A worn piece hides the "+"; taken off, the slot tests its ways again.
    g_equipManager->setEquipDB({{"202", {{"id", 30002}, {"owner", 1}}}});
    view->updateEquipInfo();
    EXPECT_FALSE(sign(2)->isVisible());
    g_equipManager->setEquipDB(Json::object());
    view->updateEquipInfo();
    // The level data is unchanged, so the sign must come back pulsing: hiding it must not leave it
    // grey or without its action.
    EXPECT_TRUE(pulsing(2));
}

TEST_F(TeamViewChangesTest, AOneKeyEnhanceThatEnhancedNothingSaysSoAndChangesNothing) {
    g_equipManager->setEquipDB({{"201", {{"id", 30001}, {"enhance", 4}, {"owner", 1}}}});
    // The request succeeds but its lists are empty, which is how the screen learns that no piece
    // was enhanced.
    world.server().onAct("Equip.equipOneKeyEnhance", [this](const Json& params, const devserver::Request&) {
        record("EquipOneKeyEnhance", params);
        return Reply::success({{"equipIDs", Json::array()}, {"goldArrs", Json::object()}, {"equipDatas", Json::object()}});
    });
    auto view = open();
    world.pumpFor(0.3);

    // Without gold for the cheapest step: the obtain way for gold, and nothing is sent.
    g_selfModel->getRoleVo()["gold"] = 0;
    view->onBtnOneKeyStrengthen();
    EXPECT_TRUE(obtainWayShown());
    // Gives a request sent by mistake the time to reach the server before the count is read.
    world.pumpFor(0.3);
    EXPECT_EQ(count("EquipOneKeyEnhance"), 0u);
    // Removes the obtain way, so that what follows finds just the tips of the second attempt.
    TipManager::clearLayer(*g_tipManager->getTipsLayer());

    g_selfModel->getRoleVo()["gold"] = 100000;
    view->onBtnOneKeyStrengthen();
    // Enough gold leads to a confirmation first. The request goes out from its button, not from
    // the call above.
    std::shared_ptr<TipConfirm> confirm;
    for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
        if (auto tip = std::dynamic_pointer_cast<TipConfirm>(child)) confirm = tip;
    ASSERT_TRUE(confirm);
    harness().advance(0.3);
    harness().tap(*platform::ui::LayoutReader::find(confirm->contentNode(), "btn2"));
    // This message can come only after the reply, so waiting for it also covers the whole
    // exchange.
    ASSERT_TRUE(world.pumpUntil([&] { return contains(banners(), text(TeamView::kTextNothingEnhanced)); }));
    EXPECT_EQ(count("EquipOneKeyEnhance"), 1u);
    // Lines, the shown level and the gold must all be as before, since the reply carried no
    // changes.
    EXPECT_TRUE(view->changeLines().empty()) << "no change display";
    EXPECT_EQ(shown("equipLv_1"), "4");
    EXPECT_EQ(g_selfModel->getGold(), 100000);
}

TEST_F(TeamViewChangesTest, MasterLinesComeOnlyWithAllFourPieces) {
    auto view = open();
    // Stores four zeros as the earlier master levels and then counts the entries of types 2 to 5.
    // The snapshot is renewed on each call, so a result does not depend on the call before.
    auto masterLines = [&] {
        g_petCalculateManager->saveChangeSnapshot(std::nullopt, std::array<int64_t, 4>{0, 0, 0, 0});
        size_t n = 0;
        for (const auto& entry : view->changeEntries(view->currentPet(), false)) n += entry.type >= 2 && entry.type <= 5;
        return n;
    };
    Json three = {{"201", {{"id", 30001}, {"enhance", 10}, {"owner", 1}}},
                  {"202", {{"id", 30002}, {"enhance", 10}, {"owner", 1}}},
                  {"203", {{"id", 30003}, {"enhance", 10}, {"owner", 1}}}};
    g_equipManager->setEquipDB(three);
    EXPECT_EQ(masterLines(), 0u) << "three pieces at enhance 10";
    // The level of 10 is the same as on the other three. What makes the difference is the piece
    // count, not a higher enhance.
    three["204"] = {{"id", 30004}, {"enhance", 10}, {"owner", 1}};
    g_equipManager->setEquipDB(three);
    EXPECT_EQ(masterLines(), 1u) << "the fourth piece reaches the first enhance master";
    // Still compares with the zeros stored by the last masterLines() call, so no other snapshot
    // may be taken in between.
    auto entries = view->changeEntries(view->currentPet(), false);
    // Type 2 is the entry for the enhance master, the one line that was counted just before.
    auto master = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.type == 2; });
    ASSERT_NE(master, entries.end());
    auto line = view->createChangePropertyLabel(*master);
    ASSERT_TRUE(line);
    std::vector<std::string> parts;
    // The cast is unchecked and relies on the line being made of plain labels: the master's name,
    // the level reached and the closing words.
    for (const auto& child : line->node->getChildren())
        parts.push_back(std::static_pointer_cast<platform::Label>(child)->getString());
    EXPECT_EQ(parts, (std::vector<std::string>{text(101303), "1", text(TeamView::kTextMasterLevel)}));
}

TEST_F(TeamViewChangesTest, TheFightPointShowsItsDifferenceOnlyWhenItChanged) {
    auto view = open();
    auto fight = view->part("zhanlilbl");
    ASSERT_TRUE(fight);
    // The difference is a sibling of the fight point label and is found by name. If several are
    // present the last one added is taken, and null means that none is on show.
    auto difference = [&]() -> std::shared_ptr<platform::Label> {
        std::shared_ptr<platform::Label> last;
        for (const auto& child : fight->getParent()->getChildren())
            if (child->getName() == "fightDifference") last = std::static_pointer_cast<platform::Label>(child);
        return last;
    };
    EXPECT_FALSE(difference()) << "opening the screen shows none";
    view->UpdateTeamFightPoint();
    EXPECT_FALSE(difference()) << "unchanged";

    struct Case {
        const char* what;
        int64_t level;
        bool rises;
    };
    // The order matters: the second case drops from level 30 to level 2, so it must start from the
    // total that the first one left on the screen.
    for (const Case& c : {Case{"a level gained", 30, true}, Case{"levels lost", 2, false}}) {
        // The base is the number on the screen, not the manager's total, because the label tells
        // how far the display is behind.
        const int64_t before = view->shownFightPoint();
        auto pet = g_petManager->getPetByID(Json(1));
        pet->setData({{"level", c.level}, {"formation", 1}, {"formation_p", 3}});
        g_petManager->updateInfo();
        view->UpdateTeamFightPoint();
        const int64_t delta = g_petManager->getTeamFightPoint(true) - before;
        // A zero difference would show no label, and the checks below would then fail for the
        // wrong reason.
        ASSERT_NE(delta, 0) << c.what;
        auto label = difference();
        ASSERT_TRUE(label) << c.what;
        // A negative number brings its own minus sign, so just the plus is added: 120 more reads
        // "+120", 120 less reads "-120".
        EXPECT_EQ(label->getString(), (c.rises ? "+" : "") + std::to_string(delta)) << c.what;
        EXPECT_EQ(label->getTextColor(), c.rises ? platform::Color4B(0, 255, 0, 255) : platform::Color4B(255, 0, 0, 255))
            << c.what;
        // The old label must be gone before the next case, or difference() could return it instead
        // of the new one.
        harness().advance(3.1);  // it flies onto the fight point and goes
        EXPECT_FALSE(difference()) << c.what;
    }
}

TEST_F(TeamViewChangesTest, TheBattlePetIconShowsARedPointForAFreeSlotOrAStrongerFreeBattlePet) {
    g_selfModel->setLevel(35);  // battle pets open at 30; one ally slot (30, 40, 50)
    auto view = open();
    auto icon = view->part("ProjectNode_1");
    ASSERT_TRUE(icon && icon->isVisible());
    // A battle pet with both formation and ally at 0 is free. An ally value names the team pet
    // that wears it: 1 is the pet on display, 2 another one.
    auto battlePet = [](int64_t kind, int64_t formation, int64_t ally, int64_t power) {
        return Json{{"base_id", kind}, {"animalID", kind}, {"formation", formation}, {"ally", ally}, {"power", power}};
    };
    struct Case {
        const char* what;
        Json battlePetDB;
        bool shown;
    };
    // Two ways lead to the point: a free battle pet while a slot is open, or a free one with more
    // power than the worn one. A stronger one of the worn kind counts, as it would take that one's
    // place. One whose kind already stands in the formation does not, as the last case shows with
    // 300 against 100.
    const std::vector<Case> cases = {
        {"no battle pet", Json::object(), false},
        {"a free one and the slot open", {{"31", battlePet(110001, 0, 0, 100)}}, true},
        {"the one slot worn by another pet",
         {{"31", battlePet(110001, 0, 0, 100)}, {"32", battlePet(110002, 0, 2, 100)}}, false},
        {"worn, a stronger free one of its kind",
         {{"31", battlePet(110001, 0, 1, 100)}, {"32", battlePet(110001, 0, 0, 200)}}, true},
        {"worn, only a weaker free one",
         {{"31", battlePet(110001, 0, 1, 100)}, {"32", battlePet(110002, 0, 0, 50)}}, false},
        {"worn, a stronger free one of a kind not deployed",
         {{"31", battlePet(110001, 0, 1, 100)}, {"32", battlePet(110002, 0, 0, 300)}}, true},
        {"worn, a stronger free one of a kind the formation holds",
         {{"31", battlePet(110001, 0, 1, 100)}, {"32", battlePet(110002, 0, 0, 300)},
          {"33", battlePet(110002, 100, 0, 10)}},
         false},
    };
    for (const auto& c : cases) {
        g_battlePetManager->setBattlePetDB(c.battlePetDB);
        view->updateRedPoint();
        // The point may not have been created at all, so a missing one and a hidden one both count
        // as not shown.
        auto point = view->redPointOf(icon);
        EXPECT_EQ(point && point->isVisible(), c.shown) << c.what;
    }
}

}  // namespace

namespace {

TEST_F(TeamViewChangesTest, TheCardsShowARedPointWhereAFreePetCouldJoin) {
    auto view = open();
    // The row is needed as a list view, because the cards are reached by item index.
    auto row = std::dynamic_pointer_cast<platform::ui::ListView>(view->part("lSprites"));
    ASSERT_TRUE(row);
    // Positions count from 1 and the row's items from 0, so position 4 is item 3.
    auto cardPoint = [&](int position) {
        auto point = view->redPointOf(row->getItem(position - 1));
        return point && point->isVisible();
    };
    // One role level with the positions that must show a point and those that must not. Positions
    // 1 to 3 are left out of the lists.
    struct Case {
        int64_t level;
        std::vector<int> shown, hidden;
    };
    // formation_enable opens four positions at level 1, a fifth at 5 and a sixth at 10.
    for (const Case& c : {Case{5, {4, 5}, {6, 7, 10}}, Case{1, {4}, {5, 6, 10}}, Case{10, {4, 5, 6}, {7, 10}}}) {
        // The levels run 5, 1, 10 on the same view, so position 5 is shown, hidden and shown
        // again. A point that was set once and not taken back would fail at level 1.
        g_selfModel->setLevel(c.level);
        view->updateRedPoint();
        for (int position : c.shown) EXPECT_TRUE(cardPoint(position)) << c.level << ": " << position;
        // Position 7 stays hidden even at level 10, where six positions are open, and so does
        // position 10.
        for (int position : c.hidden) EXPECT_FALSE(cardPoint(position)) << c.level << ": " << position;
    }
}

}  // namespace
