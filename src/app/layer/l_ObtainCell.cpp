/*
 * Shows one way of obtaining an object and carries out the jump to it. fillList creates the cells
 * and has setObtainWayId fill each from its table row; isWayOpen then decides between the go
 * button and the "not open" label. For an open or forced way, setGoButton stores the target and
 * attaches the touch listeners once. A tap runs goTo and afterwards the callback, and since the
 * jump may destroy the cell, both work from copies taken beforehand.
 */
#include "app/layer/l_ObtainCell.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "managers/GuildManager.h"
#include "managers/EliteManager.h"
#include "managers/LevelManager.h"
#include "managers/ObtainManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {


// A barrier (chapter × 100 + number) is reached when the next barrier is not before it.
bool reached(int64_t barrier, int64_t nextChapter, int64_t nextLevel) {
    // Barrier 305 splits into chapter 3 and level 5. A next barrier of 3-5 or 4-1 reaches it,
    // while 3-4 does not.
    const int64_t chapter = barrier / 100, level = barrier % 100;
    return nextChapter > chapter || (nextChapter == chapter && nextLevel >= level);
}

void outline(const std::shared_ptr<platform::ui::Text>& label, platform::Color4B colour, int width) {
    if (label) label->enableOutline(colour, width);
}

}  // namespace

// Defined here, where the full Json type is included, because the unique_ptr needs the complete
// type to delete its value.
l_ObtainCell::~l_ObtainCell() = default;

void l_ObtainCell::init() {
    _jumpParam = std::make_unique<Json>();
    outline(part<platform::ui::Text>("lblgoto"), {0, 0, 0, 255}, 2);
    if (auto label = part<platform::ui::Text>("lblgoto")) label->setString(texts::get(kTextNotOpen));
}

// Fields absent from the row count as 0 and set no condition. Without g_selfModel the player
// counts as level 0 and VIP 0, so a way with a level or VIP requirement stays closed.
bool l_ObtainCell::isWayOpen(const Json& row) {
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    const int64_t vip = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    if (level < JsonField::wholeOr(row, "openLevel", 0)) return false;
    if (vip < JsonField::wholeOr(row, "openVip", 0)) return false;
    // The campaign barrier, when set, decides alone.
    if (const int64_t map = JsonField::wholeOr(row, "openMapData", 0); map != 0) {
        if (!g_levelManager) return false;
        return reached(map, g_levelManager->getLastScene(), g_levelManager->getLastLevel());
    }
    // Reached when the row has no campaign barrier; a row with both is never tested against the
    // elite one.
    if (const int64_t elite = JsonField::wholeOr(row, "openMapEliteData", 0); elite != 0) {
        if (!g_eliteManager) return false;
        return reached(elite, g_eliteManager->getLastScene(), g_eliteManager->getLastLevel());
    }
    return true;
}

bool l_ObtainCell::setObtainWayId(int64_t wayID, bool forced) {
    std::optional<Json> row = g_clientDB ? g_clientDB->getBaseVoById("obtainway", wayID) : std::nullopt;
    // Checked before anything is changed, so a failed call leaves the cell's content alone and
    // fillList can remove the cell.
    if (!row || !row->is_object()) {
        platform::Log::warning("obtain: no way {} in the way table", wayID);
        return false;
    }
    // _jumpParam also tells whether init has run, so a cell filled before its init still gets its
    // label text.
    if (!_jumpParam) init();
    _wayID = wayID;
    if (auto icon = part<platform::ui::ImageView>("public_620_1")) {
        icon->loadTexture("#" + JsonField::textOr(*row, "folder", "") + "/" + JsonField::textOr(*row, "code", "") +
                          "_b.png");
        icon->setScale(0.7f);
    }
    setText(JsonField::textOr(*row, "name", ""), JsonField::textOr(*row, "descr", ""));
    // isOpen keeps the result of the row's own conditions even when the cell is forced, so a
    // forced cell can have a go button while isOpen is false.
    isOpen = isWayOpen(*row);
    auto lblgoto = getUI("lblgoto");
    if (isOpen || forced) {
        if (lblgoto) lblgoto->setVisible(false);
        setGoButton(JsonField::wholeOr(*row, "jump", 0), row->contains("jumpParam") ? (*row)["jumpParam"] : Json());
    } else {
        if (lblgoto) lblgoto->setVisible(true);
        if (auto go = getUI("btGo")) go->setVisible(false);
    }
    if (forced)
        if (auto bg = part<platform::ui::ImageView>("Image_1")) bg->loadTexture(kForcedBackground);
    return true;
}

void l_ObtainCell::setText(const std::string& title, const std::string& description) {
    if (auto label = part<platform::ui::Text>("tTitle")) {
        label->setString(title);
        label->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto label = part<platform::ui::Text>("tDesc")) {
        label->getVirtualRenderer()->setMaxLineWidth(240);
        label->setString(description);
        label->ignoreContentAdaptWithSize(true);
        label->enableOutline({52, 31, 13, 255}, 2);
    }
}

// May be called again for a refilled cell. The target is replaced each time, but the listeners are
// attached once; they read _jump and _jumpParam at the moment of the tap and so follow the newest
// target.
void l_ObtainCell::setGoButton(int64_t jump, const Json& jumpParam) {
    _jump = jump;
    if (!_jumpParam) _jumpParam = std::make_unique<Json>();
    *_jumpParam = jumpParam;
    if (_listening) return;
    _listening = true;
    // The button swallows its touches, so a tap on it does not also reach the cell's own listener
    // and jump twice. The cell lets them through, so the list around it can still scroll.
    if (auto go = getUI("btGo")) listen(go, true, 1.1f);
    if (auto cell = node()) listen(cell, false, 0.95f);
}

void l_ObtainCell::listen(const std::shared_ptr<platform::Node>& target, bool swallow, float pressedScale) {
    auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(target);
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->setSwallowTouches(swallow);
    using Type = platform::ui::Widget::TouchEventType;
    // A release after a long drag arrives as a cancel: it is judged like a release.
    widget->addTouchEventListener(whileAlive([this, pressedScale](platform::ui::Widget* sender, Type type) {
        switch (type) {
            case Type::BEGAN:
                sender->setScale(pressedScale);
                return;
            case Type::MOVED:
                if (!sender->hitTest(sender->getTouchMovePosition())) sender->setScale(1);
                return;
            case Type::ENDED:
            case Type::CANCELED:
                break;
        }
        sender->setScale(1);
        const platform::Vec2 at = sender->getTouchEndPosition();
        // A touch that began at y 300 and ended at 315 is a tap, but one that ended at 325 is a
        // scroll. Sideways movement is limited just by the hit test.
        if (!sender->hitTest(at) || std::fabs(at.y - sender->getTouchBeganPosition().y) > kScrollLimit) return;
        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
        // The jump may empty the tips layer and with it this cell: what runs after it is
        // taken first.
        auto callback = _callback;
        goTo();
        if (callback) callback();
    }));
}

void l_ObtainCell::goTo() {
    // Both values are copied first, because the view change at the end may destroy this cell and
    // its members.
    const int64_t jump = _jump;
    const Json jumpParam = _jumpParam ? *_jumpParam : Json();
    if (jump == kGuildView) {
        const auto guild = g_systemModelManager ? g_systemModelManager->getSystemByID(kGuildSystem) : std::nullopt;
        const int64_t needed = guild ? JsonField::wholeOr(*guild, "teamLv", 0) : 0;
        // Below the needed level the player gets a message and the jump stops before any trail is
        // recorded here.
        if (needed > (g_selfModel ? g_selfModel->getLevel() : 0)) {
            if (g_tipManager && g_clientDB) g_tipManager->flyMsg(g_clientDB->getTextByID(kTextGuildLevel, needed));
            return;
        }
        // The reply outlives this cell: it opens the guild list for a player without one.
        if (g_svrManager)
            g_svrManager->s_httpRequest("AllianceInfo", [](const Json&, const std::string&) {
                if (!g_guildManager || !g_sceneManager) return;
                // The reply's own content is ignored: membership is read from the guild manager.
                // Meanwhile the jump below has gone ahead without waiting, so the guild list opens
                // after the guild view was requested.
                if (JsonField::wholeOr(g_guildManager->getBaseInfo(), "alliance_id", 0) <= 0)
                    g_sceneManager->changeViewBySysID(kGuildListSystem);
            });
    }
    if (g_obtainManager) {
        // The current view has to be read before changeViewBySysID, since it is the one to return
        // to.
        g_obtainManager->setObtainViewID(g_sceneManager ? g_sceneManager->getCurrentViewID().value_or(0) : 0);
        g_obtainManager->setObtainJumpParam(jumpParam);
    }
    Json params = Json::object();
    if (!jumpParam.is_null()) params["obwJumpParam"] = jumpParam;
    if (g_sceneManager) g_sceneManager->changeViewBySysID(jump, params);
}

int l_ObtainCell::fillList(platform::ui::ListView& list, const Json& ways, const std::function<void()>& callback) {
    int added = 0;
    if (!ways.is_array()) return added;
    for (const Json& way : ways) {
        // An entry that is not a whole number becomes 0 and is skipped like an id of 0 or less.
        const int64_t id = JsonField::whole(way).value_or(0);
        if (id <= 0) continue;
        auto cell = c_Base::createCell_css("l_ObtainCell", list, Margin{0, 0, 0, 0});
        auto* view = cell.widget ? c_Base::viewOf<l_ObtainCell>(cell.widget.get()) : nullptr;
        // The cell is already in the list at this point, so one that cannot be filled has to be
        // taken out again. A way that is merely closed stays and is counted.
        if (!view || !view->setObtainWayId(id)) {
            if (cell.item) list.removeItem(list.getIndex(cell.item.get()));
            continue;
        }
        if (callback) view->setCallback(callback);
        ++added;
    }
    return added;
}
