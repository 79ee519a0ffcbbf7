// Pictures of the launcher's screens: the title screen with the loader, the update
// prompt, the download screen after a failed download, and the force-update screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StartRoadFixture.h"
#include "launcher/LoadRes.h"
#include "platform/device/ScriptedNativeBridge.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "support/ScreenshotCheck.h"

using platform::Json;
using Target = Launcher::TargetPlatform;

namespace {

// Each test sets the server's answers, starts the launcher and pumps until a state shows that the
// screen is up, and only then compares the picture.
class LauncherScreens : public StartRoadFixture {
protected:
    // Call this before the start, because the launcher asks for these answers as it comes up. The
    // world information carries the update type and the address of the version file; the entry
    // stands under "android" alone, so it serves startPhone() and not a desktop target.
    void offer(const Json& updateType, const Json& entry) {
        world.server().setWorldInfo({{"code", "success"},
                                     {"data",
                                      {{"updateServerList", Json::array({{{"update_url", world.server().versionFileUrl()},
                                                                          {"updateType", updateType},
                                                                          {"force_update_url", world.server().baseUrl() + "/notice"}}})},
                                       {"worldInfo", world.server().serverListUrl()}}}});
        world.server().setVersionFile({{"android", entry}});
    }
    std::shared_ptr<LauncherScene> startPhone() {
        return start(Target::Android, std::make_shared<platform::ScriptedNativeBridge>());
    }
};

TEST_F(LauncherScreens, TitleScreenWithTheLoader) {
    platform::test::ScreenshotCheck shots;
    auto scene = start(Target::Linux);
    // The world information comes over loopback, so the number of frames until the loader runs is
    // not fixed; the wait allows up to 20 seconds.
    ASSERT_TRUE(world.pumpUntil([&] { return scene->loadgame()->running(); }, 20));
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/launcher_title.png"));
}

TEST_F(LauncherScreens, UpdatePrompt) {
    platform::test::ScreenshotCheck shots;
    // The key 10000000 is the shipped v_1_0_0 written as a number, so this patch is the one the
    // running version needs. p1.zip is announced here but never added to the server, which is what
    // makes the download fail later.
    offer(2, {{"curVersion", "v_1_0_2"}, {"update", {{"10000000", {{"file_name", "p1.zip"}, {"file_size", 10}}}}}});
    auto scene = startPhone();
    ASSERT_TRUE(world.pumpUntil([&] { return scene->bt1() != nullptr; }, 20));
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/launcher_update_prompt.png"));

    // A patch that is not there fails its download: the screen says so and stays.
    world.pump();
    ASSERT_TRUE(world.harness().tap(*scene->bt1()));
    // The expected message is read from the launcher's own text table, so this wait does not
    // depend on its wording.
    const std::string failed = g_launcher->getTextByID(LauncherScene::TEXT_DOWNLOAD_FAILED);
    ASSERT_TRUE(world.pumpUntil([&] { return scene->progressLabel()->getString() == failed; }, 20));
    // The chain holds one patch, and the counter still names it after the failure.
    EXPECT_EQ(scene->updateLable()->getString(), "(1/1)");
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/launcher_download_failed.png"));
}

TEST_F(LauncherScreens, ForceUpdate) {
    platform::test::ScreenshotCheck shots;
    // Type 1 forces the update by itself: the version offered equals the shipped one and the patch
    // map is empty, yet bt3 appears.
    offer(1, {{"curVersion", "v_1_0_0"}, {"update", Json::object()}});
    auto scene = startPhone();
    ASSERT_TRUE(world.pumpUntil([&] { return scene->bt3() != nullptr; }, 20));
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/launcher_force_update.png"));
}

}  // namespace
