/*
 * Paints one group's treasure button from the guild store and reports its taps with the group
 * number. setData fixes the group and map and then repaints through refresh, which can also be run
 * by itself when the store has changed. Each run rewrites picture, scale, position and visibility,
 * so nothing of an earlier state lingers.
 */
#include "app/views/guild/GuildBaoZangBtn.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/views/guild/GuildPress.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

GuildBaoZangBtn::GuildBaoZangBtn() {
    setName("GuildBaoZangBtn");
}

void GuildBaoZangBtn::init() {
    if (!hasLayout()) return;
    setText("lblText", texts::get(kTextOpen));
    // The handler reads _group at the moment of the tap, so it is attached once and a later
    // setData needs no new one.
    GuildPress::attach(part("imgBtn"), 1.1f, whileAliveForLife([this] {
        if (_select) _select(_group);
    }));
}

void GuildBaoZangBtn::setData(int64_t group, int64_t mapID) {
    // The group is a 1-based index into kTitles and kButtons, so it is held to 1..3: 0 becomes 1
    // and 7 becomes 3.
    _group = std::clamp<int64_t>(group, 1, 3);
    _mapID = mapID;
    if (auto title = part<platform::ui::ImageView>("imgTitle")) title->loadTexture(kTitles[_group - 1]);
    refresh();
}

void GuildBaoZangBtn::refresh() {
    if (!g_guildManager) return;
    auto button = part<platform::ui::ImageView>("imgBtn");
    auto item = part("itemHolder");
    const bool mine = g_guildManager->getBaoZangStatusByType(_group);
    const bool fallen = g_guildManager->isBaoZangCanGet(_mapID, _group);
    // An opened box of the member's own wins over a fallen group; both give status 1, which
    // shrinks and shifts the picture and hides the bar.
    _status = mine || fallen ? 1 : 0;
    if (button) {
        button->loadTexture(mine ? kOpened : fallen ? kClosed : kButtons[_group - 1]);
        button->setScale(_status == 1 ? kBoxScale : 1.f);
        button->setPosition(platform::Vec2(80 + (_status == 1 ? 10.f : 0.f), 80 - (_status == 1 ? 19.f : 0.f)));
    }
    for (const char* name : {"imgBar", "imgBarBg"})
        if (auto node = part(name)) node->setVisible(_status == 0);
    show("lblText", !mine && fallen);
    if (item) {
        item->removeAllChildren();
        item->setVisible(mine);
        const auto info = g_guildManager->getBaoZangInfoByType(_group);
        if (mine && info)
            if (auto icon = c_Base::createNode_ccs("c_Icon")) {
                if (auto* view = c_Base::viewOf<c_Icon>(icon.get()))
                    view->setItemId(JsonField::wholeOr(*info, "itemID", 0), c_Icon::ShowNoName);
                icon->setScale(80.f / 152.f);
                icon->setPosition(platform::Vec2(45, 45));
                item->addChild(icon);
            }
    }
    if (_status == 0)
        if (auto bar = part("imgBar")) {
            // A share of 0.5 gives a bar 48 wide; the clamp prevents a negative or overlong one.
            const double share = std::clamp(g_guildManager->getProgressByIdAndType(_mapID, static_cast<int>(_group)), 0.0, 1.0);
            bar->setContentSize(platform::Size(kBarWidth * static_cast<float>(share), kBarHeight));
        }
}
