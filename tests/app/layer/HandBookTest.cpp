// The pet handbook against the local world: the one collection request a moment after
// opening, the qualities the role level shows, the groups and their heights, the counts of
// listed kinds, tabs that send nothing more, and replies that are refused or come too late.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/layer/l_HandBookIconBg.h"
#include "app/layer/l_HandBookLayer.h"
#include "app/network/ServerLinkFixture.h"
#include "engine/ConfigTable.h"
#include "managers/GAudioManager.h"
#include "managers/PetManager.h"
#include "managers/UIHelper.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

class HandBookTest : public ServerLinkFixture {
protected:
    void SetUp() override {
        g_clientDB->loadAll();
        singletons.create({&g_uiHelper, &g_petManager, &g_audioManager});
        c_Base::install();
        g_selfModel->setLevel(20);
        world.server().onAct("getAlbumData", [](const Json&, const devserver::Request&) {
            return Reply::success({{"albumDB", {10001, 10011, 10009}}});
        });
    }
    l_HandBookLayer& open() {
        auto node = g_sceneManager->showCCSView("l_HandBookLayer", g_sceneManager->getTipsLayer());
        EXPECT_TRUE(node);
        handbook = node;
        return *c_Base::viewOf<l_HandBookLayer>(node.get());
    }
    // Frames on the virtual clock until the reply has come.
    void arrive() {
        world.pumpUntil([] { return false; }, 1.0);
    }
    l_HandBookLayer& view() { return *c_Base::viewOf<l_HandBookLayer>(handbook.get()); }
    std::vector<int> qualities() {
        std::vector<int> shown;
        auto list = std::dynamic_pointer_cast<platform::ui::ListView>(view().getUI("ListView"));
        for (const auto& item : list->getItems()) {
            for (const auto& child : item->getChildren())
                if (auto* group = c_Base::viewOf<l_HandBookIconBg>(child.get())) {
                    const std::string name =
                        std::dynamic_pointer_cast<platform::ui::Text>(group->getUI("txt_color_2"))->getString();
                    for (int q = 0; q <= 5; ++q)
                        if (name == text(l_HandBookIconBg::kFirstQualityText + q)) shown.push_back(q);
                }
        }
        return shown;
    }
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
        g_clientDB->findTable("pet")->put(ConfigKey(id), Json{{"ID", id}, {"name", "Kind"}, {"camp", camp},
                                                               {"quality", quality}, {"folder", "pet"},
                                                               {"code1", "pet" + std::to_string(id)}});
    }

    platform::NodePtr handbook;
};

TEST_F(HandBookTest, TheCollectionIsAskedForOnceAQuarterSecondAfterOpening) {
    open();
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
            EXPECT_EQ(planCount(), "2/4");
        }
        view().onCloseBtnClick();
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
    EXPECT_EQ(heights(), (std::vector<float>{275, 275, 425}));
    EXPECT_EQ(planCount(), "0/10");
}

TEST_F(HandBookTest, ARefusedRequestLeavesTheHandbookEmpty) {
    world.server().onAct("getAlbumData", [](const Json&, const devserver::Request&) { return Reply::error("common_error"); });
    open();
    arrive();
    EXPECT_FALSE(view().hasCollection());
    view().btClicked(2);
    EXPECT_TRUE(heights().empty());
    EXPECT_EQ(planCount(), "0/0");
}

TEST_F(HandBookTest, AReplyAfterTheHandbookClosedIsDropped) {
    world.server().onAct("getAlbumData", [](const Json&, const devserver::Request&) {
        Reply held = Reply::success({{"albumDB", {10001}}});
        held.neverAnswer = true;
        return held;
    });
    open();
    world.pumpUntil([this] { return received("getAlbumData") == 1; }, 1.0);
    std::weak_ptr<platform::Node> gone = handbook;
    view().onCloseBtnClick();
    handbook.reset();
    world.pumpFor(0.5);
    EXPECT_TRUE(gone.expired());
    world.server().releaseHeld();
    world.pumpFor(1.0);
    EXPECT_EQ(received("getAlbumData"), 1u);

    // Closed before its quarter second: nothing is asked at all.
    open();
    view().onCloseBtnClick();
    handbook.reset();
    world.pumpFor(1.0);
    EXPECT_EQ(received("getAlbumData"), 1u);
}

}  // namespace
