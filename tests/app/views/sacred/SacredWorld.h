#pragma once
// The sacred battle's screens against a copy of the sample world whose role is level 50
// and sits in room 31 with challenges left: the sacred manager besides the screens'
// managers, and the battle scripts of tests/fixtures/sacred.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/ViewWorldFixture.h"
#include "managers/SacredManager.h"
#include "support/SourceTree.h"

class SacredWorld : public ViewWorldFixture {
protected:
    static constexpr int64_t kOwnRoom = 31;

    SacredWorld()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["level"] = 50;
                  data["wonderDB"] = {{"room", kOwnRoom}, {"captain", 1}, {"challenge_num", 4},
                                      {"buy_challenge_num", 10}, {"score", 40}, {"honor", 20}};
              },
              {&g_sacredManager}) {
        g_sacredManager->setValue("wonderDB", {{"room", kOwnRoom}});
    }
    static Json script(const char* name) {
        return Json::parse(std::ifstream(platform::test::sourceFolder() + "tests/fixtures/sacred/" + name + ".json"));
    }
    // The views the scene manager was asked for by system id 5400.
    size_t lobbyRequests() const {
        size_t n = 0;
        for (const Json& v : views) n += v.value("view", std::string()) == "SacredView";
        return n;
    }
};
