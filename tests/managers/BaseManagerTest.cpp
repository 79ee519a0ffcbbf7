/*
 * Checks that a plain manager works as a keyed store. setData passes the fields of an object one
 * by one to the virtual setValue, where a derived manager can watch them, and getValue reads them
 * back, giving null for an absent key. Input that is not an object leaves the stored values as
 * they were.
 */
#include "managers/BaseManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace {

using platform::Json;

TEST(BaseManagerTest, SetDataStoresEveryFieldUnderItsKey) {
    BaseManager manager;
    manager.setData(Json{{"mineDB", {{"id", 1}}}, {"leftNum", 3}});
    EXPECT_EQ(manager.getValue("leftNum"), 3);
    EXPECT_EQ(manager.getValue("mineDB")["id"], 1);
    EXPECT_TRUE(manager.getValue("absent").is_null());
    // getData hands back the manager itself, not a copy of its fields, so the addresses are
    // compared.
    EXPECT_EQ(&manager.getData(), &manager);

    manager.setData(Json::object());  // an empty record changes nothing
    EXPECT_EQ(manager.getValue("leftNum"), 3);

    manager.setValue("leftNum", "later");
    EXPECT_EQ(manager.getValue("leftNum"), "later");
    // Keys named like the manager's operations are values like any other.
    manager.setData(Json{{"setValue", 1}, {"getData", 2}});
    EXPECT_EQ(manager.getValue("setValue"), 1);
    EXPECT_EQ(&manager.getData(), &manager);
}

TEST(BaseManagerTest, DerivedManagerSeesEveryFieldThroughSetValue) {
    struct Counting : BaseManager {
        std::vector<std::string> keys;
        void setValue(const std::string& key, const Json& value) override {
            keys.push_back(key);
            BaseManager::setValue(key, value);
        }
    } manager;
    manager.setData(Json{{"a", 1}, {"b", 2}});
    EXPECT_EQ(manager.keys, (std::vector<std::string>{"a", "b"}));
}

TEST(BaseManagerTest, SetDataOfANonObjectChangesNothing) {
    BaseManager manager;
    manager.setValue("a", 1);
    platform::LogCapture log;
    manager.setData(Json::array({1, 2}));
    manager.setData(nullptr);
    EXPECT_EQ(manager.getValue("a"), 1);
    // The array and the null are each logged once under setData, hence 2.
    EXPECT_EQ(log.count("setData"), 2u);
}

}  // namespace
