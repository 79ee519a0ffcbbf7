#pragma once
// What the funds' tests do to the sample world: a new role's activity blocks changed in
// the copied world folder before the world starts, and the store filled from the world.
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "managers/SvrManager.h"
#include "platform/core/Json.h"
#include "support/DevServerFixture.h"

namespace fund_world {

// Changes the "dailyDB" of the folder's extended role reply (acts/roleInfoEx.json).
inline void editDaily(const std::string& folder, const std::function<void(platform::Json& daily)>& edit) {
    const std::string file = folder + "acts/roleInfoEx.json";
    platform::Json reply = platform::Json::parse(std::ifstream(file));
    edit(reply["data"]["dailyDB"]);
    std::ofstream(file) << reply.dump();
}

// Asks the world for the daily data, as the hub does before its pages; true once answered.
inline bool queryDaily(platform::test::DevServerFixture& world) {
    bool done = false;
    g_svrManager->s_httpRequest("queryDailyDB", [&](const platform::Json&, const std::string&) { done = true; });
    return world.pumpUntil([&] { return done; });
}

}  // namespace fund_world
