/*
 * Runs one server entry through both record types and compares the four numbers each gives back
 * with a single expected row, so equipment and relics cannot drift apart in how they read it. A
 * second test covers an entry that must be ignored as a whole.
 */
#include "data/UpgradeState.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/Equip.h"
#include "data/Holy.h"

using platform::Json;

namespace {

// The order of the fields matters: readBy returns them by position and the expected rows are
// written by position too.
struct Read {
    int64_t enhance, refine, owner, exp;
};

// Equipment and relics take the same fields from their server entry.
template <class Record>
Read readBy(const Json& entry) {
    Record record(1);
    // The record is built with id 1, so reading 77 back shows that the id comes from setData.
    record.setData(77, entry);
    EXPECT_EQ(record.getID(), 77);
    EXPECT_EQ(record.getLevel(), record.getEnhance());
    return {record.getEnhance(), record.getRefine(), record.getOwner(), record.getExp()};
}

}  // namespace

TEST(UpgradeState, EquipmentAndRelicsReadTheirServerStateAlike) {
    struct Case {
        Json entry;
        Read expected;
    };
    const std::vector<Case> cases = {
        {Json::object(), {1, 0, 0, 0}},  // a new object
        {{{"enhance", 5}, {"refine", 2}, {"owner", 31}, {"exp", 900}}, {5, 2, 31, 900}},
        {{{"enhance", "6"}, {"exp", "12"}}, {6, 0, 0, 12}},  // servers send texts of digits too
        // A value that is no whole number keeps the new object's value.
        {{{"enhance", 2.5}, {"refine", "x"}, {"owner", nullptr}, {"exp", Json::array()}}, {1, 0, 0, 0}},
        {{{"enhance", Json(uint64_t(1) << 60)}, {"exp", -1e300}}, {1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        for (const Read& got : {readBy<Equip>(c.entry), readBy<Holy>(c.entry)}) {
            EXPECT_EQ(got.enhance, c.expected.enhance) << c.entry.dump();
            EXPECT_EQ(got.refine, c.expected.refine) << c.entry.dump();
            EXPECT_EQ(got.owner, c.expected.owner) << c.entry.dump();
            EXPECT_EQ(got.exp, c.expected.exp) << c.entry.dump();
        }
    }
}

// An array in place of an object leaves even the id alone: it stays 5, not 6.
TEST(UpgradeState, AnEntryThatIsNoObjectChangesNothing) {
    Equip piece(1);
    piece.setData(5, {{"enhance", 4}});
    piece.setData(6, Json::array({1, 2}));
    EXPECT_EQ(piece.getID(), 5);
    EXPECT_EQ(piece.getEnhance(), 4);
}
