/*
 * Checks a store of string pairs that saves itself to a file on each change, by comparing what a
 * live store holds with what a second store reads back from the same file. A restart is played by
 * opening another KeyValueStore on the same path. Saving goes through a temporary file, named like
 * the store's with ".tmp" added, which is then renamed over the old one; the failure tests break
 * that sequence at different points. Throughout, a failed save shows in the result of set while
 * the value in memory still changes, and a failed load shows in loadFailed and leaves no keys.
 */
#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"
#include "support/SingletonScope.h"

using namespace platform;
using platform::test::TempDir;
namespace fs = std::filesystem;

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    // Stores opened by a bare name land in the writable folder, so it must point at the temporary
    // directory before a test constructs one.
    void SetUp() override { FileUtils::getInstance().setWritablePath(tmp.path()); }
    platform::test::SingletonScope singletons;
    TempDir tmp;
};

}  // namespace

TEST_F(KeyValueStoreTest, AFirstStartIsEmptyAndValuesSurviveARestart) {
    {
        // A missing file counts as a first start and not as a failed load, unlike a file that
        // exists but is empty, which a later test expects to fail.
        KeyValueStore store("data.txt");
        EXPECT_EQ(store.path(), tmp / "data.txt");
        EXPECT_EQ(store.get("sound"), std::nullopt);
        EXPECT_EQ(store.getString("cur_account"), "");
        EXPECT_TRUE(store.keys().empty());
        EXPECT_FALSE(store.loadFailed());
        EXPECT_FALSE(fs::exists(tmp / "data.txt"));  // nothing written until a change

        EXPECT_TRUE(store.set("sound", "false"));
        EXPECT_TRUE(store.set("account_list", "a|b"));
        // The length is given because the value begins with a zero byte, at which a plain C string
        // would end: three raw bytes and the six of " bytes" make 9. The value is not valid UTF-8
        // either, which is allowed for values but not for keys.
        EXPECT_TRUE(store.set("blob", std::string("\0\xff\x80 bytes", 9)));
        EXPECT_TRUE(store.set("\xE5\x90\x8D", "name in UTF-8"));
        EXPECT_TRUE(store.set("gone", "soon"));
        EXPECT_TRUE(store.remove("gone"));
        // Removing a key that was not there counts as success.
        EXPECT_TRUE(store.remove("never there"));
    }
    KeyValueStore again("data.txt");
    EXPECT_FALSE(again.loadFailed());
    EXPECT_EQ(again.get("sound"), "false");
    EXPECT_EQ(again.get("account_list"), "a|b");
    EXPECT_EQ(again.get("blob"), std::string("\0\xff\x80 bytes", 9));
    EXPECT_EQ(again.get("\xE5\x90\x8D"), "name in UTF-8");
    EXPECT_FALSE(again.contains("gone"));
    // Five keys were set and "gone" was removed, which leaves four.
    EXPECT_EQ(again.keys().size(), 4u);
    EXPECT_FALSE(fs::exists(tmp / "data.txt.tmp"));
}

TEST_F(KeyValueStoreTest, ACrashBetweenWriteAndRenameLeavesTheOldFileWhole) {
    {
        KeyValueStore store("data.txt");
        ASSERT_TRUE(store.set("cur_account", "old"));
    }
    std::string before = TempDir::read(tmp / "data.txt");
    {
        KeyValueStore store("data.txt");
        // The process "dies" after the new content is on disk but before the rename.
        FileUtils::getInstance().setBeforeRenameHook([](const std::string&, const std::string&) { return false; });
        // The hook's false stops the save before the rename, so set reports failure although the
        // new content already lies in the temporary file.
        EXPECT_FALSE(store.set("cur_account", "new"));
        EXPECT_EQ(store.get("cur_account"), "new");  // the run goes on with the new value
        // The hook sits in the shared FileUtils, not in the store; left in place it would also
        // stop the save made after the restart below.
        FileUtils::getInstance().setBeforeRenameHook(nullptr);
    }
    EXPECT_EQ(TempDir::read(tmp / "data.txt"), before);
    EXPECT_TRUE(fs::exists(tmp / "data.txt.tmp"));

    KeyValueStore restarted("data.txt");
    EXPECT_FALSE(restarted.loadFailed());
    EXPECT_EQ(restarted.get("cur_account"), "old");
    EXPECT_TRUE(restarted.set("cur_account", "after"));  // the stray temporary is replaced
    EXPECT_EQ(KeyValueStore("data.txt").get("cur_account"), "after");
    EXPECT_FALSE(fs::exists(tmp / "data.txt.tmp"));
}

TEST_F(KeyValueStoreTest, AWriteThatCannotHappenKeepsTheOldFile) {
    KeyValueStore store("data.txt");
    ASSERT_TRUE(store.set("sound", "true"));
    // A directory now holds the temporary's name, so the save fails before there is anything to
    // rename.
    fs::create_directory(tmp / "data.txt.tmp");  // the temporary cannot be made
    EXPECT_FALSE(store.set("sound", "false"));
    EXPECT_EQ(store.get("sound"), "false");
    // A fresh store reads the disk and finds "true", while the live one above already answers
    // "false".
    EXPECT_EQ(KeyValueStore("data.txt").get("sound"), "true");
}

TEST_F(KeyValueStoreTest, ASecretEnciphersTheFileAndAnotherSecretReadsNothing) {
    {
        KeyValueStore store("data.txt", "sv");
        ASSERT_TRUE(store.set("cur_account", "player-one"));
    }
    std::string file = TempDir::read(tmp / "data.txt");
    EXPECT_EQ(file.find("cur_account"), std::string::npos);
    EXPECT_EQ(KeyValueStore("data.txt", "sv").get("cur_account"), "player-one");

    for (const char* other : {"xy", ""}) {
        // A secret other than the writer's must give a failed load and no keys, not garbled
        // entries.
        KeyValueStore wrong("data.txt", other);
        EXPECT_TRUE(wrong.loadFailed()) << other;
        EXPECT_TRUE(wrong.keys().empty()) << other;
    }
    EXPECT_EQ(TempDir::read(tmp / "data.txt"), file);  // reading never rewrites
}

TEST_F(KeyValueStoreTest, ADamagedFileLoadsEmptyAndBadKeysAreRefused) {
    // Some of these are not JSON at all, others are valid JSON of the wrong shape: an array at the
    // top, a number where a string belongs, no "values" object. One bad value is enough to leave
    // the whole store empty.
    for (const char* damaged : {"", "{", "[1,2]", "{\"values\":{\"k\":\"***\"}}", "{\"values\":{\"k\":5}}", "{}"}) {
        tmp.write("bad.json", damaged);
        KeyValueStore store(tmp / "bad.json");
        EXPECT_TRUE(store.loadFailed()) << damaged;
        EXPECT_TRUE(store.keys().empty()) << damaged;
    }
    KeyValueStore store;  // the default file in the writable folder
    EXPECT_EQ(store.path(), tmp / "store.json");
    // A refused key changes neither memory nor disk, unlike a failed save, which keeps the new
    // value in memory.
    EXPECT_FALSE(store.set("\xff\xfe", "a key that is not UTF-8"));
    EXPECT_FALSE(store.contains("\xff\xfe"));
    EXPECT_FALSE(fs::exists(tmp / "store.json"));
}

TEST_F(KeyValueStoreTest, AFileNestedPastTheReadersLimitLoadsEmpty) {
    // Three levels would give {"values":{"k":[[[]]]}}. Both sizes are far past the limit of 128,
    // and the larger could exhaust the stack of a reader that recursed once per bracket.
    for (size_t levels : {size_t(10'000), size_t(200'000)}) {
        tmp.write("deep.json", R"({"values":{"k":)" + std::string(levels, '[') + std::string(levels, ']') + "}}");
        // The store loads in its constructor, so the capture has to exist first; a new one per
        // round lets the count start from zero.
        LogCapture log;
        KeyValueStore store(tmp / "deep.json");
        EXPECT_TRUE(store.loadFailed()) << levels;
        EXPECT_TRUE(store.keys().empty()) << levels;
        EXPECT_EQ(log.count("nested deeper than 128 levels"), 1u) << levels;
        EXPECT_TRUE(log.contains(tmp / "deep.json")) << levels;
    }
}
