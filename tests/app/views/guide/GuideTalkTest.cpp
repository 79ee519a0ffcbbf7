// The tutorial's dialogue box: where each kind of speaker goes and what it shows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/views/guide/GuideTalk.h"
#include "config/ClientDB.h"
#include "launcher/LauncherConfig.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Label.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

class GuideTalkTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        platform::FileUtils::getInstance().addSearchPath(platform::test::fixturesFolder() + "art/", true);
        g_clientDB->loadAll();
    }
    static std::string nameOf(const std::shared_ptr<GuideTalk>& talk) {
        auto label = platform::ui::LayoutReader::findAs<platform::ui::Text>(talk->root(), "lblName");
        return label ? label->getString() : "<none>";
    }
    static bool plateShown(const std::shared_ptr<GuideTalk>& talk) {
        auto plate = platform::ui::LayoutReader::find(talk->root(), "imgName");
        return plate && plate->isVisible();
    }
    static std::string petName(int64_t id) {
        const std::string name = g_clientDB->getBaseDataByID(id).first->at("name").get<std::string>();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) return name;
        return g_clientDB->getTextByID(std::stoll(name));
    }
};

TEST_F(GuideTalkTest, EachSpeakerKindIsPlacedAndNamed) {
    const float right = 640 - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X) - 110;
    struct Case {
        std::optional<int64_t> speaker;
        int side;
        bool portrait, figure, plate;
        int64_t namePet;  // 0: the name is not set
        float x, indent;
    };
    const Case cases[] = {
        {std::nullopt, 1, true, false, true, 10002, 110, 260},
        {10004, 2, true, false, true, 10004, right, 260},
        {GuideTalk::kGuideFigure, 1, false, true, false, 0, 110, 260},
        {GuideTalk::kNarrator, 1, false, false, true, 10009, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speaker.value_or(-1));
        auto talk = GuideTalk::create();
        ASSERT_TRUE(talk->root());
        talk->showDialog(c.speaker, "A line", c.side);
        EXPECT_EQ(talk->portrait() && talk->portrait()->isVisible(), c.portrait);
        EXPECT_EQ(talk->figure() && talk->figure()->isVisible(), c.figure);
        EXPECT_EQ(plateShown(talk), c.plate);
        if (c.namePet) EXPECT_EQ(nameOf(talk), petName(c.namePet));
        if (c.portrait) EXPECT_EQ(talk->portrait()->getPosition().x, c.x);
        if (c.figure) EXPECT_EQ(talk->figure()->getPosition().x, c.x);
        EXPECT_EQ(talk->textIndent(), c.indent);
        ASSERT_TRUE(talk->textLabel());
        EXPECT_EQ(talk->textLabel()->getString(), "A line");
    }
}

TEST_F(GuideTalkTest, APetAfterTheGuideFigureShowsItsNamePlateAgain) {
    auto talk = GuideTalk::create();
    talk->showDialog(GuideTalk::kGuideFigure, "First", 1);
    EXPECT_FALSE(plateShown(talk));
    talk->showDialog(10003, "Second", 2);
    EXPECT_TRUE(plateShown(talk));
    EXPECT_FALSE(talk->figure()->isVisible());
    EXPECT_EQ(nameOf(talk), petName(10003));
    // The right side's text ends at the indent from the right edge.
    EXPECT_EQ(talk->textLabel()->getAnchorPoint().x, 1);
}

TEST_F(GuideTalkTest, ADialogueLooksRight) {
    _scene->addChild(platform::LayerColor::create(platform::Color4B(120, 150, 180, 255)), -1);
    auto talk = GuideTalk::create();
    talk->showDialog(10002, "Welcome to the city! Tap the battle button to start your first fight.", 1);
    _scene->addChild(talk, 5);
    harness().step();
    EXPECT_TRUE(looksLike("guide_talk"));
}

}  // namespace
