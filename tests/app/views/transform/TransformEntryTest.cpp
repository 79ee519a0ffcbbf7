// Where the city offers the transform: the more-systems panel shows its entry 5100 from
// the role level `mirror_level_2` (42 in the sample controls), as the last of its row,
// and a tap on it opens the transform view.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/layer/l_City/c_SystemIcon.h"
#include "app/layer/l_City/moreSystem.h"
#include "managers/TransformManager.h"

namespace {

class TransformEntryTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        _singletons->create({&g_transformManager});
    }
    moreSystem* open() {
        if (panel) panel->removeFromParent();
        panel = g_sceneManager->showCCSView(moreSystem::NAME, tips(), true, std::nullopt, true);
        return panel ? c_Base::viewOf<moreSystem>(panel.get()) : nullptr;
    }
    static bool lists(const moreSystem& view, int64_t id) {
        const auto& ids = view.shownIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    std::shared_ptr<platform::Node> panel;
};

TEST_F(TransformEntryTest, TheMoreSystemsPanelShowsTheTransformFromItsOpenLevel) {
    for (const auto& [level, listed] : std::vector<std::pair<int64_t, bool>>{{41, false}, {42, true}, {60, true}}) {
        g_selfModel->setLevel(level);
        auto* view = open();
        ASSERT_TRUE(view);
        EXPECT_EQ(lists(*view, 5100), listed) << "role level " << level;
    }
    auto* view = open();
    ASSERT_EQ(view->shownIds().back(), 5100);
    EXPECT_EQ(view->iconOf(5100)->getPosition(), platform::Vec2(445, 115));  // the third of the third row

    auto* icon = c_Base::viewOf<c_SystemIcon>(view->iconOf(5100).get());
    ASSERT_NE(icon, nullptr);
    views.clear();
    icon->onClick();
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back()["folder"], "transform");
    EXPECT_EQ(views.back()["view"], "TransformView");
}

}  // namespace
