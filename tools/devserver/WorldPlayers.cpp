#include "devserver/WorldPlayers.h"

#include <nlohmann/json.hpp>

#include "devserver/ArenaAnswers.h"

namespace devserver {

namespace {

using platform::Json;

struct Player {
    int64_t id;
    const char* name;
    int64_t level;
    int64_t power;
    const char* guild;
    int64_t seenAgo;  // seconds before the world's clock of the last heartbeat
};

// Two online, one two hours away, one a day away.
constexpr Player kPlayers[] = {
    {900001, "Aldo", 60, 520000, "Tide", 60},
    {900002, "Bea", 48, 310000, "Tide", 7200},
    {900003, "Cyr", 35, 90000, "", 90000},
    {900004, "Dana", 22, 40000, "Dawn", 120},
};

const Player* find(int64_t id) {
    for (const Player& p : kPlayers)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace

std::vector<int64_t> WorldPlayers::ids() {
    std::vector<int64_t> out;
    for (const Player& p : kPlayers) out.push_back(p.id);
    return out;
}

std::optional<Json> WorldPlayers::record(int64_t id, int64_t now) {
    const Player* p = find(id);
    if (!p) return std::nullopt;
    return Json{{"name", p->name},   {"lvl", p->level},          {"face", 1 + p->id % 6},
                {"vip", p->id % 4},  {"power", p->power},        {"alliance_name", p->guild},
                {"title", 0},        {"heartbeat", now - p->seenAgo}};
}

std::optional<int64_t> WorldPlayers::byName(const std::string& name) {
    for (const Player& p : kPlayers)
        if (name == p.name) return p.id;
    return std::nullopt;
}

std::optional<Json> WorldPlayers::detail(int64_t id) {
    const Player* p = find(id);
    if (!p) return std::nullopt;
    // The team of an arena robot of a place its own, under the player's own head.
    std::optional<Json> detail = ArenaAnswers::ladderDetail(1 + p->id % ArenaAnswers::kLadder);
    if (!detail) return std::nullopt;
    (*detail)["baseInfo"] = {{"roleID", p->id},          {"lvl", p->level}, {"name", p->name},
                             {"face", 1 + p->id % 6},    {"title", 0},      {"power", p->power},
                             {"alliance_name", p->guild}};
    return detail;
}

}  // namespace devserver
