#pragma once
// The activity store with what its answers read: the player model, the unlock manager, the
// item records and the tables, on the virtual clock whose time stands for both the device
// and the server. The zone is UTC unless a test pins another.
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "config/ConfigFixture.h"
#include "config/ConfigLoader.h"
#include "managers/ActivityManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/Clock.h"
#include "platform/core/LocalTime.h"
#include "serviceModel/SelfModel.h"

class ActivityStoreFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore();
        ConfigLoader::resetConfigTextNode();
        makeManagers();
        _singletons->create({&g_activityManager});
        setLevel(30);
        setNow(at(2026, 3, 10, 12, 0, 0));
    }
    void TearDown() override {
        ConfigFixture::TearDown();
        ConfigLoader::resetConfigTextNode();
        setenv("TZ", "UTC", 1);
    }

    static void pinZone(const char* zone) { setenv("TZ", zone, 1); }
    static int64_t at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return platform::LocalTime::toEpoch(y, mo, d, h, mi, s);
    }
    // The device clock, and with it the server clock, reads `t` from now on.
    void setNow(int64_t t) { harness().clock().setEpoch(static_cast<double>(t) - harness().clock().now()); }
    int64_t now() const { return static_cast<int64_t>(platform::SystemClock::current().epochSeconds()); }
    void setLevel(int64_t level) { g_selfModel->getRoleVo()["level"] = level; }

    // A control entry of the hub.
    static Json entry(int64_t tp, int64_t activity, Json more = Json::object()) {
        Json e = {{"tp", tp}, {"activity", activity}, {"needLevel", 1}, {"bianhao", 0}};
        for (const auto& [key, value] : more.items()) e[key] = value;
        return e;
    }
    // One activity's progress record and reward rows, beside the others already kept.
    void progress(int64_t actID, const Json& record) {
        Json db = g_activityManager->getActivityDB().is_object() ? g_activityManager->getActivityDB() : Json::object();
        db[std::to_string(actID)] = record;
        g_activityManager->setValue("activityDB", db);
    }
    void rows(int64_t actID, const Json& rowList) {
        Json cases = g_activityManager->getValue("activityCaseConfig").is_object()
                         ? g_activityManager->getValue("activityCaseConfig")
                         : Json::object();
        Json keyed = Json::object();
        int n = 0;
        for (const Json& row : rowList) keyed[std::to_string(++n)] = row;
        cases[std::to_string(actID)] = keyed;
        g_activityManager->setValue("activityCaseConfig", cases);
    }
    // A list table of rows, under the store field `field`.
    static void listTable(const std::string& field, const Json& tableRows) {
        ConfigTable table = ConfigTable::list();
        for (const Json& row : tableRows) table.append(row);
        g_clientDB->setTable(field, std::move(table));
    }
};
