// The devserver program answers several clients at once: one account's requests take
// turns, so that each one's change is made on what the one before it stored, while other
// accounts' requests run beside them; and a world file changed while it serves is answered
// as it stands now.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevServerProcess.h"
#include "devserver/AccountBook.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

namespace {

using devserver::AccountBook;
using devserver::test::DevServerProcess;
using platform::Json;

std::string code(const Json& reply) { return reply.is_object() ? reply.value("code", "") : "no reply"; }

// A registered account with its role made; its aUUID.
std::string playerWithRole(const DevServerProcess& world, const std::string& name) {
    EXPECT_EQ(code(world.call("/game.php", {{"mod", "Login"}, {"act", "register"}, {"aname", name}, {"passwd", "D"}})),
              "success");
    const std::string uuid = AccountBook::accountIdFor(name);
    EXPECT_EQ(code(world.act("Player", "roleCreate", {{"name", name}, {"face", 1}}, uuid)), "success");
    return uuid;
}

Json roleOf(const DevServerProcess& world, const std::string& uuid) {
    return world.act("Player", "roleInfo", Json::object(), uuid)["data"];
}

const Json kPurchase = {{"mallID", 1}, {"mallNum", 1}};  // 20 diamonds for one ticket 45001

}  // namespace

TEST(DevServerTurns, OneAccountsPurchasesFromSeveralClientsAtOnceSpendWhatItHoldsAndNoMore) {
    platform::test::TempDir temp;
    DevServerProcess world;
    ASSERT_TRUE(world.start({"--world", platform::test::sourceFolder() + "tools/devserver/world", "--data",
                             temp / "world.sqlite"}))
        << world.errorText();
    const std::string uuid = playerWithRole(world, "ann");
    const Json before = roleOf(world, uuid);
    const int64_t diamonds = before["roleDB"]["diamond"];
    const int64_t tickets = before["itemDB"].value("45001", 0);
    ASSERT_EQ(diamonds, 200);

    // Four clients, six purchases each: the role pays for ten of the 24.
    constexpr int kClients = 4, kEach = 6;
    std::map<std::string, int> codes[kClients];
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            for (int i = 0; i < kEach; ++i) ++codes[c][code(world.act("Mall", "buyObject", kPurchase, uuid))];
        });
    for (auto& client : clients) client.join();
    std::map<std::string, int> all;
    for (const auto& each : codes)
        for (const auto& [answer, count] : each) all[answer] += count;
    EXPECT_EQ(all, (std::map<std::string, int>{{"role_diamond_not_enough", 14}, {"success", 10}}));

    const Json after = roleOf(world, uuid);
    EXPECT_EQ(after["roleDB"]["diamond"], 0);
    EXPECT_EQ(after["itemDB"].value("45001", 0), tickets + 10) << "each paid purchase gave its ticket";
}

TEST(DevServerTurns, AccountsAnsweredAtOnceEachKeepEveryChangeOfTheirOwn) {
    platform::test::TempDir temp;
    DevServerProcess world;
    ASSERT_TRUE(world.start({"--world", platform::test::sourceFolder() + "tools/devserver/world", "--data",
                             temp / "world.sqlite"}))
        << world.errorText();
    constexpr int kAccounts = 6;
    std::vector<std::string> uuids;
    for (int a = 0; a < kAccounts; ++a) uuids.push_back(playerWithRole(world, "p" + std::to_string(a)));

    // Each account takes its three awards (5000 gold; 50 diamonds; 2000 gold and a star
    // coin) and buys four tickets, every account at the same time.
    std::atomic<int> refused{0};
    std::vector<std::thread> clients;
    for (const std::string& uuid : uuids)
        clients.emplace_back([&, uuid] {
            for (int award = 1; award <= 3; ++award) {
                if (code(world.act("AwardCenter", "takeAward", {{"awardID", award}}, uuid)) != "success") ++refused;
                if (code(world.act("Mall", "buyObject", kPurchase, uuid)) != "success") ++refused;
            }
            if (code(world.act("Mall", "buyObject", kPurchase, uuid)) != "success") ++refused;
        });
    for (auto& client : clients) client.join();
    EXPECT_EQ(refused, 0);

    const Json fresh = roleOf(world, playerWithRole(world, "fresh"));
    for (const std::string& uuid : uuids) {
        SCOPED_TRACE(uuid);
        const Json role = roleOf(world, uuid);
        EXPECT_EQ(role["roleDB"]["diamond"], 200 + 50 - 4 * 20);
        EXPECT_EQ(role["roleDB"]["gold"], fresh["roleDB"]["gold"].get<int64_t>() + 7000);
        EXPECT_EQ(role["itemDB"].value("45001", 0), fresh["itemDB"].value("45001", 0) + 4);
        EXPECT_TRUE(world.act("AwardCenter", "awardCenter", Json::object(), uuid)["data"]["awardCenterDB"].empty());
    }
}

TEST(DevServerTurns, AWorldFileChangedWhileServingIsAnsweredAsItStandsNow) {
    platform::test::TempDir temp;
    namespace fs = std::filesystem;
    const std::string folder = temp / "world";
    fs::copy(platform::test::sourceFolder() + "tools/devserver/world", folder, fs::copy_options::recursive);
    DevServerProcess world;
    ASSERT_TRUE(world.start({"--world", folder, "--data", temp / "world.sqlite"})) << world.errorText();
    const std::string uuid = playerWithRole(world, "ann");
    EXPECT_EQ(world.act("BattlePet", "getAlbumData", Json::object(), uuid)["data"]["albumDB"], Json({10001, 10002}));

    // The same size, so that only the file's times and contents tell it changed.
    const std::string file = folder + "/acts/getAlbumData.json";
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t at = text.find("10002");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 5, "10003");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    EXPECT_EQ(world.act("BattlePet", "getAlbumData", Json::object(), uuid)["data"]["albumDB"], Json({10001, 10003}));

    fs::remove(file);
    EXPECT_EQ(code(world.act("BattlePet", "getAlbumData", Json::object(), uuid)), "common_act_unknown")
        << "a reply file taken away is no longer answered";
}
