// The sample world's acts that grant or consume, against the stored role: boxes and
// packages, purchases, the three draws with their free draws, tickets and prices on the
// world's clock, and the potions. After each act the stored role has moved by exactly what
// the reply names, a refused act moved nothing, and the role the client books from the
// reply (the blocks it carries, less the costs and plus the drops it names) is the stored one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "support/DevServerFixture.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

using platform::Json;
using platform::test::DevServerFixture;

namespace {

constexpr int64_t kStart = 1'900'000'000;  // a day's start on the world's clock
constexpr int64_t kDay = 86400;

Json params(const std::string& mod, const std::string& act, Json more = Json::object()) {
    more["mod"] = mod;
    more["act"] = act;
    return more;
}

std::string code(const Json& reply) { return reply.is_object() ? reply.value("code", "") : "no reply"; }

// The numbers a walk follows: role record fields, bag counts ("itemDB/45001") and pets.
using Numbers = std::map<std::string, int64_t>;

Numbers numbersOf(const Json& role) {
    Numbers n;
    const Json record = role.value("roleDB", Json::object());
    for (const char* field : {"gold", "diamond", "hp", "mp", "wp"}) n[field] = record.value(field, int64_t{0});
    const Json bag = role.value("itemDB", Json::object());
    for (const auto& [key, count] : bag.items())
        if (count.get<int64_t>() != 0) n["itemDB/" + key] = count.get<int64_t>();
    n["pets"] = static_cast<int64_t>(role.value("petDB", Json::object()).size());
    return n;
}

// What moved between two snapshots; zero moves are left out.
Numbers moved(const Numbers& before, const Numbers& after) {
    Numbers d;
    for (const auto& [key, value] : after) {
        auto it = before.find(key);
        if (value != (it == before.end() ? 0 : it->second)) d[key] = value - (it == before.end() ? 0 : it->second);
    }
    for (const auto& [key, value] : before)
        if (!after.count(key)) d[key] = -value;
    return d;
}

// The role as the client books a reply: the role record and bag it carries (else the
// ones it had), less the diamonds, tickets, boxes, packages and potions the reply names as
// spent, plus its drops (a currency into the record, anything else into the bag, a pet
// drop as one pet more).
Numbers booked(const Numbers& had, const Json& data) {
    Numbers n = had;
    if (data.contains("roleDB"))
        for (const char* field : {"gold", "diamond", "hp", "mp", "wp"})
            n[field] = data["roleDB"].value(field, n[field]);
    auto add = [&n](const Json& id, const Json& count) {
        if (!id.is_number_integer() || !count.is_number_integer()) return;
        const int64_t type = id.get<int64_t>();
        const std::string key = type == 43001 ? "gold" : type == 43501 ? "diamond" : "itemDB/" + std::to_string(type);
        n[key] += count.get<int64_t>();
        if (n[key] == 0 && key.rfind("itemDB/", 0) == 0) n.erase(key);
    };
    for (const char* cost : {"diamondExpend", "drawDiamond"})
        if (data.contains(cost)) n["diamond"] -= data[cost].get<int64_t>();
    // A VIP gift names the one gift item the bag gains.
    if (data.contains("itemID") && data.contains("vipDB") && !data.contains("itemCount")) add(data["itemID"], Json(1));
    for (auto [id, count] : {std::pair{"drawItemID", "drawItemNum"}, std::pair{"boxID", "useNum"},
                             std::pair{"packageID", "useNum"}, std::pair{"itemID", "itemCount"}})
        if (data.contains(id) && data.contains(count)) add(data[id], -data[count].get<int64_t>());
    for (const char* list : {"dropData", "dropDataArr"})
        for (const Json& drop : data.value(list, Json::array())) {
            if (drop.value("dropType", 0) == 17)
                ++n["pets"];
            else
                add(drop["objectID"], drop["objectCount"]);
        }
    return n;
}

// A copy of the sample world whose role holds `items` and `diamonds`, with canned
// replies of its own beside the sample's.
class GrantsWorld {
protected:
    GrantsWorld(const Json& items, int64_t diamonds, const std::map<std::string, Json>& acts = {},
                const Json& vip = nullptr) {
        namespace fs = std::filesystem;
        fs::copy(platform::test::sourceFolder() + "tools/devserver/world", _folder.path(), fs::copy_options::recursive);
        const std::string file = _folder.path() + "acts/roleInfo.json";
        Json reply = Json::parse(std::ifstream(file));
        reply["data"]["itemDB"] = items;
        reply["data"]["roleDB"]["diamond"] = diamonds;
        if (!vip.is_null()) reply["data"]["vipDB"] = vip;
        std::ofstream(file) << reply.dump();
        for (const auto& [act, canned] : acts) std::ofstream(_folder.path() + "acts/" + act + ".json") << canned.dump();
    }
    devserver::DevServer::Options options() const {
        devserver::DevServer::Options made;
        made.worldDir = _folder.path();
        return made;
    }
    platform::test::TempDir _folder;
};

// One act of a walk: sent at `time` seconds after kStart, answered `code`, the stored
// role moved by `moves`.
struct Step {
    const char* what;
    int64_t time;
    Json params;
    const char* code;
    Numbers moves;
};

class CannedGrants : protected GrantsWorld, public ::testing::Test {
protected:
    explicit CannedGrants(const Json& items = {{"40001", 3}, {"40002", 1}, {"40531", 6}}, int64_t diamonds = 200,
                          const std::map<std::string, Json>& acts = {}, const Json& vip = nullptr)
        : GrantsWorld(items, diamonds, acts, vip), world(options()) {
        world.server().setServerTime(kStart);
        ann = world.server().logIn("ann");
    }

    Json role() { return world.sendSigned(params("Player", "roleInfo"), ann)["data"]; }

    // Sends each step and checks the stored role after it; the last reply's data.
    Json walk(const std::vector<Step>& steps) {
        Json data;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            world.server().setServerTime(kStart + step.time);
            const Numbers before = numbersOf(role());
            const Json reply = world.sendSigned(step.params, ann);
            EXPECT_EQ(code(reply), step.code) << reply.dump().substr(0, 400);
            data = reply.value("data", Json::object());
            const Numbers after = numbersOf(role());
            EXPECT_EQ(moved(before, after), step.moves);
            if (code(reply) == "success") EXPECT_EQ(booked(before, data), after) << data.dump().substr(0, 400);
        }
        return data;
    }

    DevServerFixture world;
    std::string ann;
};

}  // namespace

// Each canned act that grants takes what it consumes, and the stored role shows both.
TEST_F(CannedGrants, EachCannedGrantTakesWhatItConsumes) {
    const Json start = role();
    ASSERT_EQ(start["roleDB"]["gold"], 5000);
    ASSERT_EQ(start["roleDB"]["diamond"], 200);
    walk({
        // The boxes pay their reward rows: 1000 gold a starter pack, 2000 an explorer pack.
        {"two boxes opened", 0, params("Item", "openBox", {{"itemID", 40001}, {"useNum", 2}}), "success",
         {{"itemDB/40001", -2}, {"gold", 2000}}},
        {"more boxes than held", 0, params("Item", "openBox", {{"itemID", 40001}, {"useNum", 2}}), "item_not_enough", {}},
        {"a count below one", 0, params("Item", "openBox", {{"itemID", 40001}, {"useNum", -5}}), "common_game_praram", {}},
        {"no count at all", 0, params("Item", "openBox", {{"itemID", 40001}, {"useNum", "two"}}), "common_game_praram",
         {}},
        {"a box the role lacks", 0, params("Item", "openBox", {{"itemID", 40003}}), "item_not_enough", {}},
        {"the last box, one by default", 0, params("Item", "openBox", {{"itemID", 40001}}), "success",
         {{"itemDB/40001", -1}, {"gold", 1000}}},
        {"no box left", 0, params("Item", "openBox", {{"itemID", 40001}}), "item_not_enough", {}},
        {"the package", 0, params("Item", "openPkg", {{"itemID", 40002}, {"useNum", 1}}), "success",
         {{"itemDB/40002", -1}, {"gold", 2000}}},
        {"no package left", 0, params("Item", "openPkg", {{"itemID", 40002}}), "item_not_enough", {}},
        {"a ticket bought", 0, params("Mall", "buyObject", {{"mallID", 1}, {"mallNum", 1}}), "success",
         {{"diamond", -20}, {"itemDB/45001", 1}}},
        {"a senior draw pays its diamonds for its pet", 0, params("DrawManager", "drawSenior", {{"campID", 1}}),
         "success", {{"diamond", -100}, {"pets", 1}}},
        {"the next senior price is more than is left", 0, params("DrawManager", "drawSenior", {{"campID", 1}}),
         "role_diamond_not_enough", {}},
        {"a purchase the diamonds still cover", 0, params("Mall", "buyObject", {{"mallID", 1}, {"mallNum", 1}}),
         "success", {{"diamond", -20}, {"itemDB/45001", 1}}},
    });
}

namespace {

Json draw(const char* act, Json more) { return params("DrawManager", act, std::move(more)); }

// 11 junior and 10 medium tickets, and diamonds for one medium draw, one medium ten-draw
// and 260 more.
class CannedDraws : public CannedGrants {
protected:
    CannedDraws() : CannedGrants({{"45001", 11}, {"45002", 10}, {"40531", 6}}, 280 + 2520 + 260) {}
};

// Diamonds for the first two senior draws (100 and 110) and 40 more.
class CannedSeniorDraws : public CannedGrants {
protected:
    CannedSeniorDraws() : CannedGrants({{"40531", 6}}, 250) {}
};

}  // namespace

// The junior draw: five free single draws a day, ten minutes apart, then tickets; a
// ten-draw always takes ten tickets.
TEST_F(CannedDraws, AJuniorDrawIsFreeFiveTimesADayTenMinutesApartAndTakesATicketOtherwise) {
    const Json single = draw("drawJunior", {{"ten", 0}});
    Json data = walk({{"the first of the day is free", 0, single, "success", {{"pets", 1}}}});
    EXPECT_EQ(data["drawItemNum"], 0);
    EXPECT_EQ(data["drawDB"]["juniorFreeCount"], 1);
    EXPECT_EQ(data["drawDB"]["juniorFreeTime"], 600);
    data = walk({{"within ten minutes it takes a ticket", 100, single, "success", {{"itemDB/45001", -1}, {"pets", 1}}}});
    EXPECT_EQ(data["drawItemID"], 45001);
    EXPECT_EQ(data["drawItemNum"], 1);
    EXPECT_EQ(data["drawDB"]["juniorFreeCount"], 1);
    EXPECT_EQ(data["drawDB"]["juniorFreeTime"], 500) << "the wait is told as it stands";
    EXPECT_EQ(world.sendSigned(params("DrawManager", "getDrawData"), ann)["data"]["drawDB"]["juniorFreeTime"], 500);
    walk({
        {"a ten-draw takes ten tickets even when a free one is due", 600, draw("drawJunior", {{"ten", 1}}), "success",
         {{"itemDB/45001", -10}, {"pets", 10}}},
        {"a ten-draw without ten tickets", 600, draw("drawJunior", {{"ten", true}}), "item_not_enough", {}},
        {"the second free one", 600, single, "success", {{"pets", 1}}},
        {"no ticket and the next free one not due", 1199, single, "item_not_enough", {}},
        {"the third", 1200, single, "success", {{"pets", 1}}},
        {"the fourth", 1800, single, "success", {{"pets", 1}}},
        {"the fifth", 2400, single, "success", {{"pets", 1}}},
        {"the day's free draws are used", 3600, single, "item_not_enough", {}},
    });
    data = walk({{"a new day frees them again", kDay, single, "success", {{"pets", 1}}}});
    EXPECT_EQ(data["drawDB"]["juniorFreeCount"], 1);
}

// The medium draw: free once a day, else a ticket, else its diamonds; a ten-draw takes ten
// tickets or, with fewer, the ten-draw's diamonds.
TEST_F(CannedDraws, AMediumDrawIsFreeDailyThenTakesTicketsOrDiamonds) {
    const Json single = draw("drawMedium", {{"ten", 0}});
    const Json ten = draw("drawMedium", {{"ten", 1}});
    Json data = walk({{"the free one", 0, single, "success", {{"pets", 1}}}});
    EXPECT_EQ(data["drawItemNum"], 0);
    EXPECT_EQ(data["drawDiamond"], 0);
    EXPECT_EQ(data["drawDB"]["mediumFreeTime"], kDay);
    EXPECT_EQ(data["drawDB"]["mediumCount"], 1);
    data = walk({{"then a ticket", 10, single, "success", {{"itemDB/45002", -1}, {"pets", 1}}}});
    EXPECT_EQ(data["drawItemID"], 45002);
    EXPECT_EQ(data["drawItemNum"], 1);
    EXPECT_EQ(data["drawDiamond"], 0);
    data = walk({{"a ten-draw with nine tickets takes its diamonds", 20, ten, "success", {{"diamond", -2520}, {"pets", 12}}}});
    EXPECT_EQ(data["drawItemNum"], 0);
    EXPECT_EQ(data["drawDiamond"], 2520);
    EXPECT_EQ(data["drawDB"]["mediumCount"], 12);
    walk({
        {"a single draw takes a ticket while one is held", 30, single, "success", {{"itemDB/45002", -1}, {"pets", 1}}},
        {"a ten-draw the diamonds do not cover", 30, ten, "role_diamond_not_enough", {}},
    });
    // Eight tickets left: single draws use them up, then one is paid in diamonds.
    for (int i = 0; i < 8; ++i) walk({{"a ticket", 40, single, "success", {{"itemDB/45002", -1}, {"pets", 1}}}});
    data = walk({
        {"no ticket: its diamonds", 50, single, "success", {{"diamond", -280}, {"pets", 1}}},
        {"the diamonds no longer cover it", 60, single, "role_diamond_not_enough", {}},
        {"a day on it is free again", kDay, single, "success", {{"pets", 1}}},
    });
    EXPECT_EQ(data["drawDB"]["mediumCount"], 23);
}

// The senior draw takes the price of its place in the cycle of fifteen.
TEST_F(CannedSeniorDraws, ASeniorDrawTakesThePriceOfItsPlaceInTheCycle) {
    const Json senior = draw("drawSenior", {{"campID", 2}});
    Json data = walk({{"the first at the first price", 0, senior, "success", {{"diamond", -100}, {"pets", 1}}}});
    EXPECT_EQ(data["diamondExpend"], 100);
    EXPECT_EQ(data["drawDB"]["seniorCount"], 1);
    data = walk({
        {"the second at the second", 0, senior, "success", {{"diamond", -110}, {"pets", 1}}},
        {"the third costs more than is left", 0, senior, "role_diamond_not_enough", {}},
    });
    EXPECT_EQ(world.sendSigned(params("DrawManager", "getDrawData"), ann)["data"]["drawDB"]["seniorCount"], 2)
        << "the refused draw counted nothing";
}

namespace {

// Two stamina potions, one energy potion and one wanted order.
class CannedPotions : public CannedGrants {
protected:
    CannedPotions() : CannedGrants({{"42005", 2}, {"42505", 1}, {"46501", 1}, {"45001", 1}}, 200) {}
};

}  // namespace

TEST_F(CannedPotions, EachPotionTakesItsItemAndRaisesItsEnergy) {
    walk({
        {"two stamina potions", 0, params("Player", "useHP", {{"itemID", 42005}, {"itemCount", 2}}), "success",
         {{"itemDB/42005", -2}, {"hp", 50}}},
        {"no stamina potion left", 0, params("Player", "useHP", {{"itemID", 42005}}), "item_not_enough", {}},
        {"an energy potion, one without a count", 0, params("Player", "useMP", {{"itemID", 42505}}), "success",
         {{"itemDB/42505", -1}, {"mp", 10}}},
        {"a wanted order", 0, params("Player", "useWP", {{"itemID", 46501}, {"itemCount", 1}}), "success",
         {{"itemDB/46501", -1}, {"wp", 1}}},
        {"no order left", 0, params("Player", "useWP", {{"itemID", 46501}, {"itemCount", 1}}), "item_not_enough", {}},
        {"a ticket is no potion", 0, params("Player", "useHP", {{"itemID", 45001}, {"itemCount", 1}}),
         "common_game_praram", {}},
    });
}

namespace {

// A canned gift that carries the role record beside its drops (under a key no act of the
// world answers yet, so the canned reply is the answer).
class CannedGift : public CannedGrants {
protected:
    CannedGift()
        : CannedGrants({{"40531", 6}}, 200,
                       {{"qQPayGetPayResult",
                         {{"code", "success"},
                          {"data",
                           {{"roleDB", {{"gold", 1}, {"diamond", 1}}},
                            {"dropData",
                             {{{"dropType", 16}, {"objectID", 43001}, {"objectCount", 300}},
                              {{"dropType", 16}, {"objectID", 40531}, {"objectCount", 2}}}}}}}}}) {}
};

}  // namespace

// The client credits the drops on top of the record the reply carries: the record is the
// one from before them, so that they count once.
TEST_F(CannedGift, AGiftsRecordIsTheOneBeforeItsDrops) {
    const Json data = walk({{"the gift", 0, params("Topup", "qQPayGetPayResult"), "success",
                             {{"gold", 300}, {"itemDB/40531", 2}}}});
    EXPECT_EQ(data["roleDB"]["gold"], 5000);
    EXPECT_EQ(data["roleDB"]["diamond"], 200) << "the stored record, not the canned one";
}

namespace {

// A mall of two goods: gold for diamonds in two tiers (purchases 1 and 2 at 10, 3 on at 30)
// and at most four purchases, and a junior ticket at 20 without a cap.
class CannedMall : public CannedGrants {
protected:
    explicit CannedMall(const Json& vip = nullptr)
        : CannedGrants({{"40531", 6}}, 200,
                       {{"getMallData",
                         {{"code", "success"},
                          {"data",
                           {{"goods",
                             {{{"index", 1}, {"itemId", 43001}, {"itemNum", 100}, {"maxTime", 4}},
                              {{"index", 2}, {"itemId", 45001}, {"itemNum", 1}, {"maxTime", 0}}}},
                            {"prices",
                             {{{"jdIndex", 1}, {"timeMin", 1}, {"timeMax", 2}, {"diamond", 10}},
                              {{"jdIndex", 1}, {"timeMin", 3}, {"timeMax", 0}, {"diamond", 30}},
                              {{"jdIndex", 2}, {"timeMin", 1}, {"timeMax", 0}, {"diamond", 20}}}},
                            {"mallDB", {{"data", Json::object()}}}}}}}},
                       vip) {}

    static Json buy(int64_t index, Json count) {
        Json asked = params("Mall", "buyObject", {{"mallID", index}});
        if (!count.is_null()) asked["mallNum"] = std::move(count);
        return asked;
    }
};

}  // namespace

// A purchase pays each of its purchases at the tier that covers it, up to the goods' cap.
TEST_F(CannedMall, APurchasePaysEachTierAndStopsAtTheCap) {
    Json data = walk({{"three at once cross the tiers", 0, buy(1, 3), "success", {{"diamond", -50}, {"gold", 300}}}});
    EXPECT_EQ(data["diamondExpend"], 50);
    EXPECT_EQ(data["mallDB"]["data"]["1"], 3);
    walk({
        {"two more than the cap leaves", 0, buy(1, 2), "shop_limit_not_enough", {}},
        {"the last one, one by default", 0, buy(1, nullptr), "success", {{"diamond", -30}, {"gold", 100}}},
        {"the cap reached", 0, buy(1, 1), "shop_limit_not_enough", {}},
        {"goods without a cap", 0, buy(2, 5), "success", {{"diamond", -100}, {"itemDB/45001", 5}}},
        {"goods the mall lacks", 0, buy(9, 1), "common_game_praram", {}},
        {"a count of 0", 0, buy(2, 0), "common_game_praram", {}},
        {"a count that is no number", 0, buy(2, "x"), "common_game_praram", {}},
        {"the diamonds do not cover it", 0, buy(2, 2), "role_diamond_not_enough", {}},
    });
    const Json mall = world.sendSigned(params("Mall", "getMallData"), ann)["data"];
    EXPECT_EQ(mall["mallDB"], (Json{{"data", {{"1", 4}, {"2", 5}}}})) << "the mall list tells the times bought";
}

// The VIP level adds purchases: the sample VIP table gives goods 2 two more at level 2,
// which caps goods that had no cap of their own at 2.
class CannedVipMall : public CannedMall {
protected:
    CannedVipMall() : CannedMall(Json{{"vipLevel", 2}, {"vipExp", 300}}) {}
};

TEST_F(CannedVipMall, TheVipLevelAddsPurchasesToTheCap) {
    walk({
        {"more than the VIP allowance", 0, buy(2, 3), "shop_limit_not_enough", {}},
        {"the VIP allowance", 0, buy(2, 2), "success", {{"diamond", -40}, {"itemDB/45001", 2}}},
        {"the allowance used", 0, buy(2, 1), "shop_limit_not_enough", {}},
    });
}

namespace {

// A role at VIP level 2 (300 experience in the sample's VIP table) with 250 diamonds: the
// sample's gifts are the packages 40001 (level 1, 100), 40002 (level 2, 200) and 40003
// (level 3, 300).
class CannedVipGifts : public CannedGrants {
protected:
    CannedVipGifts() : CannedGrants({{"40531", 6}}, 250, {}, Json{{"vipLevel", 2}, {"vipExp", 300}}) {}
    static Json gift(Json item) { return params("Mall", "buyVipPackage", {{"itemID", std::move(item)}}); }
};

}  // namespace

// A VIP gift is bought once, at its level, for its price: the gift joins the bag and the
// VIP record's list, and the rest of the record stays as it was.
TEST_F(CannedVipGifts, AGiftIsBoughtOnceAtItsLevelForItsPrice) {
    walk({
        {"a gift of level 1", 0, gift(40001), "success", {{"diamond", -100}, {"itemDB/40001", 1}}},
        {"the same gift again", 0, gift(40001), "shop_limit_not_enough", {}},
        {"a gift above the role's level", 0, gift(40003), "common_game_praram", {}},
        {"no gift of that item", 0, gift(40999), "common_game_praram", {}},
        {"no item named", 0, params("Mall", "buyVipPackage", {{"vipLevel", 1}}), "common_game_praram", {}},
        {"a gift the diamonds left do not cover", 0, gift(40002), "role_diamond_not_enough", {}},
    });
    const Json vip = role()["vipDB"];
    EXPECT_EQ(vip["vipExp"], 300) << "the experience the role had";
    EXPECT_EQ(vip["package"], Json::array({40001}));
}

