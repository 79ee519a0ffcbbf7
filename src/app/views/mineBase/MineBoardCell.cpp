/*
 * Draws what the board rows have in common into the parts of the derived row's layout. medalOf
 * alone decides between picture and number, so the two are never visible together.
 */
#include "app/views/mineBase/MineBoardCell.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/mineBase/FriendMineCell.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"

using platform::Json;
using platform::JsonField;

std::string MineBoardCell::medalOf(int64_t rank) {
    // Rank 2 gives "ui/public/public_212.png"; rank 0, a negative rank or 4 and above gives an
    // empty string.
    return rank >= 1 && rank <= 3 ? "ui/public/public_21" + std::to_string(rank) + ".png" : std::string();
}

void MineBoardCell::drawPlayer(const Json& entry, int64_t face) {
    const platform::Size size = root()->getContentSize();
    setContentSize(platform::Size(size.width, size.height + 10));
    // Half of the 10 points added to the height, which centres the layout in the row.
    root()->setPosition(platform::Vec2(0, 5));
    if (auto holder = part("headHolder"))
        if (auto icon = FriendMineCell::headIcon(face)) holder->addChild(icon);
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
    // An entry without a rank reads as 0, has no medal and so shows the number 0.
    show("lblRank", medal.empty());
    setText("lblRank", std::to_string(rank));
    setText("lblName", JsonField::textOr(entry, "name", ""));
    setText("lblScore", texts::get(kTextScore) + lazy::intToString(JsonField::numberOr(entry, "score", 0)));
}
