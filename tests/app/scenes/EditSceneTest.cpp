// The developers' grid editor: touches toggle rectangles of cells, and saving writes the
// selected indexes in ascending order to the writable folder.
#include "app/scenes/EditScene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/scenes/EditLayer.h"
#include "managers/SceneManager.h"
#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureAnimation.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/ui/EditBox.h"
#include "support/Harness.h"
#include "support/ScreenshotCheck.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

#ifndef NDEBUG
namespace {
// The centre of a cell in design coordinates (cells are 32 wide on the 640 screen).
platform::Vec2 centreOf(int index) {
    // Indexes start at 1, so one is taken off before dividing; the column counts from 1 and the
    // row from 0. Cell 22 gives 21 % 20 + 1 = column 2 and 21 / 20 = row 1.
    const int column = (index - 1) % 20 + 1;
    const int row = (index - 1) / 20;
    // The grid's lower edge is at 320. Cell 22 therefore has its centre at (1.5 * 32, 320 + 1.5 *
    // 32), which is (48, 368).
    return platform::Vec2((column - 0.5f) * 32, 320 + (row + 0.5f) * 32);
}

// Opens the editor through the scene manager, with a temporary folder as the writable path, so
// that a save lands there and can be read back. The paths belong to a shared FileUtils instance
// and would reach later tests, so TearDown puts the old ones back.
class EditSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = platform::FileUtils::getInstance();
        _oldWritable = files.getWritablePath();
        files.setWritablePath(_folder.path());
        _oldSearch = files.getSearchPaths();
        files.addSearchPath(platform::test::sourceFolder() + "res/", true);
        // The paths are set before the scene is built. If this ASSERT fails, the test body is
        // skipped but TearDown still runs.
        ASSERT_TRUE(g_sceneManager->changeScene(EditScene::NAME));
        _harness.step();
        _scene = std::dynamic_pointer_cast<EditScene>(platform::Director::getInstance().getRunningScene());
        ASSERT_TRUE(_scene);
        _layer = _scene->layer();
    }
    void TearDown() override {
        platform::FileUtils::getInstance().setWritablePath(_oldWritable);
        platform::FileUtils::getInstance().setSearchPaths(_oldSearch);
    }
    std::string saved() const { return platform::test::TempDir::read(_folder / "rect.config"); }

    platform::test::Harness _harness;
    platform::test::SingletonScope _singletons{&g_sceneManager};
    platform::test::TempDir _folder;
    std::string _oldWritable;
    std::vector<std::string> _oldSearch;
    std::shared_ptr<EditScene> _scene;
    // A plain pointer into the scene, valid as long as _scene holds it.
    EditLayer* _layer = nullptr;
};
}  // namespace

TEST_F(EditSceneTest, CellIndexesRunFromTheBottomLeftAndOffTheGridIsNone) {
    struct Case {
        platform::Vec2 point;
        int index;
    };
    // The edges differ by axis. Across, a cell owns its right edge: 32 is still cell 1, 33 is cell
    // 2 and 0 is off the grid. Upwards, it owns its lower edge: 320 is inside, 352 already starts
    // the second row at cell 21, and 960 is outside.
    for (const Case& c : {Case{{1, 321}, 1}, Case{{32, 320}, 1}, Case{{33, 320}, 2}, Case{{639, 959}, 400},
                          Case{{1, 352}, 21}, Case{{320, 319}, 0}, Case{{320, 960}, 0}, Case{{0, 400}, 0}})
        EXPECT_EQ(_layer->cellAt(c.point), c.index) << c.point.x << "," << c.point.y;
}

TEST_F(EditSceneTest, TouchesToggleRectanglesAndSavingWritesThemAscending) {
    EXPECT_EQ(EditScene::create()->getChildrenCount(), 1u);  // the editor layer alone
    // Nothing selected saves as "{}".
    ASSERT_TRUE(_harness.tap(*_scene->layer()->getChildByName("save")));
    EXPECT_EQ(saved(), "{}");

    // A tap inside cell 1 toggles cell 1 alone.
    EXPECT_TRUE(_harness.tap(centreOf(1)));
    EXPECT_TRUE(_layer->isSelected(1));
    EXPECT_FALSE(_layer->isSelected(2));
    EXPECT_TRUE(_harness.tap(centreOf(1)));
    EXPECT_FALSE(_layer->isSelected(1));

    // A drag from cell 1 to cell 22 toggles 1, 2, 21 and 22; the same drag again clears them.
    EXPECT_TRUE(_harness.drag(centreOf(1), centreOf(22)));
    EXPECT_EQ(_layer->configText(), "{1,2,21,22}");
    // One node stands for one selected cell, so the count must follow the selection both ways.
    EXPECT_EQ(_layer->cells()->getChildrenCount(), 4u);
    // Drawn from the opposite corner, so the rectangle may not depend on which end the touch began
    // at.
    EXPECT_TRUE(_harness.drag(centreOf(22), centreOf(1)));
    EXPECT_EQ(_layer->configText(), "{}");
    EXPECT_EQ(_layer->cells()->getChildrenCount(), 0u);

    // Selected last-first, saved first-last; each save replaces the file.
    _harness.tap(centreOf(400));
    _harness.tap(centreOf(1));
    ASSERT_TRUE(_layer->save());
    EXPECT_EQ(saved(), "{1,400}");
    _harness.tap(centreOf(400));
    // This time through the button, after cell 400 was toggled off. The shorter text shows that
    // nothing of "{1,400}" is left in the file.
    ASSERT_TRUE(_harness.tap(*_scene->layer()->getChildByName("save")));
    EXPECT_EQ(saved(), "{1}");
}

TEST_F(EditSceneTest, APreviewFollowsTheTypedPointAndPausesOnThePress) {
    auto* armature = _layer->preview();
    ASSERT_TRUE(armature);
    EXPECT_TRUE(armature->getAnimation().isPlaying());
    auto x = std::dynamic_pointer_cast<platform::ui::EditBox>(_layer->getChildByName("X"));
    auto y = std::dynamic_pointer_cast<platform::ui::EditBox>(_layer->getChildByName("Y"));
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->getText(), "0");
    x->setText("120");
    y->setText("45");
    // Reads both boxes and places the preview there; it is called directly, without typing on the
    // screen.
    _layer->movePreview();
    EXPECT_EQ(armature->getPosition(), platform::Vec2(120, 45));

    auto pause = _layer->getChildByName("pause");
    ASSERT_TRUE(_harness.tap(*pause));
    EXPECT_TRUE(armature->getAnimation().isPause());
    // The same button toggles, so a second press must let the animation run on.
    ASSERT_TRUE(_harness.tap(*pause));
    EXPECT_FALSE(armature->getAnimation().isPause());
}

TEST_F(EditSceneTest, TheGridShowsItsSelectedCellsBehindTheLines) {
    platform::test::ScreenshotCheck shots;
    // Cell 45 is column 5 of row 2, so the drag selects five columns by three rows, 15 cells at
    // the lower left. Cell 400 adds the opposite corner.
    _harness.drag(centreOf(1), centreOf(45));
    _harness.tap(centreOf(400));
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/EditScene.png"));
    // A selected cell is drawn inside; an unselected cell's centre stays the background.
    EXPECT_NE(shots.at(centreOf(1).x, centreOf(1).y), shots.at(centreOf(200).x, centreOf(200).y));
}
#endif
