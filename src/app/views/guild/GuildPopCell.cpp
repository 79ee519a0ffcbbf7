#include "app/views/guild/GuildPopCell.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<GuildPopCell> GuildPopCell::create(const Json& row, const std::string& kind) {
    auto cell = std::make_shared<GuildPopCell>();
    cell->init(row, kind);
    return cell;
}

std::shared_ptr<platform::Node> GuildPopCell::part(const char* name) const {
    return _root ? platform::ui::LayoutReader::find(_root, name) : nullptr;
}

void GuildPopCell::init(const Json& row, const std::string& kind) {
    setName("GuildPopCell");
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    addChild(_root);
    setContentSize(_root->getContentSize());
    const char* labels[] = {"lblRank", "lblName", "lblLevel", "lblScore"};
    for (const char* name : labels)
        if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(part(name)))
            l->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    const char* fields[4];
    if (kind == kRegister) {
        const char* f[] = {"rank", "alliance_name", "level", "battleScore"};
        std::copy(std::begin(f), std::end(f), fields);
    } else if (kind == kGuildPop) {
        const char* f[] = {"rank", "name", "level", "score"};
        std::copy(std::begin(f), std::end(f), fields);
    } else {
        return;
    }
    for (int i = 0; i < 4; ++i)
        if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(part(labels[i])))
            l->setString(JsonField::shownTextAt(row, fields[i]));
}
