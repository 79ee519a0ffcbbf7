// The blocks keyed by id text: every id in the block's order, keys that are no id passed
// over, counts that are no whole number read as 0.
#include "managers/IdKeyedBlock.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

using platform::Json;

TEST(IdKeyedBlock, EveryIdComesInTheBlocksOrderAndOtherKeysArePassedOver) {
    const Json block = Json::parse(R"({"1201": {"id": 1}, "x7": {"id": 2}, "-3": {"id": 3}, "": {}, "1.5": {}, "40": 9})");
    std::vector<std::pair<int64_t, Json>> seen;
    IdKeyedBlock::forEach(block, [&](int64_t id, const Json& value) { seen.emplace_back(id, value); });
    // nlohmann keeps an object's keys sorted: "-3" < "1201" < "40".
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(int64_t(-3), Json{{"id", 3}}));
    EXPECT_EQ(seen[1], std::make_pair(int64_t(1201), Json{{"id", 1}}));
    EXPECT_EQ(seen[2], std::make_pair(int64_t(40), Json(9)));

    for (const Json& notABlock : {Json(), Json::array({1, 2}), Json("12"), Json(5)}) {
        int calls = 0;
        IdKeyedBlock::forEach(notABlock, [&](int64_t, const Json&) { ++calls; });
        EXPECT_EQ(calls, 0) << notABlock.dump();
    }
}

TEST(IdKeyedBlock, ACountThatIsNoWholeNumberCountsAsNothing) {
    const Json block = Json::parse(R"({"11": 4, "12": "7", "13": 2.5, "14": "many", "15": null, "16": -2, "y": 8})");
    std::vector<std::pair<int64_t, int64_t>> seen;
    IdKeyedBlock::forEachCount(block, [&](int64_t id, int64_t count) { seen.emplace_back(id, count); });
    const std::vector<std::pair<int64_t, int64_t>> expected{{11, 4}, {12, 7}, {13, 0}, {14, 0}, {15, 0}, {16, -2}};
    EXPECT_EQ(seen, expected);
}
