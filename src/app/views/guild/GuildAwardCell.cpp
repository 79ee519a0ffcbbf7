/*
 * Draws one map's award row and lets the player take the award. init reads the map's configuration
 * and lets the state choose between the button and a stamp; onGet sends the request and, when the
 * reply comes, calls the listener. The cell does not change its own state: it relies on the
 * listener to replace it with a fresh one.
 */
#include "app/views/guild/GuildAwardCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const platform::Color4B kNameOutline(102, 68, 0, 255), kGetOutline(117, 48, 2, 255);
}  // namespace

GuildAwardCell::GuildAwardCell(int64_t mapID, int state) : _mapID(mapID), _state(state) {
    setName("GuildAwardCell");
}

void GuildAwardCell::init() {
    if (!hasLayout()) return;
    const int64_t mapID = _mapID;
    const int state = _state;
    const auto row = g_guildManager ? g_guildManager->getConfigMapDataById(mapID) : std::nullopt;
    // An unknown map becomes an empty object, because value() throws on a null; the row then has
    // no icons.
    const Json map = row ? *row : Json::object();
    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setString(texts::name(map.value("name", Json())));
        name->enableOutline(kNameOutline, 2);
    }
    const Json ids = map.value("passRewardShowIcon", Json::array());
    const Json counts = map.value("passRewardShowCount", Json::array());
    if (auto strip = part("iconStrip"); strip && ids.is_array())
        for (size_t i = 0; i < ids.size(); ++i) {
            auto icon = c_Base::createNode_ccs("c_Icon");
            if (!icon) continue;
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(JsonField::whole(ids[i]).value_or(0), c_Icon::ShowNoName);
                // Counts pair with ids by position; an icon beyond the end of counts is given
                // none.
                if (counts.is_array() && i < counts.size()) view->setCount(JsonField::whole(counts[i]).value_or(0));
                view->enableIconClick();  // the item's information
            }
            icon->setScale(kIconWidth / 152.f);
            // Icons stand kIconWidth + 5 apart, and the half width puts the first one's middle
            // inside the strip.
            icon->setPosition(platform::Vec2(static_cast<float>(i) * (kIconWidth + 5) + kIconWidth / 2, kIconHeight / 2));
            strip->addChild(icon);
        }
    auto get = part<platform::ui::Button>("btnGet");
    auto stamp = part<platform::ui::ImageView>("imgStamp");
    if (get) {
        // Button and stamp exclude each other: READY shows the button, CLOSED its own stamp, and
        // any other state the taken stamp.
        get->setVisible(state == READY);
        get->setTitleText(texts::get(kTextGet));
        get->getTitleRenderer()->enableOutline(kGetOutline, 2);
        get->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onGet(); }));
    }
    if (stamp) {
        stamp->setVisible(state != READY);
        stamp->loadTexture(state == CLOSED ? kClosedStamp : kTakenStamp);
    }
}

void GuildAwardCell::onGet() {
    // The state is checked again here since onGet can also be called without the button.
    if (_state != READY || !g_svrManager) return;
    g_svrManager->s_httpRequest("GuildCopyGetAward", whileAlive([this](const Json&, const std::string&) {
        // The listener rebuilds the list, which lets this row go: it runs from a copy.
        if (auto listener = _listener) listener();
    }), Json{{"mapID", _mapID}});
}
