/*
 * Checks Local, the save store, for what it keeps in memory, what it writes to data.txt and what
 * it accepts back. The file is a KeyValueStore opened with a key; its entry "data" holds the value
 * table and "credentials" the password digests, each as JSON text enciphered once more with Xxtea.
 * Tests act through Local and then look at the same file through a fresh Local, which stands for a
 * restart, or directly through the helpers. SetUp has to point FileUtils at the temporary
 * directory before any store is opened.
 */
#include "app/utility/Local.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "launcher/Settings.h"
#include "platform/core/Log.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Xxtea.h"
#include "platform/fs/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "support/SingletonScope.h"

namespace {

using platform::FileUtils;
using platform::Json;
using platform::test::TempDir;

constexpr const char* kKey = "pk";

class LocalTest : public ::testing::Test {
protected:
    // FileUtils is shared by the whole process, so the path is set anew for each test; without it
    // "data.txt" would resolve to the directory of an earlier test.
    void SetUp() override { FileUtils::getInstance().setWritablePath(tmp.path()); }

    // Each call builds a new Local from the file. Calling it while another one is alive shows what
    // has really been written, not what the other still has in memory.
    std::unique_ptr<Local> open(const std::string& key = kKey) { return std::make_unique<Local>("data.txt", key); }

    // A save file holding `values` as the value table, laid out as the store writes it.
    void writeSaveFile(const Json& values, const std::string& key = kKey) {
        // Goes round Local, so a test can set up contents that Local itself would not write. No
        // "credentials" entry is made here.
        platform::KeyValueStore store("data.txt", key);
        // The key is used twice, for the file and for the entry. A failed ASSERT leaves only this
        // helper and not the calling test, though the test is still marked as failed.
        ASSERT_TRUE(store.set("data", platform::Xxtea::encrypt(values.dump(), key)));
    }
    // The value table as it stands in the file.
    Json valuesInFile() {
        // A missing entry or one that cannot be deciphered gives a null value. With exceptions
        // switched off, text that is no JSON gives a discarded value, so a bad file shows up as a
        // failed comparison and not as a throw.
        platform::KeyValueStore store("data.txt", kKey);
        auto data = store.get("data");
        if (!data) return Json();
        auto text = platform::Xxtea::decrypt(*data, kKey);
        return text ? Json::parse(*text, nullptr, false) : Json();
    }
    std::string fileBytes() { return TempDir::read(tmp / "data.txt"); }

    // The second argument selects upper-case hex digits, the form in which Local hands out its
    // digests.
    static std::string digest(const std::string& password) { return platform::Md5::hex(password, true); }

    platform::test::SingletonScope singletons;
    TempDir tmp;
};

TEST_F(LocalTest, AFirstStartHasNothing) {
    auto local = open();
    EXPECT_TRUE(local->get("sound").is_null());
    EXPECT_EQ(local->getCurAccount(), "");
    EXPECT_TRUE(local->getAccountList().empty());
    EXPECT_EQ(local->getAccountPswd("a"), "");
    // Opening and reading must not create the file; only a change may.
    EXPECT_FALSE(std::filesystem::exists(tmp / "data.txt"));
}

TEST_F(LocalTest, ValuesComeBackWithTheirTypesAfterARestart) {
    {
        auto local = open();
        local->update("sound", false);
        local->update("battle_speed123", 1.5);
        local->update("auto_fight123", 2);
        local->update("player_name", "Mia");
        // A text that looks like a boolean has to come back as text, so the type must be stored
        // and not guessed from the characters.
        local->update("looks_false", "false");
        local->update("gone", 1);
        local->update("gone", nullptr);  // nothing removes the key
        EXPECT_EQ(local->get("sound"), Json(false));
    }
    auto local = open();
    EXPECT_TRUE(local->get("sound").is_boolean());
    EXPECT_EQ(local->get("sound"), Json(false));
    EXPECT_EQ(local->get("battle_speed123"), Json(1.5));
    // The type is checked separately because this JSON library treats 2 and 2.0 as equal; the
    // comparison alone would not notice an integer that came back as a fraction.
    EXPECT_TRUE(local->get("auto_fight123").is_number_integer());
    EXPECT_EQ(local->get("auto_fight123"), Json(2));
    EXPECT_EQ(local->get("player_name"), Json("Mia"));
    EXPECT_EQ(local->get("looks_false"), Json("false"));
    EXPECT_TRUE(local->get("gone").is_null());
}

TEST_F(LocalTest, EveryUpdateWritesTheWholeTable) {
    auto local = open();
    local->update("a", 1);
    local->update("b", true);
    // `local` is still open here, so the write must have happened in update itself and not on
    // closing.
    EXPECT_EQ(valuesInFile(), (Json{{"a", 1}, {"b", true}}));
    local->update("a", nullptr);
    EXPECT_EQ(valuesInFile(), (Json{{"b", true}}));
}

TEST_F(LocalTest, ValuesThatAreNoBooleanNumberOrTextAreRefused) {
    auto local = open();
    local->update("kept", 1);
    platform::LogCapture capture;
    local->update("list", Json::array({1, 2}));
    local->update("table", Json{{"x", 1}});
    // Neither byte can occur in UTF-8, and the JSON library throws when it has to write such a
    // text, so the value must be refused before that.
    local->update("bytes", std::string("\xFF\xFE", 2));  // not UTF-8: it could not be written
    // The key is checked like the value: 0xC3 opens a two-byte character whose second byte is
    // missing.
    local->update(std::string("\xC3", 1), 1);
    local->update("speed", std::nan(""));  // JSON has no NaN: it would come back as nothing
    EXPECT_TRUE(local->get("list").is_null());
    EXPECT_TRUE(local->get("table").is_null());
    EXPECT_TRUE(local->get("bytes").is_null());
    EXPECT_TRUE(local->get("speed").is_null());
    // One line for each of the five refusals. The table itself is unchanged, as the next check
    // shows.
    EXPECT_EQ(capture.lines().size(), 5u);
    EXPECT_EQ(valuesInFile(), (Json{{"kept", 1}}));
}

TEST_F(LocalTest, AnUnreadableFileGivesAnEmptyTable) {
    {
        auto local = open();
        local->update("sound", false);
        local->update("cur_account", "a");
    }
    const std::string whole = fileBytes();
    // The cases below cut pieces off these bytes. On an empty text size() - 1 would wrap round to
    // a huge number and "one byte short" would cut nothing.
    ASSERT_FALSE(whole.empty());

    struct Case {
        const char* what;
        std::string bytes;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"another key", whole, "zz"},
        {"truncated", whole.substr(0, whole.size() / 2), kKey},
        {"one byte short", whole.substr(0, whole.size() - 1), kKey},
        {"garbage", "not a save file at all", kKey},
        {"empty", "", kKey},
    };
    // Each pass replaces the whole file, so the cases do not depend on each other. A damaged file
    // must act like a first start, without an exception from the constructor.
    for (const auto& c : cases) {
        tmp.write("data.txt", c.bytes);
        auto local = open(c.key);
        EXPECT_TRUE(local->get("sound").is_null()) << c.what;
        EXPECT_EQ(local->getCurAccount(), "") << c.what;
    }
}

TEST_F(LocalTest, AValueTableUnderAnotherKeyOrNotJsonGivesAnEmptyTable) {
    platform::LogCapture capture;
    {
        // The outer store opens, but "data" was enciphered under another key.
        platform::KeyValueStore store("data.txt", kKey);
        // The file opens with kKey, so the failure arises one level further in, at the entry.
        ASSERT_TRUE(store.set("data", platform::Xxtea::encrypt(R"({"sound":false})", "zz")));
    }
    EXPECT_TRUE(open()->get("sound").is_null());
    {
        platform::KeyValueStore store("data.txt", kKey);
        // This one deciphers and is valid JSON, but an array is no table of names and values, so
        // it is refused as well.
        ASSERT_TRUE(store.set("data", platform::Xxtea::encrypt("[1,2]", kKey)));
    }
    EXPECT_TRUE(open()->get("sound").is_null());
    EXPECT_TRUE(capture.contains("error-------"));
}

TEST_F(LocalTest, AValueTableNestedPastTheReadersLimitGivesAnEmptyTable) {
    // Both depths are far above the limit. The larger one would be a heavy load for a reader that
    // calls itself once per level, so the refusal has to come before such a descent.
    for (size_t levels : {size_t(10'000), size_t(200'000)}) {
        {
            platform::KeyValueStore store("data.txt", kKey);
            // The text is well formed and "sound" stands before the deep part. It must still read
            // as nothing, because the table is refused as a whole and not kept up to the point of
            // trouble.
            const std::string deep = R"({"sound":false,"x":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
            ASSERT_TRUE(store.set("data", platform::Xxtea::encrypt(deep, kKey)));
        }
        platform::LogCapture capture;
        auto local = open();
        EXPECT_TRUE(local->get("sound").is_null()) << levels;
        EXPECT_TRUE(capture.contains("the save file's data: refused, nested deeper than 128 levels")) << levels;
    }
}

TEST_F(LocalTest, AFailedWriteKeepsTheValueForTheRun) {
    auto local = open();
    local->update("sound", true);
    // Returning false makes the last step of a write fail, the one that would put the new file in
    // place of the old.
    FileUtils::getInstance().setBeforeRenameHook([](const std::string&, const std::string&) { return false; });
    platform::LogCapture capture;
    local->update("sound", false);
    // The hook sits in the shared FileUtils and would make the writes of later tests fail, so it
    // is taken out as soon as the update is done.
    FileUtils::getInstance().setBeforeRenameHook(nullptr);
    EXPECT_TRUE(capture.contains("error-------"));
    // Memory and file differ from here on: the running game goes on with the new value, while a
    // restart would bring back the old one.
    EXPECT_EQ(local->get("sound"), Json(false));
    EXPECT_EQ(open()->get("sound"), Json(true));  // the file keeps its last good content
}

TEST_F(LocalTest, TheDefaultStoreUsesTheSaveKeyOfTheSettings) {
    {
        Local local;
        local.update("sound", false);
    }
    // Opening "data.txt" with the key from Settings finds the value, so the default constructor
    // must have used this same file name and key.
    EXPECT_EQ(open(Settings::saveFileKey())->get("sound"), Json(false));
}

// ---------------------------------------------------------------- accounts

TEST_F(LocalTest, AccountsJoinTheListOnceInTheOrderTheyCame) {
    auto local = open();
    local->updateAccountList("a", "p");
    local->updateAccountList("b", "q");
    // A repeated login adds no second entry and does not move "a" in the list, but it makes "a"
    // the current account again.
    local->updateAccountList("a", "p");
    EXPECT_EQ(local->get("account_list"), Json("a|b"));
    EXPECT_EQ(local->getCurAccount(), "a");
    EXPECT_EQ(local->getAccountList(), (std::vector<std::string>{"a", "b"}));

    auto again = open();
    EXPECT_EQ(again->getAccountList(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(again->getCurAccount(), "a");
    again->setCurAccount("b");
    EXPECT_EQ(open()->getCurAccount(), "b");
}

TEST_F(LocalTest, DeletingAnAccountRewritesTheList) {
    struct Case {
        const char* list;
        const char* removed;
        const char* left;
    };
    // Names are compared whole: removing "a" from "ab|a|b" leaves "ab" alone. Every occurrence
    // goes, so "a|b|a" becomes "b", and the separators are put back only between the names that
    // remain.
    const std::vector<Case> cases = {
        {"a|b|c", "a", "b|c"}, {"b", "a", "b"}, {"a", "a", ""}, {"a|b|a", "a", "b"}, {"ab|a|b", "a", "ab|b"},
    };
    for (const auto& c : cases) {
        // The file carries over from the case before, so the two updates below set the list and
        // the current account explicitly.
        auto local = open();
        local->update("account_list", c.list);
        local->update("cur_account", c.removed);
        local->deleteAccount(c.removed);
        EXPECT_EQ(local->get("account_list"), Json(c.left)) << c.list;
        EXPECT_EQ(local->getCurAccount(), c.removed);  // stays as it is
    }
    auto local = open();
    // Removes the list entirely. Deleting from a missing list then stores an empty text, so the
    // key exists afterwards.
    local->update("account_list", nullptr);
    local->deleteAccount("a");  // written also when nothing changed
    EXPECT_EQ(valuesInFile()["account_list"], Json(""));
}

TEST_F(LocalTest, TheListSplitsAtTheSeparator) {
    EXPECT_EQ(Local::splitAccounts("a|b"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Local::splitAccounts("a||b"), (std::vector<std::string>{"a", "", "b"}));
    // An empty piece at the end is dropped, while one between two separators is kept. An empty
    // list therefore gives no names, not one empty name.
    EXPECT_EQ(Local::splitAccounts("a|"), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Local::splitAccounts(""), std::vector<std::string>{});
    EXPECT_EQ(Local::splitAccounts("\xE5\x90\x8D|b"), (std::vector<std::string>{"\xE5\x90\x8D", "b"}));
}

TEST_F(LocalTest, OnlyTheLoginDigestOfAPasswordIsRemembered) {
    {
        auto local = open();
        // Blanks at both ends are cut off before digesting; the one inside the password belongs to
        // it and stays.
        local->updateAccountList("mia", "  s3cret pass ");              // typed text: digested, trimmed
        // A text that already has the form of a digest is stored as it is. Digesting it again
        // would give a value the login does not know.
        local->updateAccountList("leo", digest("other"));  // already a digest
        std::string lower = digest("third");
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        local->updateAccountList("ann", lower);
        EXPECT_EQ(local->getAccountPswd("mia"), digest("s3cret pass"));
        EXPECT_EQ(local->getAccountPswd("leo"), digest("other"));
        // A lower-case digest is accepted at login and brought into the upper-case form before it
        // is kept.
        EXPECT_EQ(local->getAccountPswd("ann"), digest("third"));
        EXPECT_EQ(local->getAccountPswd("nobody"), "");
    }
    auto local = open();
    EXPECT_EQ(local->getAccountPswd("mia"), digest("s3cret pass"));
    // Neither the clear password nor its digest stands in the file as text.
    const std::string bytes = fileBytes();
    // A file in clear would contain these texts; the two layers of enciphering hide the account
    // name as well.
    EXPECT_EQ(bytes.find("s3cret"), std::string::npos);
    EXPECT_EQ(bytes.find(digest("s3cret pass")), std::string::npos);
    EXPECT_EQ(bytes.find("mia"), std::string::npos);
    // The value table holds no credential.
    const Json values = valuesInFile();
    // Credentials have their own entry, so no key of the value table may lead to the digest.
    for (auto& [key, value] : values.items()) EXPECT_NE(value, Json(digest("s3cret pass"))) << key;
}

TEST_F(LocalTest, AClearPasswordOfAnEarlierSaveIsTurnedIntoItsDigest) {
    // In this older layout the password stands in clear in the value table, under the account's
    // name. "new" is listed without a password and must simply stay in the list.
    writeSaveFile({{"account_list", "old|new"}, {"cur_account", "old"}, {"old", "pw"}, {"sound", false}});
    {
        auto local = open();
        EXPECT_EQ(local->getAccountPswd("old"), digest("pw"));
        // The old entry is gone from memory too; otherwise the next update would write the whole
        // table, password included, back to the file.
        EXPECT_TRUE(local->get("old").is_null());
        EXPECT_EQ(local->get("sound"), Json(false));
    }
    // Already gone from the file, which now holds the digest among the credentials.
    EXPECT_FALSE(valuesInFile().contains("old"));
    // Reads the raw bytes as a further check, independent of both keys.
    EXPECT_EQ(fileBytes().find("pw"), std::string::npos);
    auto local = open();
    // The first Local is closed by now, so this digest can only come from the file.
    EXPECT_EQ(local->getAccountPswd("old"), digest("pw"));
    EXPECT_EQ(local->getAccountList(), (std::vector<std::string>{"old", "new"}));
}

TEST_F(LocalTest, AnEditedCredentialThatIsNotTheLoginDigestIsTreatedAsNone) {
    // A save file edited by hand: the credentials field holds values of every kind next
    // to one genuine digest.
    std::string lower = digest("low");
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const struct {
        const char* account;
        Json stored;
        std::string expected;
    } cases[] = {
        {"ann", digest("kept"), digest("kept")},
        {"mia", "s3cret pass", ""},                        // clear text
        {"leo", lower, ""},                                // a digest, but not the upper-case form
        {"kim", digest("short").substr(1), ""},            // 31 digits
        {"bo", "G" + digest("bad").substr(1), ""},         // 32 characters, one not hexadecimal
        {"pad", " " + digest("pad") + " ", ""},            // blanks around a digest
        {"num", 12345, ""},
        {"nil", nullptr, ""},
    };
    Json credentials = Json::object();
    std::string list;
    // Builds the two halves of the save side by side: the digest table and the matching list,
    // "ann|mia|leo" and so on, with a separator before each name but the first.
    for (const auto& c : cases) {
        credentials[c.account] = c.stored;
        list += (list.empty() ? "" : "|") + std::string(c.account);
    }
    writeSaveFile({{"account_list", list}, {"cur_account", "mia"}});
    {
        // Adds a second entry to the file that writeSaveFile has just made. The block closes this
        // store before Local opens the same file.
        platform::KeyValueStore store("data.txt", kKey);
        ASSERT_TRUE(store.set("credentials", platform::Xxtea::encrypt(credentials.dump(), kKey)));
    }

    auto local = open();
    // Only the exact stored form counts: 32 hex digits in upper case, with no blanks, held as
    // text. Stored values are not corrected the way typed ones are at login, so "leo" yields
    // nothing here.
    for (const auto& c : cases) EXPECT_EQ(local->getAccountPswd(c.account), c.expected) << c.account;
    // The accounts are still offered; the one without a usable password is typed again.
    EXPECT_EQ(local->getAccountList().size(), std::size(cases));
    EXPECT_EQ(local->getCurAccount(), "mia");

    // The player logs in to mia again: her new digest is kept and the clear text of the
    // edited file is not written back.
    local->updateAccountList("mia", "typed again");
    EXPECT_EQ(local->getAccountPswd("mia"), digest("typed again"));
    auto reread = open();
    EXPECT_EQ(reread->getAccountPswd("mia"), digest("typed again"));
    EXPECT_EQ(reread->getAccountPswd("ann"), digest("kept"));
    EXPECT_EQ(reread->getAccountPswd("leo"), "");
    platform::KeyValueStore store("data.txt", kKey);
    auto text = platform::Xxtea::decrypt(store.get("credentials").value_or(""), kKey);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("s3cret"), std::string::npos);
    // Two accounts remain, "ann" with her genuine digest and "mia" with the new one; the six other
    // values were dropped when the file was read.
    EXPECT_EQ(Json::parse(*text).size(), 2u) << *text;
}

TEST_F(LocalTest, ALegacyPasswordOfAnUnlistedAccountIsReadAsItsDigestAndDroppedOnLogin) {
    // "ghost" is missing from account_list, so nothing in the table marks its entry as a password;
    // it is read as one only when asked for by that name.
    writeSaveFile({{"account_list", "a"}, {"ghost", "pw"}});
    auto local = open();
    EXPECT_EQ(local->getAccountPswd("ghost"), digest("pw"));
    local->updateAccountList("ghost", "pw");
    // The login has moved the password to the credentials and must take the clear text out of the
    // value table.
    EXPECT_FALSE(valuesInFile().contains("ghost"));
    EXPECT_EQ(open()->getAccountPswd("ghost"), digest("pw"));
}

TEST_F(LocalTest, AccountNamesNeverOverwriteTheStoresOwnKeys) {
    auto local = open();
    local->update("sound", false);
    // The account has the same name as a setting. Both can exist because digests are kept apart
    // from the value table.
    local->updateAccountList("sound", "pw");
    EXPECT_EQ(local->get("sound"), Json(false));
    EXPECT_EQ(local->getAccountPswd("sound"), digest("pw"));
    // The hardest name, since "cur_account" is also the key under which the current account is
    // stored. The value there must be the name and never the digest.
    local->updateAccountList("cur_account", "pw");
    EXPECT_EQ(local->getCurAccount(), "cur_account");
    EXPECT_EQ(local->getAccountList(), (std::vector<std::string>{"sound", "cur_account"}));

    auto again = open();
    EXPECT_EQ(again->get("sound"), Json(false));
    EXPECT_EQ(again->getAccountPswd("cur_account"), digest("pw"));
}

TEST_F(LocalTest, ANameWithTheSeparatorIsNotListed) {
    auto local = open();
    local->updateAccountList("a", "p");
    // Listed, this name would be split into "x" and "y" on the next read. It is left out of the
    // list but still becomes the current account and keeps its digest.
    local->updateAccountList("x|y", "q");
    EXPECT_EQ(local->getAccountList(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(local->getCurAccount(), "x|y");
    EXPECT_EQ(local->getAccountPswd("x|y"), digest("q"));
    // An empty name is ignored altogether, so the current account from the login before stays.
    local->updateAccountList("", "q");  // no name: nothing remembered
    EXPECT_EQ(local->getCurAccount(), "x|y");
}

TEST_F(LocalTest, NoPasswordOrDigestReachesTheLog) {
    platform::LogCapture capture;
    auto local = open();
    // This login, the next one and the failed write after them are the three paths on which a
    // message could carry the password along.
    local->updateAccountList("x|y", "hunter2");
    local->updateAccountList("", "hunter2");
    FileUtils::getInstance().setBeforeRenameHook([](const std::string&, const std::string&) { return false; });
    local->updateAccountList("mia", "hunter2");
    FileUtils::getInstance().setBeforeRenameHook(nullptr);
    // Without at least one line the loop below would check nothing and the test would pass for the
    // wrong reason.
    ASSERT_FALSE(capture.lines().empty());
    for (const auto& line : capture.lines()) {
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        // The digest is as sensitive as the password, because it is what the login accepts.
        EXPECT_EQ(line.find(digest("hunter2")), std::string::npos) << line;
    }
}

}  // namespace
