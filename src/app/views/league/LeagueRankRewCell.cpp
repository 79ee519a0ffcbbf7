/*
 * Draws one rank-reward row and handles the tap on its title picture. init wires the touch once,
 * setData keeps a copy of the row and redraws from it, and onTitle reads that copy when the tap
 * comes. The gift and the title's item share the row's "objID" list, told apart by position.
 */
#include "app/views/league/LeagueRankRewCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/league/LeagueRank.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

void setText(const platform::NodePtr& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

// Reads one position of a list field; a missing field, a field that is not a list and a list that
// is too short give 0. In "objID", position 0 is the title's item and position 1 the gift, whose
// count is position 1 of "objNum".
int64_t entry(const Json& row, const char* name, size_t index) {
    const Json* list = JsonField::find(row, name);
    return list && list->is_array() && index < list->size() ? JsonField::whole((*list)[index]).value_or(0) : 0;
}

}  // namespace

// A rankMin of 4 with a rankMax of 10 takes the range text; 1 with 1 takes the one-rank text. A
// missing rankMax reads as 0, so such a row also falls to the one-rank form.
std::string LeagueRankRewCell::rangeText(const Json& row) {
    const int64_t low = JsonField::wholeOr(row, "rankMin", 0), high = JsonField::wholeOr(row, "rankMax", 0);
    return high > low ? texts::get(kTextRange, low, high) : texts::get(kTextOneRank, low);
}

// Starts as an empty object so that onTitle has a row to read even before setData.
LeagueRankRewCell::LeagueRankRewCell() : _row(std::make_unique<Json>(Json::object())) {}
LeagueRankRewCell::~LeagueRankRewCell() = default;

void LeagueRankRewCell::init() {
    auto title = part<platform::ui::ImageView>("imgTitle");
    if (!title) return;
    title->setScale(kTitleScale);
    title->setTouchEnabled(true);
    title->addTouchEventListener(
        whileAlive([this](platform::ui::Widget* widget, platform::ui::Widget::TouchEventType type) {
            using Type = platform::ui::Widget::TouchEventType;
            if (!widget) return;
            if (type == Type::BEGAN) {
                _touchStart = widget->getTouchBeganPosition();
                widget->setScale(kPressedTitleScale);
                return;
            }
            // A cancelled touch gets no ENDED handling here, so the pressed scale has to be undone
            // in this branch too.
            if (type == Type::CANCELED) {
                widget->setScale(kTitleScale);
                return;
            }
            if (type != Type::ENDED) return;
            widget->setScale(kTitleScale);
            const platform::Vec2 end = widget->getTouchEndPosition();
            const platform::Vec2 moved = end - _touchStart;
            // Compares squares, which spares the root: a move of (18, 24) gives 324 + 576 = 900,
            // equal to 30 * 30, and still counts as a tap, while (20, 25) gives 1025 and does not.
            if (moved.x * moved.x + moved.y * moved.y <= kTapDistance * kTapDistance && widget->hitTest(end)) onTitle();
        }));
}

void LeagueRankRewCell::setData(const Json& row) {
    *_row = row;
    setText(getUI("lblRange"), rangeText(row));
    const int64_t gift = entry(row, "objID", 1), count = entry(row, "objNum", 1);
    if (auto holder = getUI("giftHolder")) LeagueRank::putGift(*holder, gift, count, kTextGiftTitle);
    const auto item = g_clientDB ? g_clientDB->getBaseVoById("item", entry(row, "objID", 0)) : std::nullopt;
    if (auto image = part<platform::ui::ImageView>("imgTitle"); image && item)
        image->loadTexture("ui/title/callname_" + std::to_string(JsonField::wholeOr(*item, "effect", 0)) + ".png");
    const auto title = LeagueRank::titleOf(row);
    setText(getUI("lblDays"), texts::get(kTextDays, title ? LeagueRank::titleDays(*title) : 0));
}

void LeagueRankRewCell::onTitle() {
    const auto title = LeagueRank::titleOf(*_row);
    if (!title || !g_tipManager) return;
    TipManager::TipArgs args;
    args.data =
        std::make_shared<const Json>(Json{{"title", *title}, {"mode", kTitleWearMode}, {"zOrder", kTitleWearZ}});
    g_tipManager->showTipLayer("TitleWearTip", std::move(args));
}
