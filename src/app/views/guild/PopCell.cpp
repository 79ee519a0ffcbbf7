/*
 * Fills one row of the guild ranking. init writes what is the same for every guild (captions,
 * outlines, the emblem's node) and has to run before setData, which writes what depends on the
 * guild and the tab. setData sets each visibility and line height both ways, so a row can be
 * filled again without showing traces of its former guild or tab.
 */
#include "app/views/guild/PopCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_GuildIcon.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Exists for its side effect: the class is registered under its name during static initialisation.
const bool registered = [] {
    c_Base::ccsClass<PopCell>(PopCell::NAME);
    return true;
}();

const platform::Color4B kOutline(0, 0, 0, 255);
// The heights of the three lines under the name; the level tab moves the first two down.
constexpr float kLineY[] = {92, 60, 28};

void setText(const platform::NodePtr& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

// Moves a caption and its value together so that they stay on one line; either may be absent.
void placeLine(const platform::NodePtr& caption, const platform::NodePtr& value, float y) {
    for (const auto& node : {caption, value})
        if (node) node->setPositionY(y);
}

}  // namespace

void PopCell::init() {
    setText(getUI("lblLeaderCap"), texts::get(kTextLeader));
    setText(getUI("lblMemberCap"), texts::get(kTextMembers));
    setText(getUI("lblChapterCap"), texts::get(kTextChapter));
    for (const char* name : {"lblPlace", "lblName"})
        if (auto label = part<platform::ui::Text>(name)) label->enableOutline(kOutline, 2);
    if (auto holder = getUI("guildIcon"))
        if (auto emblem = c_Base::createNode_ccs("c_GuildIcon")) {
            emblem->setName("emblem");
            holder->addChild(emblem);
            // Stays null when the layout has no holder or the emblem cannot be made, which is why
            // setData tests it.
            _emblem = c_Base::viewOf<c_GuildIcon>(emblem.get());
        }
}

void PopCell::setData(int tab, int64_t place, const Json& row) {
    if (place < 1) place = 1;
    const bool medal = place <= 3;
    if (auto image = part<platform::ui::ImageView>("imgMedal")) {
        image->setVisible(medal);
        // Places 1 to 3 load public_211 to public_213.
        if (medal) image->loadTexture("ui/public/public_" + std::to_string(210 + place) + ".png");
    }
    if (auto number = getUI("lblPlace")) number->setVisible(!medal);
    setText(getUI("lblPlace"), std::to_string(place));

    // Names are players' words: plain labels.
    const std::string none = texts::get(kTextNone);
    setText(getUI("lblName"), JsonField::textAt(row, "alliance_name").value_or(none));
    if (_emblem)
        _emblem->setData(
            Json{{"symbol", JsonField::wholeOr(row, "symbol", 1)}, {"frame", JsonField::wholeOr(row, "frame", 1)}});
    const int64_t level = JsonField::wholeOr(row, "level", 1);
    setText(getUI("lblLevel"), "Lv." + std::to_string(level));
    setText(getUI("lblLeader"), JsonField::textAt(row, "leader_name").value_or(none));
    // The cap is 30 both without a manager and when the level's row has no memberCount.
    int64_t cap = kDefaultMemberCap;
    if (g_guildManager)
        cap = JsonField::wholeOr(g_guildManager->getChargeInfoDB(level), "memberCount", kDefaultMemberCap);
    setText(getUI("lblMember"), std::to_string(JsonField::wholeOr(row, "member_num", 1)) + "/" + std::to_string(cap));

    // Any tab other than the copy tab is laid out like the level tab.
    const bool chapter = tab == kChapterTab;
    for (const char* name : {"lblChapterCap", "lblChapter"})
        if (auto node = getUI(name)) node->setVisible(chapter);
    // On the copy tab the leader and member lines stand at 92 and 60; otherwise they drop to 60
    // and 28, over the hidden map line.
    placeLine(getUI("lblLeaderCap"), getUI("lblLeader"), chapter ? kLineY[0] : kLineY[1]);
    placeLine(getUI("lblMemberCap"), getUI("lblMember"), chapter ? kLineY[1] : kLineY[2]);
    if (!chapter) return;
    std::string map = none;
    if (g_guildManager)
        if (const auto found = g_guildManager->getConfigMapDataById(JsonField::wholeOr(row, "chapter_max", 1)))
            map = JsonField::textAt(*found, "name").value_or(none);
    // A map whose name is there but empty shows the fallback text too.
    if (map.empty()) map = none;
    setText(getUI("lblChapter"), map);
}
