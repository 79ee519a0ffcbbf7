#include "app/views/guild/GuildMessageCell.h"

#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<GuildMessageCell> GuildMessageCell::create() {
    auto cell = std::make_shared<GuildMessageCell>();
    cell->init();
    return cell;
}

GuildMessageCell::GuildMessageCell() { setName("GuildMessageCell"); }
GuildMessageCell::~GuildMessageCell() = default;

std::shared_ptr<platform::Node> GuildMessageCell::part(const char* name) const {
    return _root ? platform::ui::LayoutReader::find(_root, name) : nullptr;
}

std::string GuildMessageCell::timeText(int64_t time) { return platform::LocalTime::strftime("[%m%d-%H:%M]", time); }

void GuildMessageCell::init() {
    _root = platform::ui::LayoutReader::load(kLayout);
    setContentSize(platform::Size(kWidth, kHeight));
    if (!_root) return;
    addChild(_root);
    RichLabel::Params params;
    params.fontSize = kFontSize;
    params.dimensions = platform::Size(kTextWidth, 0);
    _label = RichLabel::create(params);
    _label->setName("richText");
    if (auto holder = part("textPanel")) holder->addChild(_label);
}

void GuildMessageCell::updateView(const Json& record) {
    if (auto time = std::dynamic_pointer_cast<platform::ui::Text>(part("lblTime")))
        time->setString(timeText(JsonField::wholeOr(record, "time", 0)));
    if (!_label) return;
    const std::string text = JsonField::textOr(record, "text", "");
    _label->setLabelString(text.empty() ? std::string(" ") : text);
    // Centred in the row by the height it takes.
    const float height = _label->getLabelSize().height;
    _label->setPosition(platform::Vec2(0, (kHeight + height) / 2));
}
