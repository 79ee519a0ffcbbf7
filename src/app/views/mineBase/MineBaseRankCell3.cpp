#include "app/views/mineBase/MineBaseRankCell3.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/lazy.h"
#include "app/views/mineBase/FriendMineCell.h"
#include "app/views/mineBase/MineBaseRankCell2.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

}  // namespace

MineBaseRankCell3::MineBaseRankCell3(const Json& entry) : _entry(std::make_unique<Json>(entry)) { setName("MineBaseRankCell3"); }
MineBaseRankCell3::~MineBaseRankCell3() = default;

void MineBaseRankCell3::init() {
    if (!hasLayout()) return;
    const Json& entry = *_entry;
    const platform::Size size = root()->getContentSize();
    setContentSize(platform::Size(size.width, size.height + 10));
    root()->setPosition(platform::Vec2(0, 5));
    if (auto holder = part("headHolder"))
        if (auto icon = FriendMineCell::headIcon(shownFace(JsonField::wholeOr(entry, "face", 1)))) holder->addChild(icon);
    const int64_t vip = JsonField::wholeOr(entry, "vip", 0);
    for (const char* badge : {"imgVip", "lblVip"})
        show(badge, vip > 0);
    setText("lblVip", "VIP" + std::to_string(vip));
    const int64_t rank = JsonField::wholeOr(entry, "rank", 0);
    const std::string medal = MineBaseRankCell2::medalOf(rank);
    if (auto image = part<platform::ui::ImageView>("imgRank")) {
        image->setVisible(!medal.empty());
        if (!medal.empty()) image->loadTexture(medal);
    }
    show("lblRank", medal.empty());
    setText("lblRank", std::to_string(rank));
    setText("lblName", JsonField::textOr(entry, "name", ""));
    setText("lblMines", texts::get(kTextMines, JsonField::wholeOr(entry, "MineNum", 0)));
    setText("lblPets", texts::get(kTextPets, JsonField::wholeOr(entry, "petNum", 0)));
    setText("lblScore", texts::get(kTextScore) + lazy::intToString(JsonField::numberOr(entry, "score", 0)));
}
