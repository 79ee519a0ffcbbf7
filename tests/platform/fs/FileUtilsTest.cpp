#include "platform/fs/FileUtils.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "support/TempDir.h"
#include "support/SingletonScope.h"

using namespace platform;
using platform::test::TempDir;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    FileUtils& files() { return FileUtils::getInstance(); }
    platform::test::SingletonScope singletons;
    TempDir tmp;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderAndTheFirstHoldingTheFileWins) {
    tmp.write("upd/config/a.json", "updated");
    tmp.write("res/config/a.json", "shipped");
    tmp.write("res/config/b.json", "only shipped");
    tmp.write("res/version.json", "root-relative");
    files().setResourceRoot(tmp.path());
    files().addSearchPath("res/");
    files().addSearchPath(tmp / "upd/");

    // The root comes first as the engine starts with it; "res/" then the update folder.
    EXPECT_EQ(files().fullPathForFilename("config/a.json"), tmp / "res/config/a.json");
    files().addSearchPath(tmp / "upd/", /*front=*/true);
    EXPECT_EQ(files().fullPathForFilename("config/a.json"), tmp / "upd/config/a.json");
    EXPECT_EQ(files().fullPathForFilename("config/b.json"), tmp / "res/config/b.json");
    EXPECT_EQ(files().fullPathForFilename("res/version.json"), tmp / "res/version.json");
    EXPECT_EQ(files().fullPathForFilename("config/none.json"), std::nullopt);
    EXPECT_EQ(files().fullPathForFilename(""), std::nullopt);
    // A folder is not a file.
    EXPECT_EQ(files().fullPathForFilename("config"), std::nullopt);
    // An absolute name stands as it is.
    EXPECT_EQ(files().fullPathForFilename(tmp / "res/config/b.json"), tmp / "res/config/b.json");
    EXPECT_EQ(files().fullPathForFilename(tmp / "nothing"), std::nullopt);

    std::vector<std::string> expected = {tmp / "upd/", tmp.path(), tmp / "res/"};
    EXPECT_EQ(files().getSearchPaths(), expected);
    files().addSearchPath("res");  // already there: not added twice
    EXPECT_EQ(files().getSearchPaths(), expected);
}

TEST_F(FileUtilsTest, SetSearchPathsKeepsTheResourceRootAsLastResort) {
    tmp.write("a/x.txt", "a");
    tmp.write("x.txt", "root");
    files().setResourceRoot(tmp.path());
    files().setSearchPaths({"a", "a/"});
    std::vector<std::string> expected = {tmp / "a/", tmp.path()};
    EXPECT_EQ(files().getSearchPaths(), expected);
    EXPECT_EQ(files().fullPathForFilename("x.txt"), tmp / "a/x.txt");
}

TEST_F(FileUtilsTest, LookupDictionaryRedirectsANameOneLevelDeep) {
    tmp.write("res/ui/login_bg.jpg", "plain");
    tmp.write("res/mo/p/ui/login_bg.jpg", "channel");
    tmp.write("res/mo/p/other.jpg", "other");
    files().setResourceRoot(tmp.path());
    files().addSearchPath("res/");
    files().setFilenameLookupDictionary(
        {{"ui/login_bg.jpg", "mo/p/ui/login_bg.jpg"}, {"mo/p/ui/login_bg.jpg", "mo/p/other.jpg"}});

    EXPECT_EQ(files().fullPathForFilename("ui/login_bg.jpg"), tmp / "res/mo/p/ui/login_bg.jpg");
    EXPECT_EQ(files().readBytes("ui/login_bg.jpg"), "channel");
    files().setFilenameLookupDictionary({{"ui/login_bg.jpg", "mo/p/missing.jpg"}});
    EXPECT_FALSE(files().isFileExist("ui/login_bg.jpg"));
    files().setFilenameLookupDictionary({});
    EXPECT_EQ(files().readBytes("ui/login_bg.jpg"), "plain");
}

TEST_F(FileUtilsTest, ReadsGiveTheWholeFileOrNothing) {
    std::string binary("a\0b\xff", 4);
    tmp.write("bin", binary);
    tmp.write("text.json", "\xEF\xBB\xBF{\"a\":1}");
    tmp.write("empty", "");
    files().setResourceRoot(tmp.path());

    EXPECT_EQ(files().readBytes("bin"), binary);
    EXPECT_EQ(files().readBytes("text.json"), "\xEF\xBB\xBF{\"a\":1}");
    EXPECT_EQ(files().readText("text.json"), "{\"a\":1}");
    EXPECT_EQ(files().readBytes("empty"), "");
    EXPECT_EQ(files().readBytes("missing"), std::nullopt);
    EXPECT_EQ(files().readText("missing"), std::nullopt);

    std::filesystem::permissions(tmp / "bin", std::filesystem::perms::none);
    if (::access((tmp / "bin").c_str(), R_OK) != 0) {  // root reads anything
        EXPECT_EQ(files().readBytes("bin"), std::nullopt);
    }
}

TEST_F(FileUtilsTest, ALargeFileIsReadWholeInOneText) {
    // Longer than one read of the reader's own and not a multiple of it.
    std::string large;
    for (int i = 0; large.size() < 300 * 1024 + 7; ++i) large += std::to_string(i) + ',';
    tmp.write("large.json", large);
    files().setResourceRoot(tmp.path());
    EXPECT_EQ(files().readBytes("large.json"), large);
}

TEST_F(FileUtilsTest, WriteFileReplacesTheWholeFileAndFailsCleanly) {
    std::string path = tmp / "save.json";
    ASSERT_TRUE(files().writeFile(path, "first version, rather long"));
    ASSERT_TRUE(files().writeFile(path, "second"));
    EXPECT_EQ(TempDir::read(path), "second");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // The folder must exist; nothing is made on the way.
    EXPECT_FALSE(files().writeFile(tmp / "no/such/folder/file", "x"));
    EXPECT_FALSE(std::filesystem::exists(tmp / "no"));
    EXPECT_FALSE(files().writeFile("", "x"));

    // A folder in the way is left alone, and no temporary stays behind.
    std::filesystem::create_directory(tmp / "taken");
    tmp.write("taken/inside", "kept");
    EXPECT_FALSE(files().writeFile(tmp / "taken", "x"));
    EXPECT_EQ(TempDir::read(tmp / "taken/inside"), "kept");
    EXPECT_FALSE(std::filesystem::exists(tmp / "taken.tmp"));
}

TEST_F(FileUtilsTest, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
    std::string path = tmp / "data.txt";
    ASSERT_TRUE(files().writeFile(path, "old and whole"));
    files().setBeforeRenameHook([](const std::string&, const std::string&) { return false; });
    EXPECT_FALSE(files().writeFile(path, "new"));
    EXPECT_EQ(TempDir::read(path), "old and whole");
    EXPECT_EQ(TempDir::read(path + ".tmp"), "new");  // what a crash leaves

    // The next run's write replaces the stray temporary and the file.
    files().setBeforeRenameHook(nullptr);
    EXPECT_TRUE(files().writeFile(path, "newer"));
    EXPECT_EQ(TempDir::read(path), "newer");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(FileUtilsTest, FoldersAreMadeWithParentsAndRemovedWithEverythingInThem) {
    std::string deep = tmp / "upd/a/b/c";
    EXPECT_TRUE(files().createDirectory(deep));
    EXPECT_TRUE(files().isDirectoryExist(deep));
    EXPECT_TRUE(files().createDirectory(deep));  // already there
    tmp.write("upd/a/b/c/file", "x");
    tmp.write("upd/top", "y");
    EXPECT_FALSE(files().createDirectory(tmp / "upd/top"));  // a file is in the way

    // A link inside is removed, not followed.
    tmp.write("outside/keep.txt", "keep");
    std::filesystem::create_directory_symlink(tmp / "outside", tmp / "upd/a/link");

    EXPECT_FALSE(files().removeDirectory(tmp / "upd/top"));  // not a folder
    EXPECT_TRUE(files().removeDirectory(tmp / "upd"));
    EXPECT_FALSE(std::filesystem::exists(tmp / "upd"));
    EXPECT_EQ(TempDir::read(tmp / "outside/keep.txt"), "keep");
    EXPECT_TRUE(files().removeDirectory(tmp / "upd"));  // nothing there is fine

    tmp.write("f", "z");
    EXPECT_FALSE(files().removeFile(tmp / "outside"));  // a folder is not a file
    EXPECT_TRUE(files().removeFile(tmp / "f"));
    EXPECT_FALSE(std::filesystem::exists(tmp / "f"));
    EXPECT_TRUE(files().removeFile(tmp / "f"));
}

TEST_F(FileUtilsTest, WritableFolderFollowsSetterThenEnvironmentThenDesktopDataFolder) {
    ScopedEnv home("HOME", (tmp / "home").c_str());
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv own("PETCLIENT_WRITABLE_PATH", nullptr);

    EXPECT_EQ(files().getWritablePath(), tmp / "home/.local/share/petclient/");
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "home/.local/share/petclient"));

    {
        ScopedEnv relative("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
        EXPECT_EQ(files().getWritablePath(), tmp / "home/.local/share/petclient/");
    }
    {
        ScopedEnv data("XDG_DATA_HOME", (tmp / "xdg").c_str());
        EXPECT_EQ(files().getWritablePath(), tmp / "xdg/petclient/");
        ScopedEnv mine("PETCLIENT_WRITABLE_PATH", (tmp / "env").c_str());
        EXPECT_EQ(files().getWritablePath(), tmp / "env/");
        files().setWritablePath(tmp / "x/../set");
        EXPECT_EQ(files().getWritablePath(), tmp / "set/");
        EXPECT_TRUE(std::filesystem::is_directory(tmp / "set"));
        files().setWritablePath("");
        EXPECT_EQ(files().getWritablePath(), tmp / "env/");
    }
}

// Lookups are remembered, misses too: a file put into a searched folder behind the class's
// back is not seen until something says the folders changed. Each of those events is a
// row: the search paths before, the change, then the lookups that must see the new files.
TEST_F(FileUtilsTest, RememberedLookupsAreForgottenWhenTheFoldersChange) {
    struct Case {
        const char* why;
        std::vector<std::string> before;  // below the case's folder
        std::function<void(FileUtils&, const TempDir&)> change;
    };
    const Case cases[] = {
        {"a search path put in front", {"res/"},
         [](FileUtils& f, const TempDir& t) { f.addSearchPath(t / "upd/", /*front=*/true); }},
        {"the search paths replaced", {"res/"},
         [](FileUtils& f, const TempDir& t) { f.setSearchPaths({t / "upd/", t / "res/"}); }},
        {"a patch unpacked into a searched folder", {"upd/", "res/"},
         [](FileUtils& f, const TempDir&) { f.purgeCachedEntries(); }},
        {"the lookup dictionary set", {"upd/", "res/"},
         [](FileUtils& f, const TempDir&) { f.setFilenameLookupDictionary({{"ui/other.png", "ui/new.png"}}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        dir.write("res/ui/cell.json", "shipped");
        std::filesystem::create_directories(dir / "upd");
        std::vector<std::string> before;
        for (const auto& folder : c.before) before.push_back(dir / folder);
        files().setSearchPaths(before);
        EXPECT_EQ(files().fullPathForFilename("ui/cell.json"), dir / "res/ui/cell.json");
        EXPECT_EQ(files().fullPathForFilename("ui/new.png"), std::nullopt);

        dir.write("upd/ui/cell.json", "updated");
        dir.write("upd/ui/new.png", "png");
        EXPECT_EQ(files().readText("ui/cell.json"), "shipped") << "the place found is remembered";
        EXPECT_EQ(files().readBytes("ui/new.png"), std::nullopt) << "the miss is remembered";

        c.change(files(), dir);
        EXPECT_EQ(files().fullPathForFilename("ui/cell.json"), dir / "upd/ui/cell.json");
        EXPECT_EQ(files().readText("ui/cell.json"), "updated");
        EXPECT_TRUE(files().isFileExist("ui/new.png"));
    }
}

TEST_F(FileUtilsTest, WritesAndRemovalsThroughTheClassAreSeenAtOnce) {
    files().setSearchPaths({tmp.path()});
    EXPECT_FALSE(files().isFileExist("save.json"));
    ASSERT_TRUE(files().writeFile(tmp / "save.json", "{}"));
    EXPECT_EQ(files().readText("save.json"), "{}");
    ASSERT_TRUE(files().removeFile(tmp / "save.json"));
    EXPECT_FALSE(files().isFileExist("save.json"));

    tmp.write("cache/a.png", "png");
    files().purgeCachedEntries();
    EXPECT_TRUE(files().isFileExist("cache/a.png"));
    ASSERT_TRUE(files().removeDirectory(tmp / "cache"));
    EXPECT_FALSE(files().isFileExist("cache/a.png"));
}

// A remembered file that was removed by other means is looked for again when it is read:
// the read finds the next place that holds the name, or nothing.
TEST_F(FileUtilsTest, AFileGoneSinceItWasFoundIsLookedForAgainWhenRead) {
    tmp.write("upd/a.json", "updated");
    tmp.write("res/a.json", "shipped");
    files().setSearchPaths({tmp / "upd/", tmp / "res/"});
    EXPECT_EQ(files().fullPathForFilename("a.json"), tmp / "upd/a.json");
    std::filesystem::remove(tmp / "upd/a.json");
    EXPECT_EQ(files().readText("a.json"), "shipped");
    EXPECT_EQ(files().fullPathForFilename("a.json"), tmp / "res/a.json");
    std::filesystem::remove(tmp / "res/a.json");
    EXPECT_EQ(files().readText("a.json"), std::nullopt);
}

// A path that stands as it is (the settings file in the writable folder) is not
// remembered: a file written there by anyone is seen at the next lookup.
TEST_F(FileUtilsTest, AnAbsolutePathIsLookedUpEachTime) {
    const std::string path = tmp / "settings.json";
    EXPECT_FALSE(files().isFileExist(path));
    EXPECT_EQ(files().readText(path), std::nullopt);
    tmp.write("settings.json", "{}");
    EXPECT_TRUE(files().isFileExist(path));
    EXPECT_EQ(files().readText(path), "{}");
}
