#include "launcher/LauncherConfig.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/DebugLevel.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "support/SingletonScope.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct VersionCase {
    const char* text;
    std::optional<int64_t> number;
};

TEST(LauncherConfigTest, SplitVersionWeighsPiecesTwoToFour) {
    const VersionCase cases[] = {
        {"v_1_2_3", 10'200'003},
        {"1_2_3", 20'300'000},  // the first piece never counts
        {"5", 0},
        {"0_1_0_0_9", 10'000'000},  // pieces after the fourth are ignored
        {"x_1_5_0", 10'500'000},
        {"x_1_2_300000", 10'500'000},  // the weights overlap
        {"", 0},
        {"v_1_x_3", std::nullopt},  // not a number: no version number at all
        {"v__3", std::nullopt},
        {"v_1.5_3", std::nullopt},
        {"v_99999999999999_0_0", std::nullopt},  // would overflow
    };
    for (const auto& c : cases) EXPECT_EQ(LauncherConfig::splitVersion(c.text), c.number) << c.text;
}

TEST(LauncherConfigTest, SplitStrSplitsOnPlainSeparators) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(LauncherConfig::splitStr("a__b", "_"), (Pieces{"a", "", "b"}));
    EXPECT_EQ(LauncherConfig::splitStr("", "_"), (Pieces{""}));
    EXPECT_EQ(LauncherConfig::splitStr("abc", "_"), (Pieces{"abc"}));
    EXPECT_EQ(LauncherConfig::splitStr("a.b.c", "."), (Pieces{"a", "b", "c"}));  // no pattern meaning
    EXPECT_EQ(LauncherConfig::splitStr("a%db", "%d"), (Pieces{"a", "b"}));
    EXPECT_EQ(LauncherConfig::splitStr("_a_", "_"), (Pieces{"", "a", ""}));
    EXPECT_EQ(LauncherConfig::splitStr("a--b-", "--"), (Pieces{"a", "b-"}));
    EXPECT_FALSE(LauncherConfig::splitStr("a_b", "").has_value());
}

TEST(LauncherConfigTest, AdaptationValuesForWindowShapes) {
    struct Case {
        double w, h, subHeight, offsetX;
    };
    const Case cases[] = {
        {640, 960, 0, 0},
        {1080, 1920, 177.78, 0},
        {768, 1024, 0, 42.67},
        {1536, 2048, 0, 42.67},  // 85.33 is above 50 and halves once
        {720, 960, 0, 40},
        {2000, 1000, 0, 333.33},  // 666.67 is halved once, not until it is below 50
    };
    for (const auto& c : cases) {
        ScreenAdaptation a = LauncherConfig::computeAdaptation(c.w, c.h);
        EXPECT_NEAR(a.subHeight, c.subHeight, 0.005) << c.w << "x" << c.h;
        EXPECT_NEAR(a.offsetX, c.offsetX, 0.005) << c.w << "x" << c.h;
    }
}

class VersionFileTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(_dir / "res"); }
    std::string write(const std::string& name, const std::string& text) {
        fs::path p = _dir / name;
        std::ofstream(p) << text;
        return p.string();
    }
    platform::test::SingletonScope _singletons;
    platform::test::TempDir _tmp;
    fs::path _dir{_tmp.path()};
};

TEST_F(VersionFileTest, ReadsVersionAndAddressFromTheFirstObject) {
    auto path = write("version.json", R"([{"version":"v_1_2_3","url":"http://h/worldinfo?"}])");
    auto config = LauncherConfig::getUpdateJsonConfig(path);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->version, "v_1_2_3");
    EXPECT_EQ(config->url, "http://h/worldinfo?");
}

TEST_F(VersionFileTest, MissingOrMalformedFileGivesNothingAndSaysSo) {
    const std::pair<const char*, const char*> files[] = {
        {"broken.json", "[{\"version\":"},
        {"object.json", R"({"version":"v_1_2_3"})"},
        {"empty.json", "[]"},
        {"number.json", R"([{"version":10200003}])"},
    };
    for (auto [name, text] : files) {
        platform::LogCapture log;
        EXPECT_FALSE(LauncherConfig::getUpdateJsonConfig(write(name, text))) << name;
        EXPECT_TRUE(log.contains("not file version.json")) << name;
    }
    platform::LogCapture log;
    EXPECT_FALSE(LauncherConfig::getUpdateJsonConfig((_dir / "absent.json").string()));
    EXPECT_TRUE(log.contains("not file version.json"));
}

TEST_F(VersionFileTest, LoadTakesTheShippedVersionAndTheWindow) {
    write("res/version.json", R"([{"version":"v_1_2_5","url":"http://h/?"}])");
    platform::FileUtils::getInstance().setResourceRoot(_dir.string());
    LauncherConfig config;
    config.GAME_VERSION = 99;  // a raised version of an earlier run
    config.DEBUG = 0;
    DebugLevel::set(0);
    config.load(1080, 1920);
    EXPECT_EQ(config.GAME_VERSION, 10'200'005);
    EXPECT_EQ(config.DEBUG, 1);
    EXPECT_EQ(DebugLevel::get(), 1);  // the level the logging helpers test follows DEBUG
    EXPECT_NEAR(config.ADPAT_SUB_HEIGHT, 177.78, 0.005);
    EXPECT_EQ(config.ADPAT_OFFSET_X, 0);

    fs::remove(_dir / "res/version.json");
    platform::LogCapture log;
    config.load(640, 960);
    EXPECT_EQ(config.GAME_VERSION, 0);
    EXPECT_TRUE(log.contains("not file version.json"));
}

}  // namespace
