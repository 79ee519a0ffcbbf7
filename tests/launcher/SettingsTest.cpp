/*
 * Checks where the settings come from and which values are accepted. A value is looked for in the
 * environment, then in settings.json in the writable folder, then in the build default, and a
 * malformed one passes the turn to the next source. Settings are asked for again after each change
 * within a test, so the lookups must not hold on to an earlier answer.
 */
#include "launcher/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "support/SingletonScope.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own writable folder and an environment without the three variables. They are
// cleared before a test as well as after it, since a value from the developer's shell would beat
// the file and the defaults.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::FileUtils::getInstance().setWritablePath(_dir.string());
        ::unsetenv("PETCLIENT_GAME_KEY");
        ::unsetenv("PETCLIENT_SAVE_FILE_KEY");
        ::unsetenv("PETCLIENT_SERVER_UTC_OFFSET");
    }
    void TearDown() override {
        ::unsetenv("PETCLIENT_GAME_KEY");
        ::unsetenv("PETCLIENT_SAVE_FILE_KEY");
        ::unsetenv("PETCLIENT_SERVER_UTC_OFFSET");
    }
    void writeSettings(const std::string& text) { std::ofstream(_dir / "settings.json") << text; }
    platform::test::SingletonScope _singletons;
    platform::test::TempDir _tmp;
    // Has to stay below _tmp: members are initialised in the order of declaration, and this one
    // reads the path of the other.
    fs::path _dir{_tmp.path()};
};

constexpr const char* kFileKey = "FEDCBA9876543210FEDCBA9876543210";
constexpr const char* kEnvKey = "AAAABBBBCCCCDDDDEEEEFFFF00001111";

TEST_F(SettingsTest, EnvironmentBeatsFileBeatsBuildDefault) {
    EXPECT_EQ(Settings::gameKey(), PETCLIENT_DEFAULT_GAME_KEY);
    EXPECT_EQ(Settings::saveFileKey(), PETCLIENT_DEFAULT_SAVE_FILE_KEY);
    EXPECT_TRUE(Settings::isGameKey(PETCLIENT_DEFAULT_GAME_KEY));
    EXPECT_TRUE(Settings::isSaveFileKey(PETCLIENT_DEFAULT_SAVE_FILE_KEY));

    writeSettings(std::string(R"({"GAME_KEY":")") + kFileKey + R"(","SAVE_FILE_KEY":"ab"})");
    EXPECT_EQ(Settings::gameKey(), kFileKey);
    EXPECT_EQ(Settings::saveFileKey(), "ab");

    ::setenv("PETCLIENT_GAME_KEY", kEnvKey, 1);
    EXPECT_EQ(Settings::gameKey(), kEnvKey);
    // Each key is resolved by itself: the environment now gives the game key while the save-file
    // key still comes from the file.
    EXPECT_EQ(Settings::saveFileKey(), "ab");
}

TEST_F(SettingsTest, MalformedValuesAreRefusedWithoutShowingThem) {
    // The three break one rule each: lower-case letters, 16 digits instead of 32, and a final G
    // that is no hexadecimal digit.
    const char* badKeys[] = {"0123456789abcdef0123456789abcdef", "0123456789ABCDEF", "0123456789ABCDEF0123456789ABCDEG"};
    for (const char* bad : badKeys) {
        ::setenv("PETCLIENT_GAME_KEY", bad, 1);
        platform::LogCapture log;
        EXPECT_EQ(Settings::gameKey(), PETCLIENT_DEFAULT_GAME_KEY) << bad;
        EXPECT_TRUE(log.contains("GAME_KEY"));
        // The log may name the setting but must not repeat the refused value, which could be a
        // real key with a typing error.
        for (const auto& line : log.lines()) EXPECT_EQ(line.find(bad), std::string::npos) << line;
    }
    // A refused environment value lets the file speak.
    writeSettings(std::string(R"({"GAME_KEY":")") + kFileKey + R"(","SAVE_FILE_KEY":"this key is far too long"})");
    EXPECT_EQ(Settings::gameKey(), kFileKey);
    EXPECT_EQ(Settings::saveFileKey(), PETCLIENT_DEFAULT_SAVE_FILE_KEY);
}

TEST_F(SettingsTest, UnreadableSettingsFileIsIgnored) {
    // Three ways to be unusable: text that does not parse, an array where an object is needed, and
    // a number where the key must be text.
    for (const char* text : {"{not json", "[1,2]", R"({"GAME_KEY":12})"}) {
        writeSettings(text);
        // Messages that are logged only once have to be forgotten between rounds, or the later
        // ones could stay silent and fail the check below.
        platform::Log::clearOnce();
        platform::LogCapture log;
        EXPECT_EQ(Settings::gameKey(), PETCLIENT_DEFAULT_GAME_KEY) << text;
        EXPECT_FALSE(log.lines().empty()) << text;
    }
}

TEST_F(SettingsTest, ServerTimeZoneIsHoursEastOfUtc) {
    EXPECT_EQ(Settings::serverUtcOffset(), 8);
    struct Case {
        const char* text;
        double hours;  // the build default where the text is refused
    } cases[] = {{"0", 0}, {"-5", -5}, {"+9", 9}, {"5.5", 5.5}, {"14", 14}, {"-12", -12},
                 {"15", 8}, {"-13", 8}, {"eight", 8}, {"", 8}, {"8h", 8}, {"nan", 8}};
    // The limits 14 and -12 are themselves accepted, 15 and -13 are not, and fractions such as 5.5
    // are kept.
    for (const Case& c : cases) {
        ::setenv("PETCLIENT_SERVER_UTC_OFFSET", c.text, 1);
        EXPECT_EQ(Settings::serverUtcOffset(), c.hours) << c.text;
    }
    ::unsetenv("PETCLIENT_SERVER_UTC_OFFSET");
    writeSettings(R"({"SERVER_UTC_OFFSET":"-3"})");
    EXPECT_EQ(Settings::serverUtcOffset(), -3);
}

}  // namespace
