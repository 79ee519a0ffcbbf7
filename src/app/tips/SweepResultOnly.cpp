#include "app/tips/SweepResultOnly.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<SweepResultOnly> SweepResultOnly::create() { return std::make_shared<SweepResultOnly>(); }

SweepResultOnly::SweepResultOnly() {
    setName("SweepResultOnly");
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    addChild(_root);
    _baseSize = _root->getContentSize();
    setContentSize(_baseSize);
    if (auto fixed = part("Panel_Fixed")) _baseFixedY = fixed->getPositionY();
}

std::shared_ptr<platform::Node> SweepResultOnly::part(const std::string& name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void SweepResultOnly::setData(const Json& data) {
    auto text = [this](const char* name) { return std::dynamic_pointer_cast<platform::ui::Text>(part(name)); };
    if (auto t = text("Text_4")) t->setString(texts::get(kTextExp));
    if (auto t = text("Text_1")) t->setString(texts::get(kTextGold));
    if (auto t = text("lbl_exp")) t->setString(JsonField::shownTextAt(data, "exp"));
    if (auto t = text("lbl_gold")) t->setString(JsonField::shownTextAt(data, "gold"));
    for (const auto& entry : _entries) entry->removeFromParent();
    _entries.clear();
    if (!_root) return;
    const Json* list = JsonField::find(data, "list");
    const size_t count = list && list->is_array() ? list->size() : 0;
    const float grow = growthFor(count);
    const platform::Size size(_baseSize.width, _baseSize.height + grow);
    _root->setContentSize(size);
    setContentSize(size);
    if (auto bg = part("img_bg")) bg->setContentSize(size);
    if (auto fixed = part("Panel_Fixed")) fixed->setPositionY(_baseFixedY + grow);
    auto holder = part("Panel_Entries");
    if (!holder) return;
    for (size_t i = 0; i < count; ++i) {
        const Json& entry = (*list)[i];
        auto label = platform::ui::Text::create(
            JsonField::textOr(entry, "name", "") + " X " + JsonField::shownTextAt(entry, "count"), "", kEntrySize);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setTextColor(platform::Color4B(255, 255, 255, 255));
        // Odd lines on the left, even on the right; the rows go down from the fixed part.
        const float row = static_cast<float>(i / 2);
        label->setPosition(i % 2 == 0 ? kLeftX : kRightX, grow - kRowHeight / 2 - row * kRowHeight);
        label->setName("entry" + std::to_string(i + 1));
        holder->addChild(label);
        _entries.push_back(label);
    }
}
