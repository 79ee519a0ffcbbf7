// The draw prices as a Control table gives them: the senior prices run in a cycle of
// fifteen, and a senior draw whose entry is missing or no number has no price and is
// refused rather than given away.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/DrawPrices.h"
#include "support/TempDir.h"

namespace {

using devserver::DrawPrices;
using platform::Json;

TEST(DrawPricesTest, TheSeniorPriceIsItsEntryInTheCycleAndABadEntryIsNoPrice) {
    platform::test::TempDir dir;
    dir.write("Control.json", R"([
        {"id": 1, "name": "draw_junior_free_time", "value": "3"},
        {"id": 2, "name": "draw_medium_diamond_expend", "value": "280"},
        {"id": 3, "name": "draw_medium_ten_diamond_expend", "value": "2520"},
        {"id": 4, "name": "draw_senior_diamond_expend", "value": "100;abc;;130"}])");
    const DrawPrices prices(dir.path());
    EXPECT_EQ(prices.juniorFreeDraws(), 3);
    EXPECT_EQ(prices.mediumPrice(), 280);
    EXPECT_EQ(prices.mediumTenPrice(), 2520);
    struct Case {
        int64_t seniorCount;
        std::optional<int64_t> price;
    };
    for (const Case& c : {Case{0, 100}, Case{1, std::nullopt}, Case{2, std::nullopt}, Case{3, 130},
                          Case{4, std::nullopt}, Case{15, 100}, Case{18, 130}}) {
        SCOPED_TRACE(c.seniorCount);
        EXPECT_EQ(prices.seniorPrice(c.seniorCount), c.price);
    }

    Json state = {{"roleDB", {{"diamond", 1000}}}, {"drawDB", {{"seniorCount", 1}}}};
    const Json kept = state;
    Json data = Json::object();
    auto refused = prices.price("drawSenior", false, state, data, 0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, "common_server_error");
    EXPECT_FALSE(data.contains("diamondExpend"));
    EXPECT_EQ(state["drawDB"]["seniorCount"], 1) << "no draw counted";
    state = kept;
    state["drawDB"]["seniorCount"] = 3;
    EXPECT_FALSE(prices.price("drawSenior", false, state, data, 0));
    EXPECT_EQ(data["diamondExpend"], 130);
    EXPECT_EQ(data["drawDB"]["seniorCount"], 4);
}

}  // namespace
