// The mine site view against a copy of the sample world, on the virtual clock with the
// world's clock pinned. The role (10001) digs on its private site 1 (ready) and its friend
// Mara on its public site 11 (ready); its sites 2 and 13 are idle; at Mara's base the
// role digs on public site 11 (ready) and Mara on her private site 2. The role has 600
// points (three digging places), two pets digging and three free; 10 MP (a dig costs 5).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/EasyBuyItemTips.h"
#include "config/GlobalConstants.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/mineBase/MineBaseReward.h"
#include "data/Pet.h"
#include "app/views/mineBase/MineBaseSelectPet.h"
#include "app/views/mineBase/MineBaseShow.h"
#include "app/views/mineBase/MineBaseTax.h"
#include "app/views/mineBase/MineBaseView.h"
#include "config/Texts.h"
#include "managers/MineBaseManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "app/components/RichLabel.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"

namespace {

using platform::Json;
using platform::JsonField;

// Follows a mine site view through its modes: idle, a pet chosen, digging, and idle again after a
// tax. The fixture fetches the base's record first, because the views are opened with the sites
// held by the mine base manager. Changes of view are collected in views, so a test can check where
// a click leads and feed the collected data into the next view. Requests are counted before and
// after an action to prove what was sent, and the virtual clock is advanced to reach the
// protection time and the end of the pause without touches.
constexpr int64_t kNow = 1780315200;

class MineBaseShowWorldTest : public ViewWorldFixture {
protected:
    // The edits must be in the world's data before MineGetData is sent, as the reply carries them
    // to the client. EXPECT is used because the fatal ASSERT macros return from the function,
    // which a constructor does not allow.
    explicit MineBaseShowWorldTest(const std::function<void(Json&)>& more = nullptr)
        : ViewWorldFixture(
              [more](Json& data) {
                  data["roleDB"]["level"] = 40;
                  if (more) more(data);
              },
              {&g_mineBaseManager}) {
        world.server().setServerTime(kNow);
        g_svrManager->setServerTime(kNow);
        EasyBuyItemTips::installOpener();
        Heard base;
        send("MineGetData", base);
        EXPECT_TRUE(world.pumpUntil([&] { return base.replies == 1; }));
    }
    // The opener is registered through a static call and would outlive this fixture, so it is
    // taken out again here.
    ~MineBaseShowWorldTest() override { TipManager::setOpener(EasyBuyItemTips::NAME, nullptr); }

    // The selectedPet key is added only when a pet is given. That key decides the mode of an idle
    // site: without it site 2 opens as Idle, with it as Choice.
    std::shared_ptr<MineBaseShow> openSite(const Json& sites, int64_t mineID, const Json& pet = Json()) {
        Json data{{"mineDB", sites}, {"mineID", mineID}};
        if (!pet.is_null()) data["selectedPet"] = pet;
        auto view = openView<MineBaseShow>(data);
        harness().advance(0.1);
        return view;
    }
    std::shared_ptr<MineBaseShow> openOwnSite(int64_t mineID, const Json& pet = Json()) {
        return openSite(g_mineBaseManager->getMineDB(), mineID, pet);
    }
    // Waits for a reply or a failure, so a refused request ends the wait too. Mara is taken as the
    // first entry of friendInfo, so the sample world must keep her there.
    Json marasSites() {
        Heard friends;
        send("MineGetFriendMine", friends);
        EXPECT_TRUE(world.pumpUntil([&] { return friends.replies + friends.failures > 0; }));
        return friends.result["friendInfo"][0]["MineDB"];
    }
    // A null node, or one that is not a widget, counts as disabled.
    static bool enabled(const std::shared_ptr<platform::Node>& node) {
        auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(node);
        return widget && widget->isEnabled();
    }
    // Reads the flag of the running scene and not of a view, since the pause after a tax or reward
    // blocks the whole scene.
    static bool sceneTakesTouches() {
        auto scene = platform::Director::getInstance().getRunningScene();
        return scene && scene->isTouchEnabled();
    }
    // The whole label must equal the text; a label that merely contains it does not count.
    bool tipsShow(const std::string& text) const {
        const auto all = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    template <class T>
    std::shared_ptr<T> dialog() const {
        for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<T>(child)) return tip;
        return nullptr;
    }
    // Works on a copy of the record and replaces just the pets and the score, so the sites fetched
    // by the constructor stay as they were.
    void setPets(const Json& petArray, int64_t allScore = 600) {
        Json record = g_mineBaseManager->getMineBaseData();
        record["petArray"] = petArray;
        record["allScore"] = allScore;
        g_mineBaseManager->setValue("mineBaseData", record);
    }
};

TEST_F(MineBaseShowWorldTest, TheAddButtonsLimitsAndThePetChoice) {
    auto view = openOwnSite(2);
    ASSERT_EQ(view->mode(), MineBaseShow::Mode::Idle);
    EXPECT_TRUE(view->part("btnAdd")->isVisible());
    EXPECT_TRUE(view->part("specialPanel")->isVisible());
    EXPECT_FALSE(view->part("digPanel")->isVisible());
    // With 600 points there are three digging places. The first case has one pet digging and none
    // free; the second has a free pet, 104, but 101 to 103 fill all three places; the third has
    // 102 free and two places left, so the choice opens.
    const struct {
        const char* name;
        Json pets;
        int text;  // 0: the pet choice opens
    } cases[] = {
        {"no free pet", {{"101", {{"state", 1}}}}, 121022},
        {"every place taken", {{"101", {{"state", 1}}}, {"102", {{"state", 1}}}, {"103", {{"state", 1}}}, {"104", {{"state", 0}}}},
         121023},
        {"a free pet and a place", {{"101", {{"state", 1}}}, {"102", {{"state", 0}}}}, 0},
    };
    for (const auto& c : cases) {
        setPets(c.pets);
        // Tips and recorded views from the case before are dropped, otherwise an old message could
        // satisfy the next check.
        TipManager::clearLayer(*g_tipManager->getTipsLayer());
        views.clear();
        view->onAddClicked();
        harness().advance(0.1);
        if (c.text) {
            EXPECT_TRUE(tipsShow(texts::get(c.text))) << c.name;
            EXPECT_TRUE(views.empty()) << c.name;
        } else {
            ASSERT_EQ(views.size(), 1u) << c.name;
            EXPECT_EQ(views[0]["view"], "MineBaseSelectPet");
            EXPECT_EQ(views[0]["data"]["mineID"], 2);
        }
    }

    // The list: the free pet first, the digging one without its select button.
    auto picker = openView<MineBaseSelectPet>({{"mineDB", view->mineDB()}, {"mineID", 2}, {"selectedPet", 103}});
    // The pets are still those of the last case: 102 free and 101 digging. Index 0 is therefore
    // the free pet and index 1 the digging one in the picks below.
    ASSERT_EQ(picker->list().size(), 2u);
    EXPECT_EQ(picker->list()[0]->getID(), 102);
    views.clear();
    picker->closeBtnClick();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["view"], "MineBaseShow");
    // Pet 103 is not in the list at all, so this value can only come from the data the picker was
    // opened with.
    EXPECT_EQ(views[0]["data"]["selectedPet"], 103) << "closing keeps the earlier choice";
    picker->pick(1);  // the digging pet: nothing
    EXPECT_EQ(views.size(), 1u);
    picker->pick(0);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[1]["data"]["selectedPet"], 102);

    // The data recorded by the pick opens the site view again, which checks that the picker hands
    // over all the site view needs.
    auto chosen = openSite(views[1]["data"]["mineDB"], 2, views[1]["data"]["selectedPet"]);
    EXPECT_EQ(chosen->mode(), MineBaseShow::Mode::Choice);
    EXPECT_TRUE(chosen->part("digPanel")->isVisible());
    EXPECT_TRUE(chosen->part("btnDig")->isVisible());
    EXPECT_FALSE(chosen->part("btnAdd")->isVisible());
    EXPECT_FALSE(chosen->part("specialPanel")->isVisible());
    EXPECT_EQ(textOf(chosen->part("lblMpCost")), "x5");
    // Site 2's preview: 520 of 43001, 20 of 43501, 5 of 44001, 1 of 43556, 3 of 44501.
    EXPECT_EQ(chosen->itemsShown().size(), 5u);
}

TEST_F(MineBaseShowWorldTest, TooLittleMpAsksTheQuickBuyAndADigShowsTheDigging) {
    setPets({{"101", {{"state", 1}}}, {"102", {{"state", 0}}}});
    // Adding the difference sets the MP to exactly 3 whatever the role held, which is below the
    // cost of 5.
    g_selfModel->addMp(3 - g_selfModel->getMp());
    auto view = openOwnSite(2, 102);
    ASSERT_EQ(view->mode(), MineBaseShow::Mode::Choice);
    const size_t digs = world.server().requestCount("mineDigMine");
    view->onMineClicked();
    auto quickBuy = dialog<EasyBuyItemTips>();
    ASSERT_TRUE(quickBuy) << "the quick-buy dialog opens";
    EXPECT_EQ(quickBuy->itemID(), ITEM_MP);
    // The shortage is noticed on the client: the count has not moved, so no dig was sent.
    EXPECT_EQ(world.server().requestCount("mineDigMine"), digs);

    // The client's MP is brought back in line with the world's before the real dig. The 5 expected
    // afterwards is 10 less the cost of 5.
    g_selfModel->addMp(10 - g_selfModel->getMp());  // the world's role holds 10
    view->onMineClicked();
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    EXPECT_EQ(world.server().requestCount("mineDigMine"), digs + 1);
    EXPECT_EQ(view->mode(), MineBaseShow::Mode::Digging);
    EXPECT_EQ(JsonField::wholeOr(view->site(), "state", 0), MineBaseManager::kDigging);
    EXPECT_EQ(g_selfModel->getMp(), 5);
    // A fresh dig of 3600 s shows the full hour, and its draw button exists but stays disabled
    // until the protection time has passed.
    EXPECT_EQ(textOf(view->part("lblCountdown")), "01:00:00");
    ASSERT_TRUE(view->actionButton());
    EXPECT_EQ(view->actionButton()->getName(), "btnDraw");
    EXPECT_FALSE(enabled(view->actionButton()));
    // The dig must reach the manager's record as well as the open view, because later views are
    // opened from that record.
    EXPECT_EQ(JsonField::wholeOr(g_mineBaseManager->getMineDB()["2"], "state", 0), MineBaseManager::kDigging);
}

// Site 2 digging for 50 s of 3600 with the protection at 100 s.
class MineBaseShowProtectionTest : public MineBaseShowWorldTest {
protected:
    // The achieveTime is the time left, so 3600 - 3550 gives the 50 s already dug. update() merges
    // these keys into the site and keeps its others.
    MineBaseShowProtectionTest()
        : MineBaseShowWorldTest([](Json& data) {
              Json& site = data["mineBaseDB"]["MineDB"]["2"];
              site.update({{"state", 2}, {"dig_roleId", 10001}, {"dig_name", "Wanderer"}, {"petID2", 10002},
                           {"dig_time", 3600}, {"achieveTime", 3550}});
          }) {}
};

TEST_F(MineBaseShowProtectionTest, TheButtonEnablesOnTheFirstTickPastTheProtectionTime) {
    auto view = openOwnSite(2);
    ASSERT_EQ(view->mode(), MineBaseShow::Mode::Digging);
    ASSERT_TRUE(view->actionButton());
    EXPECT_FALSE(enabled(view->actionButton()));
    // The 50 s already dug and these 49.5 s bring the digging up to the protection mark without
    // passing it. The next 1.2 s carry it over, and the button must enable by itself, with the
    // view left open.
    harness().advance(49.5);
    EXPECT_FALSE(enabled(view->actionButton())) << "100 s is not past the protection";
    harness().advance(1.2);
    EXPECT_TRUE(enabled(view->actionButton()));
}

TEST_F(MineBaseShowWorldTest, TheViewersButtonOnEachKindOfSite) {
    const Json mara = marasSites();
    const struct {
        const char* name;
        bool own;
        int64_t site;
        // The button depends on who looks at the site: its owner draws from a private site and
        // taxes a public one, a digger on another's site ends the dig, and someone who is neither
        // gets no button.
        const char* button;  // "" for none
    } cases[] = {{"owner, private", true, 1, "btnDraw"},
                 {"owner, public", true, 11, "btnTax"},
                 {"the digger on a friend's site", false, 11, "btnDone"},
                 {"a third player's digging", false, 2, ""}};
    for (const auto& c : cases) {
        auto view = c.own ? openOwnSite(c.site) : openSite(mara, c.site);
        ASSERT_EQ(view->mode(), MineBaseShow::Mode::Digging) << c.name;
        auto button = view->actionButton();
        EXPECT_EQ(button ? button->getName() : std::string(), c.button) << c.name;
        if (button) {
            EXPECT_TRUE(button->isVisible()) << c.name;
            EXPECT_TRUE(enabled(button)) << c.name;
        }
        // The view reports a single action button, so the others are checked by name; a leftover
        // visible one would otherwise go unnoticed.
        for (const char* name : {"btnDraw", "btnTax", "btnDone"}) {
            if (!button || button->getName() != name) {
                EXPECT_FALSE(view->part(name)->isVisible()) << c.name << " " << name;
            }
        }
        EXPECT_TRUE(view->part("lblCountdown")->isVisible()) << c.name;
    }
}

TEST_F(MineBaseShowWorldTest, TheTaxPreviewHalvesAndLeavesOutSinglesAndCrystals) {
    const Json site{{"dropData", {{"data", {{"43001", 5}, {"43556", 8}, {"43501", 1}}}, {"otherdata", {{"44001", 3}}}}}};
    // Both drop lists are taxed. Five of 43001 halve to 2 and three of 44001 to 1, rounded down;
    // the single 43501 halves to nothing and is dropped. 43556 is left out altogether, though half
    // of its 8 would be 4.
    const auto items = MineBaseTax::taxPreview(site);
    EXPECT_EQ(items, (MineBaseTax::Items{{43001, 2}, {44001, 1}}));
    // The reward reads just the list it is asked for and takes it whole: nothing is halved, and
    // 43556 and the single 43501 stay in, ordered by item id.
    EXPECT_EQ(MineBaseReward::itemsOf(site, "data"), (MineBaseReward::Items{{43001, 5}, {43501, 1}, {43556, 8}}));
}

TEST_F(MineBaseShowWorldTest, ATaxGoesBackToTheBaseAfterThreeSecondsWithoutTouches) {
    auto view = openOwnSite(11);
    ASSERT_TRUE(view->actionButton());
    // The button opens the dialog, and the request goes out from the dialog's own onTax.
    view->onTaxClicked();
    auto tax = dialog<MineBaseTax>();
    ASSERT_TRUE(tax);
    const size_t taxes = world.server().requestCount("mineTax");
    tax->onTax();
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    EXPECT_EQ(world.server().requestCount("mineTax"), taxes + 1);
    // The open view turns idle as soon as the reply is in, while the return to the base still
    // waits.
    EXPECT_EQ(view->mode(), MineBaseShow::Mode::Idle);
    EXPECT_FALSE(sceneTakesTouches());
    views.clear();
    // After 2.5 s the three-second pause is still running, so no view may open and touches stay
    // off. The further 0.6 s pass its end, when both happen together.
    harness().advance(2.5);
    EXPECT_TRUE(views.empty());
    EXPECT_FALSE(sceneTakesTouches());
    harness().advance(0.6);
    EXPECT_TRUE(sceneTakesTouches());
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["view"], "MineBaseView");
    // The base opens with the sites as they are after the tax, so site 11 must already be idle in
    // them.
    EXPECT_EQ(views[0]["data"]["mineDB"]["11"]["state"], MineBaseManager::kIdle);
}

TEST_F(MineBaseShowWorldTest, ARewardThenLeavingGivesTheTouchesBackAtOnceAndOpensNothing) {
    auto view = openOwnSite(1);
    view->onDrawClicked();
    auto reward = dialog<MineBaseReward>();
    ASSERT_TRUE(reward);
    const size_t rewards = world.server().requestCount("mineGetReward");
    reward->onDraw();
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    EXPECT_EQ(world.server().requestCount("mineGetReward"), rewards + 1);
    EXPECT_FALSE(sceneTakesTouches());
    // Leaving the parent is not enough: the fixture's _view and the local pointer also keep the
    // view alive. Only after both resets is it gone while the pause is still running.
    view->removeFromParent();
    _view.reset();
    view.reset();
    EXPECT_TRUE(sceneTakesTouches()) << "the view went first: the touches come back now";
    views.clear();
    // Four seconds outlast the pause, so a delayed return to the base that had survived the view
    // would show up in views.
    harness().advance(4);
    EXPECT_TRUE(views.empty()) << "no base opens for a view that has gone";
    EXPECT_TRUE(sceneTakesTouches());
}

// Site 1's digging has 30 s to go in the world: it refuses the reward.
class MineBaseShowRefusalTest : public MineBaseShowWorldTest {
protected:
    // The change is made in the world's own data, so the server judges the reward by the same time
    // left that the client shows.
    MineBaseShowRefusalTest()
        : MineBaseShowWorldTest([](Json& data) { data["mineBaseDB"]["MineDB"]["1"]["achieveTime"] = 3550; }) {}
};

TEST_F(MineBaseShowRefusalTest, ARefusedRewardGoesBackToTheBaseWithTheWorldsSites) {
    auto view = openOwnSite(1);
    ASSERT_FALSE(enabled(view->actionButton()));
    // Calling this directly skips both the disabled button and the reward dialog, so the decision
    // is left to the server.
    view->takeReward();  // as if the button had been pressed anyway
    ASSERT_TRUE(world.settle());
    harness().advance(0.1);
    EXPECT_TRUE(tipsShow(texts::get(203462)));
    EXPECT_FALSE(sceneTakesTouches());
    views.clear();
    // A refusal uses the same three-second pause as a success, and 3.1 s take it past the end.
    harness().advance(3.1);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]["view"], "MineBaseView");
    // Site 1 is still digging in the sites handed over: a refused reward must not clear it.
    EXPECT_EQ(views[0]["data"]["mineDB"]["1"]["state"], MineBaseManager::kDigging);
    EXPECT_TRUE(sceneTakesTouches());
}

// What a rich label shows: its characters in order; a picture as {its name}.
std::string shownOf(const std::shared_ptr<platform::Node>& node) {
    // A node of another type, or none, gives a readable text that fails the comparison instead of
    // a crash.
    auto label = std::dynamic_pointer_cast<RichLabel>(node);
    if (!label) return "(no rich label)";
    std::string out;
    // Each label piece adds its characters and any other piece adds the fixed word {picture}.
    // Markup that took effect would therefore show as lost tags or an extra {picture}.
    for (const auto& piece : label->getSpriteArray()) {
        if (auto ch = std::dynamic_pointer_cast<platform::Label>(piece))
            out += ch->getString();
        else
            out += "{picture}";
    }
    return out;
}

TEST_F(MineBaseShowWorldTest, APlayersNameInTheRichLinesIsNeverMarkup) {
    // Unescaped, the name would end the line's own run and show a picture.
    const std::string name = "Eve[/fontColor][image=ui/public/public_211.png][/image][fontColor=ff0000]!";
    // The name is put into a copy of the sites, so the manager's record keeps the real one.
    Json sites = g_mineBaseManager->getMineDB();
    sites["11"]["dig_name"] = name;
    auto view = openSite(sites, 11);
    ASSERT_EQ(view->mode(), MineBaseShow::Mode::Digging);
    // The tags must appear letter by letter as part of the name, with the rest of the sentence
    // intact after them.
    EXPECT_EQ(shownOf(view->part("richHolder")->getChildByName("richLabel")), name + " is digging here");
    view->onTaxClicked();
    auto tax = dialog<MineBaseTax>();
    ASSERT_TRUE(tax);
    // The tax dialog builds its own line from the same name, so it has to escape it separately.
    EXPECT_EQ(shownOf(tax->part("whoseHolder")->getChildByName("richWhose")), "Take a tax from what " + name + " dug?");
}

}  // namespace
