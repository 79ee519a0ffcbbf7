/*
 * Checks how the player model treats amounts at the edges of the range it accepts, from minus 2^53
 * to 2^53. One test writes unusable values straight into the role record and a config table, then
 * expects the getters to read none and later changes to start from 0. The other runs a table of
 * starting amounts and changes against several currencies, some floored at 0 and some allowed to
 * go negative. Both build a fresh model for each round, so no amount carries over.
 */
#include "serviceModel/SelfModel.h"

#include <functional>
#include <limits>
#include <vector>

#include "config/ConfigFixture.h"

namespace {

// Up to 2^53 a double holds every whole number exactly; kTop + 1 is the first it cannot.
constexpr int64_t kTop = int64_t(1) << 53;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

class SelfModelTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        useTempFolder();
        makeStore();
    }
};

// Values a reply may carry that are no whole amount: each reads as none.
std::vector<platform::Json> valuesOutOfRange() {
    using platform::Json;
    return {Json(1e30),
            Json("1e300"),
            Json(int64_t(9'000'000'000'000'000'000)),
            Json(-1e30),
            Json(std::numeric_limits<uint64_t>::max()),
            Json(kMin),
            Json(kTop + 1),
            Json(std::to_string(kTop + 1)),
            Json("NaN"),
            Json("inf"),
            Json(2.5)};
}

TEST_F(SelfModelTest, RoleValuesBeyondTheRangeReadAsNone) {
    for (const auto& v : valuesOutOfRange()) {
        SCOPED_TRACE(v.dump());
        // The row with LV 3 sits beside the bad one: were the bad value taken as a huge number,
        // the highest level would no longer be 3.
        writeTable("exp.json", Json::array({{{"LV", v}}, {{"LV", 3}}}));
        g_clientDB->loadTable("exp", "exp.json");
        SelfModel model;
        EXPECT_EQ(model.getMaxRoleLevel(), 3);

        model.getRoleVo() = {{"roleID", v}, {"level", v}, {"gold", v}, {"starCoin", v}, {"medal", v}};
        EXPECT_EQ(model.getRoleID(), 0);
        EXPECT_EQ(model.getLevel(), 0);
        EXPECT_EQ(model.getGold(), 0);
        // A change starts from none, and what it stores reads back.
        model.addGold(5);
        model.addStarCoin(-5);
        model.addMedal(kMax);
        EXPECT_EQ(model.getGold(), 5);
        EXPECT_EQ(model.getStarCoin(), -5);
        EXPECT_EQ(model.getMedal(), kTop);
    }
}

TEST_F(SelfModelTest, CurrencyChangesStopAtTheLargestAmount) {
    struct Currency {
        const char* field;
        std::function<void(SelfModel&, int64_t)> add;
        std::function<int64_t(const SelfModel&)> get;
        bool floorsAtZero;
    };
    const std::vector<Currency> currencies = {
        {"gold", [](SelfModel& m, int64_t d) { m.addGold(d); }, &SelfModel::getGold, true},
        {"diamond", [](SelfModel& m, int64_t d) { m.addDiamond(d); }, &SelfModel::getDiamond, true},
        {"starCoin", [](SelfModel& m, int64_t d) { m.addStarCoin(d); }, &SelfModel::getStarCoin, false},
        {"prestige", [](SelfModel& m, int64_t d) { m.addPrestige(d); }, &SelfModel::getPrestige, false},
        {"battlepet_coin", [](SelfModel& m, int64_t d) { m.addBattlePetCoin(d); }, &SelfModel::getBattlePetCoin,
         false},
    };
    struct Case {
        int64_t start;
        std::vector<int64_t> deltas;
        int64_t floored, signedTotal;  // for a currency floored at 0, and for one that is not
    };
    // Each change is limited as it is applied, not the sum at the end. From 5, kMin takes a
    // floored currency to 0 and a signed one to -kTop; adding 7 then gives 7 and 7 - kTop. With
    // kMax instead, both end at kTop, which the signed one reaches only if the change itself is
    // not cut to kTop first.
    const std::vector<Case> cases = {
        {0, {9'000'000'000'000'000'000, 9'000'000'000'000'000'000}, kTop, kTop},
        {kTop - 1, {1, 1}, kTop, kTop},
        {kTop, {kMax}, kTop, kTop},
        {kTop, {-kTop}, 0, 0},
        {0, {kMin}, 0, -kTop},
        {-kTop, {-1}, 0, -kTop},
        {5, {kMin, kMax}, kTop, kTop},
        {5, {kMin, 7}, 7, 7 - kTop},
    };
    for (const auto& currency : currencies) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(currency.field) + " from " + std::to_string(c.start));
            SelfModel model;
            // Written past the add methods, so a case can start from a negative amount even for a
            // floored currency.
            model.getRoleVo()[currency.field] = c.start;
            for (int64_t delta : c.deltas) currency.add(model, delta);
            EXPECT_EQ(currency.get(model), currency.floorsAtZero ? c.floored : c.signedTotal);
        }
    }
}

}  // namespace
