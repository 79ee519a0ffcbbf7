#include "app/views/mineBase/MineBaseRankCell3.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/lazy.h"
#include "app/views/mineBase/FriendMineCell.h"
#include "app/views/mineBase/MineBaseRankCell2.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

void setText(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

}  // namespace

std::shared_ptr<MineBaseRankCell3> MineBaseRankCell3::create(const Json& entry) {
    auto cell = std::make_shared<MineBaseRankCell3>();
    cell->init(entry);
    return cell;
}

MineBaseRankCell3::MineBaseRankCell3() { setName("MineBaseRankCell3"); }
MineBaseRankCell3::~MineBaseRankCell3() = default;

std::shared_ptr<platform::Node> MineBaseRankCell3::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void MineBaseRankCell3::init(const Json& entry) {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    const platform::Size size = _root->getContentSize();
    setContentSize(platform::Size(size.width, size.height + 10));
    _root->setPosition(platform::Vec2(0, 5));
    addChild(_root);
    if (auto holder = part("headHolder"))
        if (auto icon = FriendMineCell::headIcon(shownFace(JsonField::wholeOr(entry, "face", 1)))) holder->addChild(icon);
    const int64_t vip = JsonField::wholeOr(entry, "vip", 0);
    for (const char* badge : {"imgVip", "lblVip"})
        if (auto node = part(badge)) node->setVisible(vip > 0);
    setText(part("lblVip"), "VIP" + std::to_string(vip));
    const int64_t rank = JsonField::wholeOr(entry, "rank", 0);
    const std::string medal = MineBaseRankCell2::medalOf(rank);
    if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgRank"))) {
        image->setVisible(!medal.empty());
        if (!medal.empty()) image->loadTexture(medal);
    }
    if (auto number = part("lblRank")) number->setVisible(medal.empty());
    setText(part("lblRank"), std::to_string(rank));
    setText(part("lblName"), JsonField::textOr(entry, "name", ""));
    setText(part("lblMines"), texts::get(kTextMines, JsonField::wholeOr(entry, "MineNum", 0)));
    setText(part("lblPets"), texts::get(kTextPets, JsonField::wholeOr(entry, "petNum", 0)));
    setText(part("lblScore"), texts::get(kTextScore) + lazy::intToString(JsonField::numberOr(entry, "score", 0)));
}
