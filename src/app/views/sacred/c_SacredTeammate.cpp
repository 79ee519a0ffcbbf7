/*
 * Shows one seat of the room, either empty with its add picture or filled with a player's details.
 * setData stores the record, decides whether the seat is taken, switches the two sets of parts and
 * rebuilds the name and the head icon. A tap on the invisible button reports the seat number last
 * given to setData. init must run first, because it loads the layout and records the height from
 * which the mark is placed.
 */
#include "app/views/sacred/c_SacredTeammate.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/sacred/c_SacredIcon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/VerticalLabel.h"
#include "launcher/Launcher.h"
#include "managers/SacredManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The pet whose icon stands for a head: the face rule's pet, by its `code1`.
int64_t petOfFace(const Json& face) {
    const auto code = c_SacredIcon::headCodeOf(face);
    // Characters 4 to 8 of the code hold the pet id: "pet10023" gives "10023". A code of three
    // characters or fewer has no id part and yields 0, as does an unknown pet.
    if (!code || code->size() <= 3 || !g_clientDB) return 0;
    const Json* pet = g_clientDB->table("pet").findById(JsonField::wholeFromText(code->substr(3, 5)).value_or(0));
    return pet ? JsonField::wholeOr(*pet, "ID", 0) : 0;
}

}  // namespace

// The record begins as an empty object, so field lookups work before the first setData.
c_SacredTeammate::c_SacredTeammate() : _record(std::make_unique<Json>(Json::object())) { setName("c_SacredTeammate"); }
c_SacredTeammate::~c_SacredTeammate() = default;

void c_SacredTeammate::init() {
    // The slot keeps its own size; its layout stands below and left of its origin.
    if (!loadLayout(kSlotLayout, false)) return;
    root()->setPosition(platform::Vec2(-kLeft, -kBelow));
    // The layout's own height is kept because setData raises the captain's mark from it; starting
    // from the current position would lift the mark further on each refresh.
    if (auto mark = part("imgMark")) _markY = mark->getPositionY();
    if (auto add = part("imgAdd")) lazy::fadeEver(add, kFade);
    if (auto button = part<platform::ui::Button>("btnSlot")) {
        button->setOpacity(0);
        // The lobby hears the same touch: it picks the seat up for a drag.
        button->setSwallowTouches(false);
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) {
            // Calls a copy, so the running function stays alive even if the handler replaces the
            // stored callback.
            auto clicked = _clicked;
            if (clicked) clicked(_slot);
        }));
    }
}

// The name is drawn as separate child labels, so it is read back by joining their strings in child
// order. An empty seat gives an empty string.
std::string c_SacredTeammate::verticalName() const {
    std::string out;
    if (auto holder = part("nodeName"))
        for (const auto& child : holder->getChildren())
            if (auto label = std::dynamic_pointer_cast<platform::Label>(child)) out += label->getString();
    return out;
}

void c_SacredTeammate::setData(const Json& record, int slot) {
    _slot = slot;
    setTag(slot);
    *_record = record.is_object() ? record : Json::object();
    // A missing or zero roleID means an empty seat. This is settled before the layout check, so
    // the seat's state is right even when nothing can be drawn.
    _occupied = JsonField::wholeOr(*_record, "roleID", 0) != 0;
    if (!hasLayout()) return;
    if (auto badge = part<platform::ui::ImageView>("imgSlot");
        badge && slot >= 1 && slot <= 5)
        badge->loadTexture(kBadges[slot - 1]);
    show("imgAdd", !_occupied);
    for (const char* name : {"nodeHead", "nodeName", "lblVip", "imgMark", "lblServer", "lblTitle", "lblPower"})
        show(name, _occupied);
    // Both holders are emptied before the early return below, so a player who left does not stay
    // on screen and a refresh does not stack a second name or icon on the first.
    auto names = part("nodeName");
    if (names) names->removeAllChildren();
    auto head = part("nodeHead");
    if (head) head->removeAllChildren();
    if (!_occupied) return;

    // Names, titles and servers are other players' words: plain labels, never
    // markup.
    const std::string name = JsonField::textOr(*_record, "name", "");
    VerticalLabel::CreateVerticalLabel(names, name, kNameSize, UIHelper::getLabelColorByQuality(kNameQuality),
                                       platform::Color4B(0, 0, 0, 255), kNameOutline);
    setText("lblVip", texts::get(kTextVip, JsonField::wholeOr(*_record, "vip", 0)));
    const std::string server = g_launcher ? g_launcher->getServerName(JsonField::wholeOr(*_record, "svrID", 0)) : "";
    setText("lblServer", "[" + server + "]");
    if (head)
        if (auto made = c_Base::createNode_ccs("c_Icon")) {
            head->addChild(made);
            // Reading record directly works here: a taken seat has a nonzero roleID, which proves
            // that record is an object.
            if (auto* icon = c_Base::viewOf<c_Icon>(made.get()))
                icon->setItemId(petOfFace(record.value("face", Json())), c_Icon::ShowNoName);
        }
    if (auto mark = part<platform::ui::ImageView>("imgMark")) {
        // The captain's mark wins over readiness: symbol 1 with ready 1 still shows kCaptainMark,
        // raised by kCaptainMarkRaise. A ready member gets kReadyMark at the layout's height, and
        // with neither the mark is hidden.
        const bool captain = JsonField::wholeOr(*_record, "symbol", 0) == 1;
        const bool ready = JsonField::wholeOr(*_record, "ready", 0) == 1;
        mark->setVisible(captain || ready);
        if (captain || ready) mark->loadTexture(captain ? kCaptainMark : kReadyMark);
        mark->setPositionY(captain ? _markY + kCaptainMarkRaise : _markY);
    }
    auto title = part<platform::ui::Text>("lblTitle");
    // Emptied first, so a player without a known title does not inherit the previous occupant's.
    if (title) title->setString("");
    if (title && g_sacredManager)
        if (auto look = g_sacredManager->getTitleNameAndColor(JsonField::wholeOr(*_record, "titleID", 0))) {
            title->setString("[" + look->name + "]");
            title->setTextColor(platform::Color4B(look->color.r, look->color.g, look->color.b, 255));
        }
    setText("lblPower", texts::get(kTextPower) + lazy::intToString(static_cast<double>(JsonField::wholeOr(*_record, "power", 0))));
}
