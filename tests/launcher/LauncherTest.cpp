/*
 * Exercises the launcher's start-up and its helper functions with real files in the writable
 * folder and a harness that supplies the frame size and moves time forward. Launcher::load derives
 * the design size, the centre and the adaptation values from the frame, so a test sets the frame
 * size before loading. The adaptation and the game version land in the shared g_launcherConfig,
 * which outlives one load and is therefore checked again after a restart. Texts and server names
 * are asked of a launcher instance, while the file, digest, delay and scene helpers are static and
 * need none.
 */
#include "launcher/Launcher.h"

#include <nlohmann/json.hpp>

#include "LauncherFixture.h"
#include "platform/core/Log.h"
#include "platform/crypto/Md5.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {

using platform::Json;
using Target = Launcher::TargetPlatform;

class LauncherTest : public LauncherFixture {};

TEST_F(LauncherTest, LoadSetsUpTheScreenAndTakesTheAdaptationFromTheWindow) {
    harness().director().setFrameSize({1536, 2048});
    Launcher& first = Launcher::load({Target::Linux, nullptr});
    // The first start sees the frame as the native start-up left it.
    EXPECT_NEAR(g_launcherConfig.ADPAT_OFFSET_X, 42.67, 0.005);
    EXPECT_EQ(g_launcherConfig.ADPAT_SUB_HEIGHT, 0);
    EXPECT_EQ(first.sizeInPixels, platform::Size(1536, 2048));
    // The height stays at 960 and the width follows the frame's shape: 1536 * 960 / 2048 = 720.
    // The centre checked below is half of each, 360 and 480.
    EXPECT_EQ(first.size, platform::Size(720, 960));
    EXPECT_EQ(first.cx, 360);
    EXPECT_EQ(first.cy, 480);
    EXPECT_EQ(first.writablePath, _writable.string() + "/");
    EXPECT_EQ(g_launcherConfig.GAME_VERSION, 10'000'000);  // res/version.json: v_1_0_0

    // A restart sees the design size the previous run set, and starts again from the
    // shipped version with empty server-list fields.
    g_launcherConfig.GAME_VERSION = 10'000'005;
    first.AccountSvr = "http://accounts";
    first.GameSvrList().push_back(Json{{"gameID", 1}});
    Launcher& again = Launcher::load({Target::Linux, nullptr});
    // With a design width of 720 the offset is half of what exceeds 640: (720 - 640) / 2 = 40. The
    // first load gave 42.67 for the same frame, so the value depends on the state that load finds.
    EXPECT_NEAR(g_launcherConfig.ADPAT_OFFSET_X, 40, 0.005);
    // The 10'000'005 set by hand above must not survive a load, or a restart would take itself for
    // an already patched version.
    EXPECT_EQ(g_launcherConfig.GAME_VERSION, 10'000'000);
    EXPECT_EQ(again.AccountSvr, "");
    EXPECT_TRUE(again.GameSvrList().empty());
    EXPECT_EQ(again.UpdateSvr, "");
}

TEST_F(LauncherTest, TallFrameGetsTheExtraHeight) {
    harness().director().setFrameSize({1080, 1920});
    Launcher& launcher = Launcher::load({Target::Windows, nullptr});
    // The width stays at 640 and the height grows with the frame: 1920 * 640 / 1080 = 1137.78. The
    // extra height checked below is what exceeds 960, that is 177.78.
    EXPECT_NEAR(launcher.height, 1137.78, 0.01);
    EXPECT_EQ(launcher.width, 640);
    EXPECT_NEAR(g_launcherConfig.ADPAT_SUB_HEIGHT, 177.78, 0.005);
    EXPECT_EQ(harness().director().getResolutionPolicy(), platform::ResolutionPolicy::SHOW_ALL);
}

TEST_F(LauncherTest, TextsComeFromTheLauncherTable) {
    Launcher& launcher = build(Target::Linux);
    EXPECT_EQ(launcher.getTextByID(100009), "Retry");
    EXPECT_EQ(launcher.getTextByID(100011), "A new update is available.\nDownload it now?");
    platform::LogCapture log;
    // An unknown id yields an empty text and a log line naming the id, so a caller can show the
    // result without testing for a missing entry.
    EXPECT_EQ(launcher.getTextByID(4242), "");
    EXPECT_TRUE(log.contains("4242"));
}

TEST_F(LauncherTest, TextsWithArgumentsAreFormatsFilledSafely) {
    std::filesystem::create_directories(writablePath("config"));
    // In this raw string the JSON holds an escaped backslash followed by n, so the parsed value
    // has those two characters and no line break. The expected texts below contain a real line
    // break, which shows that getTextByID converts the pair.
    writeFile(writablePath("config/TextNode_Launcher.json"),
              R"([{"id": 1, "value": "Patch %d of %d\\n%s"}, {"id": 2, "value": "100%% and %d %s"}])");
    // The writable folder has to be a search path before the texts are asked for, because ids 1
    // and 2 exist in the table written here.
    platform::FileUtils::getInstance().addSearchPath(_writable.string() + "/", true);
    Launcher& launcher = build(Target::Linux);
    EXPECT_EQ(launcher.getTextByID(1, 2, 3, "now"), "Patch 2 of 3\nnow");
    // Fewer arguments than placeholders: the rest stay as written, nothing is read past.
    EXPECT_EQ(launcher.getTextByID(2, 5), "100% and 5 %s");
    // Without arguments the placeholders stay, yet the line break is still converted, so that
    // conversion does not depend on the filling.
    EXPECT_EQ(launcher.getTextByID(1), "Patch %d of %d\n%s");
}

TEST_F(LauncherTest, ServerNameOfTheFirstMatchingEntry) {
    Launcher& launcher = build(Target::Linux);
    // The ids come as text and as numbers, and both forms of 7 match, so the order of the entries
    // decides: North wins over Second. The search for 8 has to pass the id that is no number and
    // the entry that is no object without failing.
    launcher.GameSvrList() = Json::array({Json{{"gameID", "7"}, {"name", "North"}},
                                          Json{{"gameID", 7}, {"name", "Second"}},
                                          Json{{"gameID", "x"}, {"name", "Odd"}}, Json("not an entry")});
    EXPECT_EQ(launcher.getServerName(7), "S7.North");
    EXPECT_EQ(launcher.getServerName(8), "");
}

TEST_F(LauncherTest, RemoveStringTakesOutTheFirstOccurrence) {
    EXPECT_EQ(Launcher::reomveString("http://u/gameVer.json", "gameVer.json"), "http://u/");
    EXPECT_EQ(Launcher::reomveString("a.b.a.b", "a.b"), ".a.b");  // plain text, no pattern
    EXPECT_EQ(Launcher::reomveString("abc", "zz"), "abc");
}

TEST_F(LauncherTest, DigestsAreOfTheHexRenderingOfTheData) {
    // The length 4 is given because the data contains a zero byte, at which a plain literal would
    // end after "ab". Each byte becomes two upper-case digits, so 00 keeps its leading zero.
    EXPECT_EQ(Launcher::hex(std::string("ab\x00\xff", 4)), "616200FF");
    // The digest is taken over the text "6162", not over the two bytes themselves. Digests
    // supplied for comparison must be made the same way.
    EXPECT_EQ(Launcher::fileDataMd5("ab"), platform::Md5::hex("6162"));

    std::string path = writablePath("patch.bin");
    writeFile(path, "ab");
    std::string digest = Launcher::fileDataMd5("ab");
    EXPECT_EQ(Launcher::fileMd5(path), digest);
    EXPECT_TRUE(Launcher::checkFileWithMd5(path, digest));
    // A digest of the raw bytes is refused, which guards against someone simplifying the hex step
    // away.
    EXPECT_FALSE(Launcher::checkFileWithMd5(path, platform::Md5::hex("ab")));
    // With no digest to compare, the check only asks whether the file is there: it passes here and
    // fails for the absent file below.
    EXPECT_TRUE(Launcher::checkFileWithMd5(path, std::nullopt));
    EXPECT_FALSE(Launcher::checkFileWithMd5(writablePath("absent.bin"), std::nullopt));
    EXPECT_FALSE(Launcher::fileMd5(writablePath("absent.bin")));
    EXPECT_TRUE(Launcher::checkFileDataWithMd5("anything", std::nullopt));
}

TEST_F(LauncherTest, FileUtilitiesWriteReadAndRemove) {
    std::string folder = writablePath("upd");
    EXPECT_TRUE(Launcher::mkDir(folder));
    EXPECT_TRUE(Launcher::mkDir(folder));  // already there
    std::string file = folder + "/version.json";
    EXPECT_TRUE(Launcher::writefile(file, "one"));
    // Mode "ab" appends to what the default mode wrote, while "wb" further down starts the file
    // afresh.
    EXPECT_TRUE(Launcher::writefile(file, "+two", "ab"));
    EXPECT_EQ(Launcher::readFile(file), "one+two");
    EXPECT_TRUE(Launcher::writefile(file, "three", "wb"));
    EXPECT_EQ(Launcher::readFile(file), "three");
    EXPECT_TRUE(Launcher::fileExists(file));
    EXPECT_TRUE(Launcher::getTime(file));

    // Missing parent folders are not created by the write, so a caller has to make them first.
    EXPECT_FALSE(Launcher::writefile(writablePath("no/such/folder/file"), "x"));
    // A mode that cannot write reports failure and leaves the content as it was, as the next read
    // confirms.
    EXPECT_FALSE(Launcher::writefile(file, "x", "r"));
    EXPECT_EQ(Launcher::readFile(file), "three");
    EXPECT_FALSE(Launcher::readFile(writablePath("absent")));

    std::filesystem::create_directories(folder + "/src/deep");
    writeFile(folder + "/src/deep/a.txt", "a");
    // One call has to clear a folder with nested content, and the same function also removes a
    // single file below.
    Launcher::removePath(folder);
    EXPECT_FALSE(std::filesystem::exists(folder));
    std::string lone = writablePath("lone.txt");
    writeFile(lone, "x");
    Launcher::removePath(lone);
    EXPECT_FALSE(std::filesystem::exists(lone));
}

TEST_F(LauncherTest, GlobalDelayFiresOnceAndScenesAreReplaced) {
    int fired = 0;
    Launcher::performWithDelayGlobal([&] { ++fired; }, 0.5f);
    harness().advance(0.45);
    EXPECT_EQ(fired, 0);
    // The total is now 0.55 seconds, just past the delay of 0.5. The further two seconds below
    // would show a timer that repeats.
    harness().advance(0.1);
    EXPECT_EQ(fired, 1);
    harness().advance(2);
    EXPECT_EQ(fired, 1);

    auto first = platform::Scene::create("LauncherScene");
    Launcher::runWithScene(first);
    EXPECT_EQ(harness().director().getRunningScene(), first);
    auto second = platform::Scene::create("LauncherScene");
    Launcher::runWithScene(second);
    // The second scene is looked at after one frame, whereas the first was running straight after
    // the call.
    harness().step();
    EXPECT_EQ(harness().director().getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
}

}  // namespace
