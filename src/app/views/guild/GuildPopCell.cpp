/*
 * Fills a ranking row's four labels from its JSON row, with the kind choosing which fields are
 * read. The constructor only copies the row and the kind, and init does the drawing from those
 * copies.
 */
#include "app/views/guild/GuildPopCell.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

GuildPopCell::GuildPopCell(const Json& row, const std::string& kind) : _row(row), _kind(kind) { setName("GuildPopCell"); }

void GuildPopCell::init() {
    if (!hasLayout()) return;
    const Json& row = _row;
    const std::string& kind = _kind;
    const char* labels[] = {"lblRank", "lblName", "lblLevel", "lblScore"};
    for (const char* name : labels)
        if (auto l = part<platform::ui::Text>(name))
            l->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    // labels[i] shows fields[i], so both arrays must keep the same order: for "Register", index 3
    // puts `battleScore` into lblScore.
    const char* fields[4];
    if (kind == kRegister) {
        const char* f[] = {"rank", "alliance_name", "level", "battleScore"};
        std::copy(std::begin(f), std::end(f), fields);
    } else if (kind == kGuildPop) {
        const char* f[] = {"rank", "name", "level", "score"};
        std::copy(std::begin(f), std::end(f), fields);
    } else {
        // An unknown kind stops here with its labels already outlined but their texts untouched.
        return;
    }
    for (int i = 0; i < 4; ++i)
        if (auto l = part<platform::ui::Text>(labels[i]))
            l->setString(JsonField::shownTextAt(row, fields[i]));
}
