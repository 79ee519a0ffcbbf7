// What the world keeps of the roles it answered last: a role written back rewrites only the
// blocks whose value the act changed, what was written outside the world is read as it
// stands, and a change rolled back leaves nothing behind; the fingerprints that tell a
// changed block from an unchanged one differ for values that differ.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/Database.h"
#include "devserver/RoleMemo.h"
#include "devserver/WorldStore.h"
#include "support/TempDir.h"

namespace {

using devserver::Database;
using devserver::RoleMemo;
using devserver::WorldStore;
using platform::Json;

constexpr int64_t kGame = 1;

// The role's blocks as stored, name to text, read beside the world.
std::map<std::string, std::string> storedBlocks(Database& db) {
    std::map<std::string, std::string> blocks;
    auto statement = db.prepare("SELECT block, value FROM role_blocks");
    while (statement.step()) blocks[statement.text(0)] = statement.text(1);
    return blocks;
}

void storeText(Database& db, const std::string& block, const std::string& text) {
    auto statement = db.prepare("UPDATE role_blocks SET value = ?1 WHERE block = ?2");
    statement.bind(1, text).bind(2, block);
    ASSERT_TRUE(statement.run());
}

}  // namespace

TEST(RoleMemo, FingerprintsAreEqualForEqualValuesAndDifferWhereTheValuesDo) {
    const Json role = Json::parse(R"({"roleDB":{"diamond":200,"name":"ann"},"petDB":{"101":{"level":3,"skills":[1,2]}}})");
    EXPECT_EQ(RoleMemo::fingerprint(role), RoleMemo::fingerprint(Json::parse(role.dump())));
    struct Case {
        const char* what;
        Json a, b;
    };
    const Case cases[] = {
        {"a number", Json{{"diamond", 200}}, Json{{"diamond", 180}}},
        {"a whole number and a fraction", Json{{"x", 1}}, Json{{"x", 1.0}}},
        {"a text", Json{{"name", "ann"}}, Json{{"name", "anne"}}},
        {"a key", Json{{"a", 1}}, Json{{"b", 1}}},
        {"an order", Json::array({1, 2}), Json::array({2, 1})},
        {"a member more", Json::array({1, 2}), Json::array({1, 2, 0})},
        {"texts cut elsewhere", Json::array({"ab", "c"}), Json::array({"a", "bc"})},
        {"an empty object and null", Json::object(), Json()},
        {"an empty object and an empty list", Json::object(), Json::array()},
        {"true and 1", Json(true), Json(1)},
        {"a value one level down", Json{{"p", {{"q", 0}}}}, Json{{"p", {{"q", false}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(RoleMemo::fingerprint(c.a), RoleMemo::fingerprint(c.b));
    }
}

TEST(RoleMemo, AWrittenRoleRewritesOnlyWhatChangedAndReadsWhatOthersWroteAsItStands) {
    platform::test::TempDir temp;
    const std::string file = temp / "world.sqlite";
    auto opened = WorldStore::open(file);
    ASSERT_TRUE(opened.store) << opened.error;
    WorldStore& store = *opened.store;
    int64_t account = 0;
    ASSERT_TRUE(store.transact([&](WorldStore::Session& s) {
        WorldStore::Account made;
        made.name = "ann";
        made.aUUID = "uuid-ann";
        if (!s.addAccount(made)) return false;
        account = made.id;
        return s.addRole(account, kGame,
                         {{"roleDB", {{"roleName", "ann"}, {"level", 1}, {"diamond", 200}}},
                          {"petDB", {{"101", {{"level", 1}}}}},
                          {"starDB", {{"coins", 3}}}});
    }));
    auto side = Database::open(file, false, 1000);
    ASSERT_TRUE(side.database) << side.error;
    Database& db = *side.database;

    // One act of the role: `change` on its blocks, kept when `keep`.
    auto act = [&](const std::function<void(Json& state)>& change, bool keep = true) {
        return store.transact(
            [&](WorldStore::Session& s) {
                std::optional<RoleMemo::Role> role = s.readRole(account, kGame);
                if (!role) return false;
                Json state = std::move(role->state);
                change(state);
                return s.writeRole(account, kGame, std::move(*role), std::move(state)) && keep;
            },
            WorldStore::Lock::atFirstWrite);
    };
    ASSERT_TRUE(act([](Json& state) { state["roleDB"]["diamond"] = 180; }));  // the role is now kept

    // Written beside the world: the pets in another spelling of the same value, the star
    // coins changed.
    storeText(db, "petDB", R"({ "101" : { "level" : 1 } })");
    storeText(db, "starDB", R"({"coins":7})");
    Json seen;
    ASSERT_TRUE(act([&](Json& state) {
        seen = state;
        state["roleDB"]["diamond"] = 160;
    }));
    EXPECT_EQ(seen["starDB"]["coins"], 7) << "the stored text is read, not the kept value";
    auto blocks = storedBlocks(db);
    EXPECT_EQ(blocks["petDB"], R"({ "101" : { "level" : 1 } })") << "an unchanged block is not written again";
    EXPECT_EQ(blocks["starDB"], R"({"coins":7})");
    EXPECT_EQ(Json::parse(blocks["roleDB"])["diamond"], 160);

    // A change deep inside a block that keeps its shape is written; one rolled back is
    // not, and is not what the next act finds either.
    ASSERT_TRUE(act([](Json& state) { state["petDB"]["101"]["level"] = 2; }));
    EXPECT_EQ(Json::parse(storedBlocks(db)["petDB"]), Json::parse(R"({"101":{"level":2}})"));
    EXPECT_FALSE(act([](Json& state) { state["petDB"]["101"]["level"] = 9; }, false));
    ASSERT_TRUE(act([&](Json& state) { seen = state; }));
    EXPECT_EQ(seen["petDB"]["101"]["level"], 2);
    EXPECT_EQ(Json::parse(storedBlocks(db)["petDB"])["101"]["level"], 2);
}
