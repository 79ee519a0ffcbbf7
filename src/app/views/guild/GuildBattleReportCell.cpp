/*
 * Turns one report row into a sentence and an icon. The constructor only copies the row; the
 * drawing waits for init(), which needs the layout and takes the text from the static lineOf().
 */
#include "app/views/guild/GuildBattleReportCell.h"

#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

GuildBattleReportCell::GuildBattleReportCell(const Json& row) : _row(row) { setName("GuildBattleReportCell"); }

std::string GuildBattleReportCell::lineOf(const Json& row) {
    // A missing `aid` reads as -1 and so gets the other side's wording, while init() shows an icon
    // just for 0 and 1.
    const bool own = JsonField::wholeOr(row, "aid", -1) == 1;
    const bool destroyed = JsonField::wholeOr(row, "destroy", 0) == 1;
    const std::string name = RichLabel::escapePlayerText(JsonField::textOr(row, "name", ""));
    const int64_t city = JsonField::wholeOr(row, "cityID", 0);
    const int64_t position = JsonField::wholeOr(row, "position", 0);
    // Positions count from 1 and the table from 0: position 3 reads entry 2, while 0 or 4 gives an
    // empty string instead of reading outside the table.
    const std::string where = position >= 1 && position <= 3 ? texts::get(kTextPositions[position - 1]) : "";
    const std::string damage = JsonField::shownTextAt(row, "damage");
    if (destroyed) return texts::get(own ? kTextOwnDestroyed : kTextOtherDestroyed, name, city);
    return texts::get(own ? kTextOwnStruck : kTextOtherStruck, name, city, where, damage);
}

void GuildBattleReportCell::init() {
    if (!hasLayout()) return;
    const Json& row = _row;
    const int64_t aid = JsonField::wholeOr(row, "aid", -1);
    if (auto icon = part<platform::ui::ImageView>("imgIcon")) {
        icon->setVisible(aid == 0 || aid == 1);
        if (aid == 1) icon->loadTexture(kOwnIcon);
        if (aid == 0) icon->loadTexture(kOtherIcon);
    }
    auto placeholder = part<platform::ui::Text>("lblReport");
    RichLabel::Params params;
    params.fontSize = 18;
    params.outline = true;
    params.dimensions = platform::Size(490, 20);
    _label = RichLabel::create(params);
    _label->setName("richReport");
    _label->setLabelString(lineOf(row));
    // The layout's text serves as a marker: it is emptied and lends its position and parent to the
    // rich label.
    if (placeholder) {
        placeholder->setString("");
        _label->setAnchorPoint(platform::Vec2(0, 1));
        _label->setPosition(placeholder->getPosition() + platform::Vec2(0, 15));
        placeholder->getParent()->addChild(_label);
    } else {
        root()->addChild(_label);
    }
}
