// The developers' ten-summon scene: it shows the ten-summon panel alone, made by its class
// name, and stays empty (with one log line) while no class of that name is registered.
#include "app/scenes/UnitScene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/common/c_Base.h"
#include "managers/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

#ifndef NDEBUG
namespace {
// Stands in for the summoning views' panel: its init puts a background in place.
class StandInTenInfo : public c_Base {
public:
    void init() override {
        ++initRuns;
        auto bg = platform::Node::create();
        bg->setName("bg");
        bg->setPosition(platform::Vec2(320, 480));
        self()->addChild(bg);
    }
    int initRuns = 0;
};

class UnitSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        _previous = platform::Log::setSink([this](platform::LogLevel level, std::string_view text) {
            if (level >= platform::LogLevel::Warning) _lines.emplace_back(text);
        });
    }
    void TearDown() override { platform::Log::setSink(_previous); }

    std::shared_ptr<UnitScene> open() {
        EXPECT_TRUE(g_sceneManager->changeScene(UnitScene::NAME, {{"pets", {10001}}}));
        _harness.step();
        return std::dynamic_pointer_cast<UnitScene>(platform::Director::getInstance().getRunningScene());
    }

    platform::test::Harness _harness;
    platform::test::SingletonScope _singletons{&g_sceneManager};
    platform::Log::Sink _previous;
    std::vector<std::string> _lines;
};
}  // namespace

// Declared first: the class table is the process's, and the next test fills it.
TEST_F(UnitSceneTest, WithoutThePanelClassTheSceneIsEmptyAndSaysSoOnce) {
    ASSERT_FALSE(c_Base::hasClass(c_Base::getFolder(UnitScene::PANEL), UnitScene::PANEL));
    auto scene = UnitScene::create(nullptr);
    EXPECT_FALSE(scene->panel());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    ASSERT_EQ(_lines.size(), 1u);
    EXPECT_NE(_lines[0].find("DrawTenInfo"), std::string::npos);
}

TEST_F(UnitSceneTest, TheSceneShowsTheRegisteredPanelAloneAndKeepsNoData) {
    c_Base::ccsClass<StandInTenInfo>(UnitScene::PANEL);
    ASSERT_TRUE(SceneManager::hasSceneClass(UnitScene::NAME));

    // Made on its own it holds the panel and nothing else.
    auto made = UnitScene::create(nullptr);
    ASSERT_EQ(made->getChildrenCount(), 1u);
    EXPECT_EQ(made->getChildren().front(), made->panel());

    auto scene = open();
    ASSERT_TRUE(scene);
    auto* panel = c_Base::viewOf<StandInTenInfo>(scene->panel().get());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getClassName(), "DrawTenInfo");
    EXPECT_EQ(panel->initRuns, 1);
    EXPECT_TRUE(scene->panel()->getChildByName("bg"));
    EXPECT_EQ(scene->panel()->getParent(), scene.get());
    EXPECT_TRUE(_lines.empty());

    // The data it was made with is not passed on.
    EXPECT_TRUE(scene->getSceneData().is_null());
    ASSERT_TRUE(g_sceneManager->changeScene(UnitScene::NAME));
    EXPECT_EQ(g_sceneManager->getLastSceneData(), (platform::Json{{"from", "UnitScene"}, {"to", "UnitScene"}}));
}
#endif
