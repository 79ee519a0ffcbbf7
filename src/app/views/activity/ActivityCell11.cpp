/*
 * Draws a consumption row and sends its claim. init() does the one-time work of wiring the buttons
 * and noting where the layout puts the description, then leaves the rest to updateView(), which
 * derives the taken flag, progress and buttons from _row and may run again with a replacement row.
 * showLine() builds the description from three labels set side by side. A successful claim ends in
 * onDrawRsp(), which switches the visible parts directly instead of running updateView().
 */
#include "app/views/activity/ActivityCell11.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr const char* kFirstPiece = "lblPrompt1";
constexpr const char* kSecondPiece = "lblPrompt2";

// The name of the item of that type id, as its table row gives it.
std::string itemName(int64_t id) {
    // A missing manager, item or table row each ends in an empty name, so the description then
    // shows only the amount.
    auto item = g_itemManager ? g_itemManager->getItem(id) : nullptr;
    const Json* base = item ? item->getBase() : nullptr;
    return base ? texts::name(base->value("name", Json())) : std::string();
}

}  // namespace

ActivityCell11::ActivityCell11(Json row) : ActivityListCell(std::move(row)) { setName("ActivityCell11"); }

bool ActivityCell11::isTaken(const Json& row) {
    return JsonField::wholeOr(JsonField::find(row, "draw"), "awardNum", 0) > 0;
}

// The used amounts sit in an object keyed by the item id as text, so a row with item_id 501 reads
// the entry "501". Without a draw record, or when `objects` is not an object, the amount is 0.
int64_t ActivityCell11::usedOf(const Json& row) {
    const Json* draw = JsonField::find(row, "draw");
    const Json* objects = draw ? JsonField::find(*draw, "objects") : nullptr;
    return objects && objects->is_object() ? JsonField::wholeOr(*objects, JsonField::shownTextAt(row, "item_id"), 0) : 0;
}

void ActivityCell11::init() {
    tierButtons(kTextTaken, kTextClaim, [this] { onDrawClicked(); });
    setText("lblTitle", texts::get(kTextTitle));
    // This has to be read before the first updateView(): showLine() moves the description to the
    // right of the first piece, and a start taken from there would shift the line further on each
    // update.
    if (auto desc = part("lblDesc")) _lineStart = desc->getPosition();
    updateView();
}

void ActivityCell11::updateView(std::optional<Json> row) {
    if (row) _row = std::move(*row);
    _taken = isTaken(_row);
    const int64_t goal = JsonField::wholeOr(_row, "consumption_number", 0);
    const int64_t used = usedOf(_row);
    // With a goal of 100, 40 used shows "40/100" and is not reached, while 130 used shows
    // "100/100" and is. A goal of 0 is reached from the start.
    const bool reached = goal <= used;
    setText("lblProgress", fmt::format("{}/{}", std::min(goal, used), goal));
    showLine();
    fillStrip();
    show("lblDraw", _taken);
    show("lblProgress", !_taken);
    show("lblTitle", !_taken);
    // Returning here keeps the rules below from showing a button again on a taken row.
    if (_taken) {
        show("btnDraw", false);
        show("btnRecharge", false);
        return;
    }
    // A row of `tp` 1 offers the top-up while below its goal and the claim once reached.
    const bool topUpRow = JsonField::wholeOr(_row, "tp", 0) == 1;
    // At 40 of 100 a `tp` 1 row shows only the top-up button, while another row shows its claim
    // button, disabled by the line after next.
    show("btnDraw", !topUpRow || reached);
    show("btnRecharge", topUpRow && !reached);
    setEnabled("btnDraw", reached && claimsSomething(_row));
}

bool ActivityCell11::claimsSomething(const Json& row) {
    // Unlike the other list pages, a consumption row names its form: none is no form.
    const auto optional = JsonField::wholeAt(row, "optional");
    // An empty optional equals neither number, so a row without the field needs no check of its
    // own.
    return optional == 0 || optional == 1;
}

void ActivityCell11::showLine() {
    auto panel = part("Panel");
    auto desc = part<platform::ui::Text>("lblDesc");
    if (!panel || !desc) return;
    const std::string prompt = JsonField::textOr(_row, "prompt", "");
    // A prompt without ";" is all first piece.
    const size_t cut = prompt.find(';');
    // Only the first ";" cuts: "a;b;c" gives "a" and "b;c". When there is none, cut is npos and
    // substr takes the whole text.
    const std::string first = prompt.substr(0, cut);
    const std::string second = cut == std::string::npos ? std::string() : prompt.substr(cut + 1);
    // The label is looked up by name and created only when absent, so repeated updates reuse the
    // same two labels in the panel instead of adding more.
    const auto piece = [&](const char* name, const std::string& text) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(panel->getChildByName(name));
        if (!label) {
            label = platform::ui::Text::create(text, desc->getFontName(), desc->getFontSize());
            label->setName(name);
            label->setAnchorPoint(desc->getAnchorPoint());
            label->setTextColor(desc->getTextColor());
            panel->addChild(label);
        }
        label->setString(text);
        return label;
    };
    auto head = piece(kFirstPiece, first);
    // The amount follows the name as the reward icons show theirs.
    desc->setString(itemName(JsonField::wholeOr(_row, "item_id", 0)) + " x" +
                    std::to_string(JsonField::wholeOr(_row, "consumption_number", 0)));
    desc->setTextColor(kHighlight);
    auto tail = piece(kSecondPiece, second);
    // The three one after another from where the layout puts the description.
    float x = _lineStart.x;
    // The texts must be set before this loop, since each label starts where the widths before it
    // end. From x 20 with widths 50 and 80 the labels stand at 20, 70 and 150.
    for (const auto& label : {head, desc, tail}) {
        label->setPosition({x, _lineStart.y});
        x += label->getContentSize().width;
    }
}

void ActivityCell11::onDrawClicked() {
    if (!claimsSomething(_row)) return;
    claim(kClaim, Json{{"actID", actID()}, {"joinID", JsonField::wholeOr(_row, "number_1", 0)}},
          [this](const Json&) { onDrawRsp(); });
}

void ActivityCell11::onDrawRsp() {
    _taken = true;
    show("btnDraw", false);
    show("lblDraw", true);
    show("lblProgress", false);
    show("lblTitle", false);
    dispatchEvent();
}
