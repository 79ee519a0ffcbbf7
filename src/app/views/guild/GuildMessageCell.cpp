/*
 * Shows one entry of the guild log in a fixed-size row. init builds the rich label once, and
 * updateView may then be called with any record, since it rewrites both the time and the text.
 * Without a layout there is no label, and updateView leaves the text alone.
 */
#include "app/views/guild/GuildMessageCell.h"

#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

GuildMessageCell::GuildMessageCell() { setName("GuildMessageCell"); }
GuildMessageCell::~GuildMessageCell() = default;

std::string GuildMessageCell::timeText(int64_t time) { return platform::LocalTime::strftime("[%m%d-%H:%M]", time); }

void GuildMessageCell::init() {
    // The cell keeps the list's row size, not its layout's.
    setContentSize(platform::Size(kWidth, kHeight));
    if (!hasLayout()) return;
    RichLabel::Params params;
    params.fontSize = kFontSize;
    params.dimensions = platform::Size(kTextWidth, 0);
    _label = RichLabel::create(params);
    _label->setName("richText");
    if (auto holder = part("textPanel")) holder->addChild(_label);
}

void GuildMessageCell::updateView(const Json& record) {
    if (auto time = part<platform::ui::Text>("lblTime"))
        time->setString(timeText(JsonField::wholeOr(record, "time", 0)));
    if (!_label) return;
    const std::string text = JsonField::textOr(record, "text", "");
    _label->setLabelString(text.empty() ? std::string(" ") : text);
    // Centred in the row by the height it takes.
    const float height = _label->getLabelSize().height;
    // The height is read only after the string is set, because it depends on how the text wraps. A
    // text 40 high puts the label at (120 + 40) / 2 = 80, leaving 40 above it and 40 below.
    _label->setPosition(platform::Vec2(0, (kHeight + height) / 2));
}
