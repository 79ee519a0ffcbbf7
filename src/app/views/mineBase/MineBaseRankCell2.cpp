#include "app/views/mineBase/MineBaseRankCell2.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/utility/lazy.h"
#include "app/views/mineBase/FriendMineCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/MineBaseManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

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
    for (size_t i = 0; ids.is_array() && counts.is_array() && i < ids.size() && i < counts.size() && i < 3; ++i)
        lines.push_back(itemName(JsonField::whole(ids[i]).value_or(0)) + " x" +
                        std::to_string(JsonField::whole(counts[i]).value_or(0)));
    return lines;
}

std::string MineBaseRankCell2::medalOf(int64_t rank) {
    return rank >= 1 && rank <= 3 ? "ui/public/public_21" + std::to_string(rank) + ".png" : std::string();
}

MineBaseRankCell2::MineBaseRankCell2(const Json& entry) : _entry(std::make_unique<Json>(entry)) { setName("MineBaseRankCell2"); }
MineBaseRankCell2::~MineBaseRankCell2() = default;

void MineBaseRankCell2::init() {
    if (!hasLayout()) return;
    const Json& entry = *_entry;
    const platform::Size size = root()->getContentSize();
    setContentSize(platform::Size(size.width, size.height + 10));
    root()->setPosition(platform::Vec2(0, 5));
    if (auto holder = part("headHolder"))
        if (auto icon = FriendMineCell::headIcon(JsonField::wholeOr(entry, "face", 1))) holder->addChild(icon);
    const int64_t vip = JsonField::wholeOr(entry, "vip", 0);
    for (const char* badge : {"imgVip", "lblVip"})
        show(badge, vip > 0);
    setText("lblVip", "VIP" + std::to_string(vip));
    const int64_t rank = JsonField::wholeOr(entry, "rank", 0);
    const std::string medal = medalOf(rank);
    if (auto image = part<platform::ui::ImageView>("imgRank")) {
        image->setVisible(!medal.empty());
        if (!medal.empty()) image->loadTexture(medal);
    }
    show("lblRank", medal.empty());
    setText("lblRank", std::to_string(rank));
    setText("lblName", JsonField::textOr(entry, "name", ""));
    setText("lblScore", texts::get(kTextScore) + lazy::intToString(JsonField::numberOr(entry, "score", 0)));
    setText("lblRewardCap", texts::get(kTextReward));
    const auto lines = rewardLines(rank);
    for (size_t i = 0; i < 3; ++i) {
        auto line = part<platform::ui::Text>("lblReward" + std::to_string(i + 1));
        if (!line) continue;
        line->setVisible(i < lines.size());
        line->setString(i < lines.size() ? lines[i] : "");
    }
}
