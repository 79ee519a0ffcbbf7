/*
 * Draws one weekly row and turns a rank into reward text. rewardLines gets the rank's row from the
 * mine manager and itemName looks up each item in the client database; being static, rewardLines
 * also serves MineBaseRank for the player's own place.
 */
#include "app/views/mineBase/MineBaseRankCell2.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/MineBaseManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// A name that reads as a whole number is a text id and is looked up; any other string is used as
// it stands. An unknown item gives an empty name.
std::string itemName(int64_t id) {
    const auto [row, kind] = g_clientDB ? g_clientDB->getBaseDataByID(id) : std::pair<std::optional<Json>, int>{};
    (void)kind;
    const Json name = row ? row->value("name", Json()) : Json();
    if (auto text = JsonField::whole(name)) return texts::get(*text);
    return name.is_string() ? name.get<std::string>() : std::string();
}

}  // namespace

std::vector<std::string> MineBaseRankCell2::rewardLines(int64_t rank) {
    std::vector<std::string> lines;
    const auto row = g_mineBaseManager ? g_mineBaseManager->getRankReward(rank) : std::nullopt;
    if (!row) return lines;
    const Json ids = row->value("objID", Json::array());
    const Json counts = row->value("objNum", Json::array());
    // Stops at the shorter array and at three: four ids with two counts give two lines. A count
    // that can't be read shows as "x0".
    for (size_t i = 0; ids.is_array() && counts.is_array() && i < ids.size() && i < counts.size() && i < 3; ++i)
        lines.push_back(itemName(JsonField::whole(ids[i]).value_or(0)) + " x" +
                        std::to_string(JsonField::whole(counts[i]).value_or(0)));
    return lines;
}

MineBaseRankCell2::MineBaseRankCell2(const Json& entry) : _entry(std::make_unique<Json>(entry)) { setName("MineBaseRankCell2"); }
MineBaseRankCell2::~MineBaseRankCell2() = default;

void MineBaseRankCell2::init() {
    if (!hasLayout()) return;
    const Json& entry = *_entry;
    // The face goes on unchanged, unlike on the total board, which maps it first.
    drawPlayer(entry, JsonField::wholeOr(entry, "face", 1));
    setText("lblRewardCap", texts::get(kTextReward));
    const auto lines = rewardLines(JsonField::wholeOr(entry, "rank", 0));
    for (size_t i = 0; i < 3; ++i) {
        auto line = part<platform::ui::Text>("lblReward" + std::to_string(i + 1));
        if (!line) continue;
        line->setVisible(i < lines.size());
        line->setString(i < lines.size() ? lines[i] : "");
    }
}
