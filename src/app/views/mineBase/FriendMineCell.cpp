/*
 * Builds a list row from a copy of one friend's record and passes that copy to the enter callback
 * on a click. The drawing happens in init, after construction, and most fields are read with a
 * fallback so that a sparse record still gives a row. The head icon and the ready check are static
 * and need no row.
 */
#include "app/views/mineBase/FriendMineCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/MineBaseManager.h"
#include "managers/SvrManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {


}  // namespace

int64_t FriendMineCell::headPetId(int64_t face) { return UIHelper::getFacePetID(face); }

// Gives an icon that is not yet attached: the caller adds it to a holder, and must expect null
// when the node can't be made.
std::shared_ptr<platform::Node> FriendMineCell::headIcon(int64_t face) {
    auto icon = c_Base::createNode_ccs("c_Icon");
    if (!icon) return nullptr;
    icon->setName("head");
    icon->setScale(0.75f);
    icon->setPosition(platform::Vec2(42, 42));
    if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(headPetId(face), c_Icon::ShowNoName);
    return icon;
}

// Looks at the sites' values and ignores their keys. The span from achieveTime to dig_time must
// exceed the protection time: with a protection of 600, a span of 601 counts and 600 does not.
// Without the managers or an object the answer is false.
bool FriendMineCell::hasReadyDigging(const Json& mineDB) {
    if (!mineDB.is_object() || !g_selfModel || !g_mineBaseManager) return false;
    const int64_t me = g_selfModel->getRoleID();
    for (const Json& site : mineDB)
        if (JsonField::wholeOr(site, "dig_roleId", 0) == me &&
            JsonField::numberOr(site, "dig_time", 0) - JsonField::numberOr(site, "achieveTime", 0) >
                g_mineBaseManager->minebase_protect_time)
            return true;
    return false;
}

// Anything but an object becomes an empty object, because init calls value() on the entry and that
// throws on other types.
FriendMineCell::FriendMineCell(const Json& entry, Enter enter)
    : _entry(std::make_unique<Json>(entry.is_object() ? entry : Json::object())), _enter(std::move(enter)) {
    setName("FriendMineCell");
}
FriendMineCell::~FriendMineCell() = default;

void FriendMineCell::init() {
    if (!hasLayout()) return;
    const platform::Size size = root()->getContentSize();
    // The cell is 10 taller than its layout and the root moves up by 5, which splits the spare
    // height between the two edges.
    setContentSize(platform::Size(size.width, size.height + 10));
    setAnchorPoint(platform::Vec2(0, 0));
    root()->setPosition(platform::Vec2(0, 5));
    if (auto holder = part("headHolder"))
        if (auto icon = headIcon(JsonField::wholeOr(*_entry, "face", 1))) holder->addChild(icon);
    const int64_t vip = JsonField::wholeOr(*_entry, "vip", 0);
    for (const char* badge : {"imgVip", "lblVip"})
        show(badge, vip > 0);
    setText("lblVip", "VIP" + std::to_string(vip));
    auto name = part<platform::ui::Text>("lblName");
    if (name) name->setString(JsonField::textOr(*_entry, "name", ""));
    if (auto level = part<platform::ui::Text>("lblLevel")) {
        level->setString("Lv." + std::to_string(JsonField::wholeOr(*_entry, "level", 0)));
        // The level follows the name's width, so the name's text has to be set first: a name at
        // 100 that is 80 wide puts the level at 190.
        if (name) level->setPositionX(name->getPositionX() + name->getContentSize().width + 10);
    }
    setText("lblFree", texts::get(kTextFree, JsonField::wholeOr(*_entry, "freeNum", 0)));
    setText("lblMine", texts::get(kTextMine, JsonField::wholeOr(*_entry, "selfPetNum", 0)));
    const int64_t now = g_svrManager ? g_svrManager->getNowServerTime() : 0;
    // A missing Heartbeat falls back to now, giving an idle time of 0. Without the server manager
    // now is 0, so a Heartbeat of 1000 gives -1000.
    const double idle = double(now - JsonField::wholeOr(*_entry, "Heartbeat", now));
    const bool offline = lazy::isPlayerOffline(idle);
    show("lblOffline", offline);
    if (offline) setText("lblOffline", lazy::getOfflineFormatString(idle).value_or(""));
    show("imgReady", hasReadyDigging(_entry->value("MineDB", Json::object())));
    if (auto button = part<platform::ui::Button>("btnEnter")) {
        button->setTitleText(texts::get(kTextEnter));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onEnterBase(); }));
    }
}

void FriendMineCell::onEnterBase() {
    if (_enter) _enter(*_entry);
}
