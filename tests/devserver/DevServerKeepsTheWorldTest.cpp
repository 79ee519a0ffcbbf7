// The devserver program keeps its world in a database file: what a player did is there
// after the program stops and starts again, or is killed in the middle of a stream of
// changes; a name is refused as a server refuses it; a file it cannot trust stops it and
// is left as it was.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <fstream>
#include <chrono>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "DevServerProcess.h"
#include "devserver/AccountBook.h"
#include "devserver/Database.h"
#include "devserver/WorldStore.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

namespace {

using devserver::AccountBook;
using devserver::test::DevServerProcess;
using platform::Json;

std::vector<std::string> worldOn(const std::string& file, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments{"--world", platform::test::sourceFolder() + "tools/devserver/world", "--data", file};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

std::string code(const Json& reply) { return reply.is_object() ? reply.value("code", "") : "no reply"; }

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Json accountAct(const DevServerProcess& world, const std::string& act, const std::string& name, const std::string& digest) {
    return world.call("/game.php", {{"mod", "Login"}, {"act", act}, {"aname", name}, {"passwd", digest}});
}

// What the role replies say, without the parts a clock or a signature changes.
Json roleState(const DevServerProcess& world, const std::string& uuid) {
    return {{"roleInfo", world.act("Player", "roleInfo", Json::object(), uuid)["data"]},
            {"roleInfoEx", world.act("Player", "roleInfoEx", Json::object(), uuid)["data"]},
            {"awards", world.act("AwardCenter", "awardCenter", Json::object(), uuid)["data"]["awardCenterDB"]}};
}

TEST(DevServerKeepsTheWorld, APlayersGameComesBackAfterARestart) {
    platform::test::TempDir temp;
    const std::string file = temp / "world.sqlite";
    DevServerProcess world;
    ASSERT_TRUE(world.start(worldOn(file))) << world.errorText();
    const std::string ann = AccountBook::accountIdFor("ann");

    EXPECT_EQ(code(accountAct(world, "login", "ann", "D1")), "account_not_exist") << "run by hand, strangers are refused";
    ASSERT_EQ(code(accountAct(world, "register", "ann", "D1")), "success");
    EXPECT_EQ(world.act("Player", "roleInfo", Json::object(), ann)["data"],
              (Json{{"newbie", 1}, {"praiseCnt", 0}, {"marks", Json::object()}}));
    // The client sends the name percent-encoded, blanks as '+'.
    Json created = world.act("Player", "roleCreate", {{"name", "Ann+Lee%26Co+%C3%A9"}, {"face", 3}}, ann);
    ASSERT_EQ(code(created), "success") << created.dump();
    EXPECT_EQ(created["data"]["roleName"], "Ann Lee&Co é");

    Json role = world.act("Player", "roleInfo", Json::object(), ann)["data"];
    EXPECT_EQ(role["roleDB"]["roleName"], "Ann Lee&Co é");
    EXPECT_EQ(role["face"], 3);
    EXPECT_EQ(role["newbie"], 0);
    const int64_t gold = role["roleDB"]["gold"], diamonds = role["roleDB"]["diamond"];

    // Award 1 gives 5000 gold; the next reply carrying the role record says so.
    ASSERT_EQ(code(world.act("AwardCenter", "takeAward", {{"awardID", 1}}, ann)), "success");
    EXPECT_EQ(code(world.act("AwardCenter", "takeAward", {{"awardID", 1}}, ann)), "common_game_praram");
    Json renamed = world.act("Player", "modifyRoleName", {{"name", "Zo%C3%AB+%26+Max"}}, ann);
    ASSERT_EQ(code(renamed), "success") << renamed.dump();
    EXPECT_EQ(renamed["data"]["roleDB"]["roleName"], "Zoë & Max");
    EXPECT_EQ(renamed["data"]["roleDB"]["gold"], gold + 5000);
    EXPECT_EQ(renamed["data"]["roleDB"]["diamond"], diamonds - 100);
    ASSERT_EQ(code(world.act("PetManager", "adjustFormation", {{"formation_p", {{"101", 5}, {"102", 11}}}}, ann)),
              "success");
    EXPECT_EQ(code(world.act("PetManager", "adjustFormation", {{"formation_p", {{"999", 5}}}}, ann)),
              "common_game_praram")
        << "a pet the role does not own";

    const Json before = roleState(world, ann);
    EXPECT_EQ(before["roleInfo"]["petDB"]["101"]["formation_p"], 5);
    EXPECT_EQ(before["roleInfo"]["petDB"]["102"]["formation_p"], 11);
    EXPECT_EQ(before["awards"].size(), 2u);
    ASSERT_EQ(world.stop(SIGTERM), 0);

    ASSERT_TRUE(world.start(worldOn(file))) << world.errorText();
    EXPECT_EQ(code(accountAct(world, "login", "ann", "D2")), "account_passwd_error");
    Json login = accountAct(world, "login", "ann", "D1");
    ASSERT_EQ(code(login), "success");
    EXPECT_EQ(login["data"]["accountDB"]["aUUID"], ann);
    EXPECT_EQ(login["data"]["accountDB"]["loginTrack"], Json::array({1}));
    EXPECT_EQ(login["data"]["accountDB"]["role_list"], (Json{{"1", {{"roleName", "Zoë & Max"}, {"level", 5}}}}));
    EXPECT_EQ(roleState(world, ann), before);
    EXPECT_EQ(world.stop(SIGTERM), 0);

    // --fresh starts an empty world in the same file.
    ASSERT_TRUE(world.start(worldOn(file, {"--fresh"}))) << world.errorText();
    EXPECT_EQ(code(accountAct(world, "login", "ann", "D1")), "account_not_exist");
}

TEST(DevServerKeepsTheWorld, ARoleNameIsRefusedWhenEmptyTooLongOrTaken) {
    platform::test::TempDir temp;
    DevServerProcess world;
    ASSERT_TRUE(world.start(worldOn(temp / "world.sqlite"))) << world.errorText();
    ASSERT_EQ(code(accountAct(world, "register", "ann", "D1")), "success");
    ASSERT_EQ(code(accountAct(world, "register", "bob", "D2")), "success");
    const std::string ann = AccountBook::accountIdFor("ann"), bob = AccountBook::accountIdFor("bob");
    ASSERT_EQ(code(world.act("Player", "roleCreate", {{"name", "Ann"}, {"face", 1}}, ann)), "success");

    struct Case {
        std::string name;
        Json face;
        std::string code;
    };
    const Case cases[] = {
        {"", 1, "role_name_empty"},
        {"+++", 1, "role_name_empty"},  // blanks only
        {std::string(19, 'b'), 1, "role_name_too_long"},
        {"%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80", 1, "role_name_too_long"},  // 21 bytes
        {"Ann", 1, "role_name_exist"},
        {"Bob", 9, "role_face_locked"},
        {"Bob", "x", "role_face_locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(code(world.act("Player", "roleCreate", {{"name", c.name}, {"face", c.face}}, bob)), c.code);
        EXPECT_EQ(world.act("Player", "roleInfo", Json::object(), bob)["data"]["newbie"], 1) << "nothing was made";
    }
    // Six three-byte characters are the most a name may have; the role is made once.
    const std::string six = "%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80";
    Json made = world.act("Player", "roleCreate", {{"name", six}, {"face", 2}}, bob);
    ASSERT_EQ(code(made), "success");
    EXPECT_NE(made["data"]["roleID"], world.act("Player", "roleInfo", Json::object(), ann)["data"]["roleDB"]["roleID"]);
    EXPECT_EQ(code(world.act("Player", "roleCreate", {{"name", "Bobby"}, {"face", 2}}, bob)), "role_exist");
    // The same name on another game server is another server's business.
    ASSERT_EQ(code(world.call("/meadow.php", {{"mod", "Player"}, {"act", "roleCreate"}, {"name", "Ann"}, {"face", 1}},
                              bob)),
              "success");
    // A rename takes the same rule: another role's name is refused.
    EXPECT_EQ(code(world.act("Player", "modifyRoleName", {{"name", "Ann"}}, bob)), "role_name_exist");
}

TEST(DevServerKeepsTheWorld, AFileItCannotTrustStopsItAndIsLeftAsItWas) {
    platform::test::TempDir temp;
    // A sound world, then the same with a page overwritten.
    const std::string sound = temp / "sound.sqlite";
    {
        DevServerProcess world;
        ASSERT_TRUE(world.start(worldOn(sound))) << world.errorText();
        for (int i = 0; i < 40; ++i) ASSERT_EQ(code(accountAct(world, "register", "p" + std::to_string(i), "D")), "success");
        ASSERT_EQ(world.stop(SIGTERM), 0);
    }
    std::string damaged = bytesOf(sound);
    ASSERT_GT(damaged.size(), 3 * 4096u);
    for (size_t i = 4096; i < 3 * 4096; ++i) damaged[i] = static_cast<char>(i * 7);
    // Another program's database, and one of a newer devserver.
    auto make = [&](const std::string& name, const char* sql) {
        auto opened = devserver::Database::open(temp / name, true, 1000);
        EXPECT_TRUE(opened.database && opened.database->exec(sql)) << name;
        return bytesOf(temp / name);
    };
    struct Case {
        std::string name, bytes, says;
    };
    const Case cases[] = {
        {"text.sqlite", "these are a player's notes, not a database\n", "cannot be read"},
        {"damaged.sqlite", damaged, "integrity"},
        {"other.sqlite", make("other.sqlite", "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('mine');"),
         "not a world database"},
        {"newer.sqlite", make("newer.sqlite", "PRAGMA application_id=1348826199; PRAGMA user_version=99;"), "newer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = temp / c.name;
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        DevServerProcess world;
        EXPECT_FALSE(world.start(worldOn(path)));
        EXPECT_EQ(world.exitCode(), 1);
        EXPECT_NE(world.errorText().find(path), std::string::npos) << world.errorText();
        EXPECT_NE(world.errorText().find(c.says), std::string::npos) << world.errorText();
        EXPECT_TRUE(bytesOf(path) == c.bytes) << "the file is left as it was";
    }
}

// Several clients send changes at once; the program is killed in the middle. Each account
// registers, makes its role and takes the three awards in turn. After the restart every
// answered change is there, and each role is whole: what it holds matches the awards gone
// from its list, so no request was half kept.
TEST(DevServerKeepsTheWorld, AKilledServerKeepsEveryAnsweredChangeAndNoHalfOne) {
    platform::test::TempDir temp;
    const std::string file = temp / "world.sqlite";
    DevServerProcess world;
    ASSERT_TRUE(world.start(worldOn(file))) << world.errorText();

    constexpr int kClients = 4;
    constexpr int kStepsPerAccount = 5;  // register, create, three awards
    std::atomic<int> answered{0};
    std::atomic<bool> killed{false};
    // Per client: the steps answered, in order, across its accounts.
    std::vector<std::vector<std::pair<std::string, int>>> done(kClients);
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            for (int n = 0; !killed; ++n) {
                const std::string name = "c" + std::to_string(c) + "n" + std::to_string(n);
                const std::string uuid = AccountBook::accountIdFor(name);
                for (int step = 0; step < kStepsPerAccount && !killed; ++step) {
                    Json reply;
                    if (step == 0) reply = accountAct(world, "register", name, "D");
                    if (step == 1) reply = world.act("Player", "roleCreate", {{"name", name}, {"face", 1}}, uuid);
                    if (step >= 2) reply = world.act("AwardCenter", "takeAward", {{"awardID", step - 1}}, uuid);
                    if (code(reply) != "success") return;  // no answer: the server is gone
                    done[c].emplace_back(name, step);
                    ++answered;
                }
            }
        });
    const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (answered < 60 && std::chrono::steady_clock::now() < cap) std::this_thread::yield();
    EXPECT_GE(answered, 60) << "the clients were answered";
    EXPECT_EQ(world.stop(SIGKILL), -SIGKILL);
    killed = true;
    for (auto& client : clients) client.join();

    ASSERT_TRUE(world.start(worldOn(file))) << world.errorText();
    // The awards of the sample world: 5000 gold; 50 diamonds; 2000 gold and a star coin.
    const int64_t gold[] = {5000, 0, 2000}, diamonds[] = {0, 50, 0};
    size_t checked = 0;
    for (const auto& steps : done) {
        std::map<std::string, int> last;
        for (const auto& [name, step] : steps) last[name] = step;
        for (const auto& [name, step] : last) {
            SCOPED_TRACE(name + " answered to step " + std::to_string(step));
            Json login = accountAct(world, "login", name, "D");
            ASSERT_EQ(code(login), "success");
            const std::string uuid = login["data"]["accountDB"]["aUUID"];
            Json role = world.act("Player", "roleInfo", Json::object(), uuid)["data"];
            if (step == 0) {
                // The role creation may have been kept without its answer, but then whole.
                if (role["newbie"] == 1) continue;
            }
            ASSERT_EQ(role["newbie"], 0);
            EXPECT_EQ(role["roleDB"]["roleName"], name);
            EXPECT_EQ(role["petDB"].size(), 8u);
            Json awards = world.act("AwardCenter", "awardCenter", Json::object(), uuid)["data"]["awardCenterDB"];
            std::set<int64_t> left;
            for (const Json& award : awards) left.insert(award["awardID"].get<int64_t>());
            int64_t wantGold = 5000, wantDiamonds = 200;
            for (int64_t id = 1; id <= 3; ++id) {
                const bool taken = !left.count(id);
                if (id <= step - 1) EXPECT_TRUE(taken) << "award " << id << " was answered";
                if (id > step) EXPECT_FALSE(taken) << "award " << id << " was never asked for";
                if (taken) wantGold += gold[id - 1], wantDiamonds += diamonds[id - 1];
            }
            EXPECT_EQ(role["roleDB"]["gold"], wantGold);
            EXPECT_EQ(role["roleDB"]["diamond"], wantDiamonds);
            ++checked;
        }
    }
    EXPECT_GT(checked, 5u);
}

}  // namespace
