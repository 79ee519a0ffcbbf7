// The pet handbook against the local world: the one collection request a moment after
// opening, the qualities the role level shows, the groups and their heights, the counts of
// listed kinds, tabs that send nothing more, and replies that are refused or come too late.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_HandIcon.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/layer/l_HandBookIconBg.h"
#include "app/layer/l_HandBookLayer.h"
#include "app/network/ServerLinkFixture.h"
#include "data/Pet.h"
#include "engine/ConfigTable.h"
#include "managers/GAudioManager.h"
#include "managers/PetManager.h"
#include "managers/UIHelper.h"
#include "platform/input/EventCustom.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

namespace {

// Drives the pet handbook against a local server whose answer to the collection request is set per
// test. open() shows the handbook and arrive() runs frames until the delayed request and its reply
// are through; before that, the list and the counts are still empty. The helpers read qualities,
// heights, counts and icons back from the nodes, in list order. The role level has to be set
// before open(). The last tests cover a refused request, a reply that comes after closing, and
// taps on a kind.
class HandBookTest : public ServerLinkFixture {
protected:
    void SetUp() override {
        g_clientDB->loadAll();
        singletons.create({&g_uiHelper, &g_petManager, &g_audioManager});
        c_Base::install();
        // Below both control levels, so the best qualities stay hidden unless a test raises the
        // level.
        g_selfModel->setLevel(20);
        // The default answer. A test that needs another one sets it again under the same name
        // before it opens the handbook.
        world.server().onAct("getAlbumData", [](const Json&, const devserver::Request&) {
            return Reply::success({{"albumDB", {10001, 10011, 10009}}});
        });
    }
    l_HandBookLayer& open() {
        auto node = g_sceneManager->showCCSView("l_HandBookLayer", g_sceneManager->getTipsLayer());
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(node);
        handbook = node;
        return *c_Base::viewOf<l_HandBookLayer>(node.get());
    }
    // Frames on the virtual clock until the reply has come.
    void arrive() {
        // The condition is never true, so this runs for the full second, well past the quarter
        // second before the request.
        world.pumpUntil([] { return false; }, 1.0);
    }
    // Looked up afresh from the held node on each call. It must not be used once a test has reset
    // handbook.
    l_HandBookLayer& view() { return *c_Base::viewOf<l_HandBookLayer>(handbook.get()); }
    std::vector<int> qualities() {
        std::vector<int> shown;
        auto list = std::dynamic_pointer_cast<platform::ui::ListView>(view().getUI("ListView"));
        for (const auto& item : list->getItems()) {
            for (const auto& child : item->getChildren())
                if (auto* group = c_Base::viewOf<l_HandBookIconBg>(child.get())) {
                    const std::string name =
                        std::dynamic_pointer_cast<platform::ui::Text>(group->getUI("txt_color_2"))->getString();
                    // Turns the shown name back into its quality by trying the six quality texts.
                    // A group with any other name adds nothing, so the result would come out too
                    // short.
                    for (int q = 0; q <= 5; ++q)
                        if (name == text(l_HandBookIconBg::kFirstQualityText + q)) shown.push_back(q);
                }
        }
        return shown;
    }
    // One height per list item, from the first to the last, to be compared with the order of
    // qualities().
    std::vector<float> heights() {
        std::vector<float> shown;
        auto list = std::dynamic_pointer_cast<platform::ui::ListView>(view().getUI("ListView"));
        for (const auto& item : list->getItems()) shown.push_back(item->getContentSize().height);
        return shown;
    }
    std::string planCount() {
        return std::dynamic_pointer_cast<platform::ui::Text>(view().getUI("txt_num"))->getString();
    }
    void petRow(int64_t id, int camp, int quality) {
        // Goes into the table in memory, so it must run before the handbook is opened and builds
        // its groups.
        g_clientDB->findTable("pet")->put(ConfigKey(id), Json{{"ID", id}, {"name", "Kind"}, {"camp", camp},
                                                               {"quality", quality}, {"folder", "pet"},
                                                               {"code1", "pet" + std::to_string(id)}});
    }

    // The kind icons shown now, in list order.
    std::vector<c_HandIcon*> icons() {
        std::vector<c_HandIcon*> found;
        // Visits a node before its children and the children in order, which gives the icons in
        // list order. It is a std::function so that the lambda can call itself.
        std::function<void(const platform::NodePtr&)> walk = [&](const platform::NodePtr& node) {
            if (auto* icon = c_Base::viewOf<c_HandIcon>(node.get())) found.push_back(icon);
            for (const auto& child : node->getChildren()) walk(child);
        };
        walk(view().getUI("ListView"));
        return found;
    }
    l_DetailedInfo* detail() {
        // Only direct children of the handbook are searched, so a detail page opened in another
        // layer would not be found.
        for (const auto& child : handbook->getChildren())
            if (auto* found = c_Base::viewOf<l_DetailedInfo>(child.get())) return found;
        return nullptr;
    }

    // The test's own hold on the node. It has to be reset where a test wants the closed handbook
    // to be destroyed.
    platform::NodePtr handbook;
};

TEST_F(HandBookTest, TheCollectionIsAskedForOnceAQuarterSecondAfterOpening) {
    open();
    // Still short of the quarter second, so nothing may have been sent yet.
    world.pumpFor(0.2);
    EXPECT_EQ(received("getAlbumData"), 0u);
    EXPECT_FALSE(view().hasCollection());
    EXPECT_EQ(planCount(), "0/0");
    arrive();
    EXPECT_EQ(received("getAlbumData"), 1u);
    ASSERT_TRUE(view().hasCollection());
    // Camp 1 at level 20: qualities 3, 4 and 5; the unlisted kind and the quality-0 kind
    // count for nothing though both are collected.
    EXPECT_EQ(qualities(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(planCount(), "1/3");

    // The last tab clicked is 2, so going back to camp 1 afterwards is a real change and must
    // build the same groups again.
    for (int camp : {2, 3, 1, 2}) view().btClicked(camp);
    world.pumpFor(1.0);
    EXPECT_EQ(received("getAlbumData"), 1u) << "tabs send nothing more";
    view().btClicked(1);
    EXPECT_EQ(qualities(), (std::vector<int>{3, 4, 5}));
}

TEST_F(HandBookTest, TheBestQualitiesJoinAtTheTwoControlLevels) {
    struct Case {
        int level, begin;
        std::vector<int> camp2;
    };
    // 29 is one short of the first control level. The first index falls from 2 to 1 to 0, but camp
    // 2 looks the same at 50 as at 30, so the last step is checked on camp 1.
    for (const Case& c : {Case{29, 2, {2, 3, 5}}, Case{30, 1, {1, 2, 3, 5}}, Case{50, 0, {1, 2, 3, 5}}}) {
        SCOPED_TRACE(c.level);
        g_selfModel->setLevel(c.level);
        open();
        EXPECT_EQ(view().beginIndex(), c.begin);
        arrive();
        view().btClicked(2);
        EXPECT_EQ(qualities(), c.camp2);
        view().btClicked(1);
        if (c.begin == 0) {
            EXPECT_EQ(qualities().front(), 0) << "the best quality first";
            // At level 20 this camp reads 1/3. With quality 0 shown, one more kind is listed and
            // it is collected, so both numbers rise by one.
            EXPECT_EQ(planCount(), "2/4");
        }
        view().onCloseBtnClick();
        // Lets the closing finish and passes the short time in which another dialog would be
        // refused, before the next round opens one.
        world.pumpFor(0.5);
    }
}

TEST_F(HandBookTest, GroupsOfFourAndFiveKindsTakeOneAndTwoRows) {
    for (int64_t id : {10100, 10101, 10102, 10103}) petRow(id, 3, 3);
    for (int64_t id : {10104, 10105, 10106, 10107}) petRow(id, 3, 4);  // with 10003, five of quality 4
    petRow(10140, 3, 3);  // past the handbook's last id
    open();
    arrive();
    view().btClicked(3);
    EXPECT_EQ(qualities(), (std::vector<int>{2, 3, 4}));
    // Four kinds fit into one row of 275, and the fifth opens a second row, which adds 150. The
    // single kind of quality 2 takes a full row as well.
    EXPECT_EQ(heights(), (std::vector<float>{275, 275, 425}));
    // One, four and five kinds make 10. Had the id past the end been counted, this would read 11.
    EXPECT_EQ(planCount(), "0/10");
}

TEST_F(HandBookTest, ARefusedRequestLeavesTheHandbookEmpty) {
    world.server().onAct("getAlbumData", [](const Json&, const devserver::Request&) { return Reply::error("common_error"); });
    open();
    arrive();
    EXPECT_FALSE(view().hasCollection());
    // Changing the tab without a collection must not build any groups either.
    view().btClicked(2);
    EXPECT_TRUE(heights().empty());
    EXPECT_EQ(planCount(), "0/0");
}

TEST_F(HandBookTest, AReplyAfterTheHandbookClosedIsDropped) {
    world.server().onAct("getAlbumData", [](const Json&, const devserver::Request&) {
        Reply held = Reply::success({{"albumDB", {10001}}});
        // The server receives the request but keeps the reply back until releaseHeld(), so the
        // test decides when it arrives.
        held.neverAnswer = true;
        return held;
    });
    open();
    // Stops as soon as the server has the request, so the handbook is closed while the reply is
    // still outstanding.
    world.pumpUntil([this] { return received("getAlbumData") == 1; }, 1.0);
    // Watches the node without keeping it alive. It can only expire once handbook, the test's own
    // strong pointer, is reset as well.
    std::weak_ptr<platform::Node> gone = handbook;
    view().onCloseBtnClick();
    handbook.reset();
    world.pumpFor(0.5);
    EXPECT_TRUE(gone.expired());
    // The reply now comes in with the handbook destroyed, and the frames that follow must get by
    // without touching it.
    world.server().releaseHeld();
    world.pumpFor(1.0);
    EXPECT_EQ(received("getAlbumData"), 1u);

    // Closed before its quarter second: nothing is asked at all.
    open();
    // No frame runs between opening and closing, so the delayed request is still waiting and must
    // be dropped. The count stays at the 1 from the first half.
    view().onCloseBtnClick();
    handbook.reset();
    world.pumpFor(1.0);
    EXPECT_EQ(received("getAlbumData"), 1u);
}

TEST_F(HandBookTest, AKindTapOpensItsDetailPageUnlessTheFingerWandersOrTheDialogIsRefused) {
    open();
    arrive();
    auto shown = icons();
    // Two kinds are needed: one for the tap that opens the page and another for the tap that is
    // refused.
    ASSERT_GE(shown.size(), 2u);
    using Type = platform::ui::Widget::TouchEventType;
    auto pictureOf = [](c_HandIcon* icon) { return icon->getUI("Img_HeroIcon"); };
    const platform::Vec2 at = platform::test::Harness::worldCentre(*pictureOf(shown[0]));

    // A finger that wanders farther than 100 points, and one that ends beside the picture.
    shown[0]->iconTouch(Type::BEGAN, at);
    // The finger goes 101 points away and comes back before it lifts, so the icon must remember
    // the wandering and not just compare the end point.
    shown[0]->iconTouch(Type::MOVED, at + platform::Vec2(101, 0));
    shown[0]->iconTouch(Type::ENDED, at);
    shown[0]->iconTouch(Type::BEGAN, at);
    // There is no move in this gesture, so here only the end point beside the picture can rule out
    // the tap.
    shown[0]->iconTouch(Type::ENDED, at + platform::Vec2(0, 200));
    EXPECT_FALSE(detail());

    // Collected or not, a tap opens the kind's detail page in the handbook, with a fresh
    // record of the kind and the click sound.
    int clicks = 0;
    // Added after the two failed gestures, so the count covers only the taps that follow.
    auto listener = platform::Director::getInstance().getEventDispatcher().addCustomEventListener(
        GAudioManager::CLICKED_EVENT, [&](platform::EventCustom&) { ++clicks; });
    shown[0]->iconTouch(Type::BEGAN, at);
    // 60 points is within the allowed 100, so this still counts as a tap.
    shown[0]->iconTouch(Type::MOVED, at + platform::Vec2(60, 0));
    shown[0]->iconTouch(Type::ENDED, at);
    l_DetailedInfo* opened = detail();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->getCurIndex(), c_HandIcon::kDetailPage);
    ASSERT_TRUE(opened->getData());
    const int64_t kind = opened->getData()->getBase()->value("ID", int64_t{0});
    EXPECT_GE(kind, 10001);
    EXPECT_NE(std::static_pointer_cast<BaseData>(g_petManager->getPetByTypeID(kind)), opened->getData()) << "not one of the player's pets";
    EXPECT_EQ(clicks, 1);

    // A second tap within 0.2 s: the dialog is refused, and not even the click sounds.
    const platform::Vec2 next = platform::test::Harness::worldCentre(*pictureOf(shown[1]));
    shown[1]->iconTouch(Type::BEGAN, next);
    // No frames have run since the first tap, so the clock stands still and this one falls within
    // the 0.2 s.
    shown[1]->iconTouch(Type::ENDED, next);
    EXPECT_EQ(clicks, 1);
    // The same view as before: the first page stays open and was not replaced by one for the
    // second kind.
    EXPECT_EQ(detail(), opened);
}

}  // namespace
