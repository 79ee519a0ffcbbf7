/*
 * Turns the table rows of one page into star controllers and joins their placeholders with dots.
 * Everything is built once in init; afterwards the view only asks for the stars' state to be
 * redrawn or for the newest one to flash. A star whose row or placeholder is missing leaves an
 * empty slot, which the other methods skip.
 */
#include "app/views/constellation/constellationPageCell.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/views/constellation/StarNode.h"
#include "app/views/constellation/constellationView.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

constellationPageCell::constellationPageCell(int64_t page, float height) : _page(page), _height(height) {
    setName("page" + std::to_string(page));
    setAnchorPoint({0, 0});
}

void constellationPageCell::init() {
    if (!hasLayout()) return;
    const int64_t page = _page;
    const float width = root()->getContentSize().width;
    // The width comes from the layout and the height from the caller; the cell and its root must
    // agree, as the tips and dots are placed in the root.
    setContentSize({width, _height});
    root()->setContentSize({width, _height});
    const auto first = g_clientDB ? g_clientDB->getBaseVoById("starlist", page * 10 + 1) : std::nullopt;
    if (auto bg = part<platform::ui::ImageView>("imgBg")) {
        if (first) bg->loadTexture("ui/constellation/" + JsonField::textOr(*first, "code", "") + ".png");
        bg->setTouchEnabled(false);
    }
    for (int i = 1; i <= 5; ++i) {
        // Page 2 holds stars 21 to 25; the fifth is the final star, with a reward text in place of
        // an effect and value.
        const int64_t id = page * 10 + i;
        auto holder = part("starNode" + std::to_string(i));
        const auto row = g_clientDB ? g_clientDB->getBaseVoById("starlist", id) : std::nullopt;
        if (!holder || !row) continue;
        Json data{{"starID", id},
                  {"pos", row->value("starIconxy", Json::array())},
                  {"tippos", row->value("starTipsxy", Json::array())},
                  {"res", "ui/constellation/" + JsonField::textOr(*row, "starIcon", "") + ".png"},
                  {"finalStar", i == 5},
                  {"isFlipX", row->value("starTipsReverse", false)}};
        if (i < 5) {
            data["effectType"] = constellationView::effectLabel(*row);
            data["effectValue"] = "+" + constellationView::amountText(*row);
        } else {
            data["msg"] = texts::name(row->value("rewardDesc", Json()));
        }
        auto star = std::make_shared<StarNode>(holder, data);  // the page holds the controller
        star->placeTip(*root());
        _stars[i - 1] = star;
    }
    // Has to follow the loop, because each StarNode moves its placeholder to the star's place and
    // the path is measured between those.
    drawPath();
}
constellationPageCell::~constellationPageCell() = default;

// Positions count from 1; one outside 1 to 5, or a star that was not built, gives nullptr.
std::shared_ptr<StarNode> constellationPageCell::star(int position) const {
    return position >= 1 && position <= 5 ? _stars[position - 1] : nullptr;
}

void constellationPageCell::drawPath() {
    for (int i = 2; i <= 5; ++i) {
        auto a = _stars[i - 1], b = _stars[i - 2];
        auto from = a ? part("starNode" + std::to_string(i)) : nullptr;
        auto to = b ? part("starNode" + std::to_string(i - 1)) : nullptr;
        if (!from || !to) continue;
        const platform::Vec2 p = from->getPosition(), q = to->getPosition();
        const float dx = q.x - p.x, dy = q.y - p.y, length = std::sqrt(dx * dx + dy * dy);
        // Stars this close leave no room for dots once both ends are kept clear. The test also
        // keeps a zero length out of the division below.
        if (length <= 2 * kDotClear) continue;
        int dots = 0;
        // Stars 100 px apart get dots at 20, 30 and so on to 80, seven in all. At 300 px the cap
        // of 20 ends the row at 210.
        for (float d = kDotClear; d <= length - kDotClear && dots < kMaxDots; d += kDotStep, ++dots) {
            auto dot = platform::Sprite::create("ui/constellation/constellation_dot.png");
            if (!dot) break;
            dot->setPosition({p.x + dx * d / length, p.y + dy * d / length});
            root()->addChild(dot, -1);
        }
    }
}

void constellationPageCell::updateStarState() {
    for (auto& star : _stars)
        if (star) star->updateState();
}

void constellationPageCell::showBrightEffect() {
    // The role's star is the highest one lit, so just that star flashes, and a page without it
    // does nothing. With no model, 0 matches no star ID.
    const int64_t lit = g_selfModel ? g_selfModel->getRoleStar() : 0;
    for (auto& star : _stars)
        if (star && star->starID() == lit) star->showBrightEffect();
}
