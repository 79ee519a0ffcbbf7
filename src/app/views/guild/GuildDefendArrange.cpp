/*
 * Takes one position's record from the guild manager's scratch store, draws its pets on the slots
 * and turns a tap on a free slot into a placement request. The constructor copies the record into
 * _record, and from then on drawing and the placement test read pets and holder from that copy. A
 * tap goes through openChooser to the chooser, whose choice comes back to onChosen as the
 * PET_DEFEND_EVT event. The server's reply then replaces _record and is handed to the callback,
 * because this class does not write "defendInfo" itself.
 */
#include "app/views/guild/GuildDefendArrange.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/views/guild/GuildDefendSelectPetView.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

// The slot each pet of the record stands on, by slot number.
Json petsBySlot(const Json& record) {
    Json slots = Json::object();
    const Json* list = JsonField::find(record, "defendDB");
    if (!list || !(list->is_object() || list->is_array())) return slots;
    for (const Json& pet : *list) {
        // A pet without "formation_p" reads as 0 and gets no slot. Of two pets with the same slot
        // number the later one in the list is kept. Keys are text, so the pet on slot 7 is found
        // under "7".
        const int64_t slot = JsonField::wholeOr(pet, "formation_p", 0);
        if (slot >= 1) slots[std::to_string(slot)] = pet;
    }
    return slots;
}

// Counts the list's entries as they are, so a pet that has no slot number still uses up one of the
// places that placeable allows.
size_t petCount(const Json& record) {
    const Json* list = JsonField::find(record, "defendDB");
    return list && (list->is_object() || list->is_array()) ? list->size() : 0;
}

}  // namespace

// The position counts from 1 and is also the text key into "defendInfo". A missing index means
// position 1, and a missing or malformed record leaves the empty object, which reads as a free
// position without pets.
GuildDefendArrange::GuildDefendArrange(const Json& args)
    : _position(static_cast<int>(JsonField::wholeOr(args, "index", 1))), _record(std::make_unique<Json>(Json::object())) {
    setName("GuildDefendArrange");
    if (g_guildManager) {
        const Json garrison = g_guildManager->readSelBuildData("defendInfo");
        const Json* found = garrison.is_object() ? JsonField::find(garrison, std::to_string(_position)) : nullptr;
        if (found && found->is_object()) *_record = *found;
    }
}

GuildDefendArrange::~GuildDefendArrange() = default;

std::shared_ptr<Widget> GuildDefendArrange::slot(int n) const { return part<Widget>("slot" + std::to_string(n)); }

void GuildDefendArrange::init() {
    if (!hasLayout()) return;
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    // The mask under the panel takes every touch: nothing below answers while it is open.
    if (auto mask = part<Widget>("mask")) {
        mask->setContentSize(screen);
        mask->setTouchEnabled(true);
    }
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblDesc", texts::get(kTextDesc));
    if (auto b = part<platform::ui::Button>("btnClose"))
        b->addClickEventListener(whileAlive([this](Widget*) { close(); }));
    for (int n = 1; n <= kSlots; ++n) {
        auto s = slot(n);
        if (!s) continue;
        if (auto icon = platform::ui::LayoutReader::find(s, "nodeIcon")) c_Base::createNodeFromNode_ccs(icon, "c_Icon");
        s->addTouchEventListener(whileAlive([this, n](Widget* sender, Widget::TouchEventType type) {
            if (type != Widget::TouchEventType::ENDED || !sender) return;
            const platform::Vec2 moved = sender->getTouchEndPosition() - sender->getTouchBeganPosition();
            // Just the vertical movement decides: a finger lifted 64 units higher or lower still
            // counts as a tap, while 65 is taken for a drag. Sideways movement is ignored.
            if (std::fabs(moved.y) <= kTapMoveLimit) openChooser(n);
        }));
    }
    if (g_gameContext)
        keep(g_gameContext->addEvt(GUILD_MSG::PET_DEFEND_EVT, whileAlive([this](Json& e) { onChosen(e); })));
    showSlots();
}

// Pets and holder come from _record, while the rule about other positions is asked of the manager
// with the store's garrison. With 9 pets of the player's own one more may be placed; with 10, or
// with another member's name in "roleInfo", none may.
bool GuildDefendArrange::placeable() const {
    if (!g_guildManager) return false;
    const Json* role = JsonField::find(*_record, "roleInfo");
    const bool someone = role && role->is_object() && JsonField::find(*role, "name");
    const int64_t self = g_selfModel ? g_selfModel->getRoleID() : 0;
    const bool mine = someone && JsonField::wholeAt(*role, "roleID") == self;
    return petCount(*_record) < static_cast<size_t>(kPetsMax) && (!someone || mine) &&
           g_guildManager->getBattleStatus() == GUILD_BATTLE_STATUS::kSign &&
           g_guildManager->isCanDefend(g_guildManager->readSelBuildData("defendInfo"), _position);
}

// Can be called again after a change of _record, as each slot found is set anew to one of three
// looks: its pet, the add sign, or hidden. There are more slots than pets allowed, so once ten are
// placed the remaining free slots disappear.
void GuildDefendArrange::showSlots() {
    const Json slots = petsBySlot(*_record);
    const bool open = placeable();
    for (int n = 1; n <= kSlots; ++n) {
        auto s = slot(n);
        if (!s) continue;
        const Json* pet = JsonField::find(slots, std::to_string(n));
        auto iconNode = platform::ui::LayoutReader::find(s, "nodeIcon");
        auto* icon = iconNode ? c_Base::viewOf<c_Icon>(iconNode.get()) : nullptr;
        if (pet) {
            if (icon) icon->setItemId(JsonField::wholeOr(*pet, "id", 0), c_Icon::ShowNoName);
            if (iconNode) iconNode->setVisible(true);
        } else if (open) {
            if (icon) icon->showAdd(true);
            if (iconNode) iconNode->setVisible(true);
        } else if (iconNode) {
            iconNode->setVisible(false);
        }
        // An occupied slot takes no touch, so a placed pet cannot be replaced by tapping it.
        s->setTouchEnabled(open && !pet);
    }
}

void GuildDefendArrange::openChooser(int slotNumber) {
    // The slots' touch flags date from the last showSlots, so the conditions are asked again at
    // the moment of the tap.
    if (!placeable() || _chooser) return;
    _chooser = GuildDefendSelectPetView::create();
    _chooser->setData(slotNumber);
    addChild(_chooser, 10);
}

void GuildDefendArrange::onChosen(const Json& event) {
    const Json* param = JsonField::find(event, "param");
    if (!param || !g_svrManager || !g_guildManager) return;
    const Json* pet = JsonField::find(*param, "petData");
    const int64_t petID = pet ? JsonField::wholeOr(*pet, "id", 0) : 0;
    const int64_t slotNumber = JsonField::wholeOr(*param, "battlePos", 0);
    const Json city = g_guildManager->readSelBuildData("cityData");
    const int64_t cityID = JsonField::wholeOr(city, "cityID", 0);
    // City and pet ids are captured by value because the locals are gone when the reply arrives.
    // Nothing on the panel changes before that.
    g_svrManager->s_httpRequest(
        "AllianceDefendCity", whileAlive([this, petID, cityID](const Json& reply, const std::string&) {
            *_record = reply.is_object() ? reply : Json::object();
            if (_chooser) {
                _chooser->removeFromParent();
                _chooser.reset();
            }
            if (g_gameContext)
                g_gameContext->dispatchEvt(Json{{"name", GUILD_MSG::UPDATE_GUILD_DEFEND_FLAG},
                                                {"params", {{"cityID", cityID}, {"defendPos", _position}}}});
            if (g_guildManager) g_guildManager->addDefendPetID(petID);
            // The redraw needs the new _record set above. The callback comes last and gets that
            // same record.
            showSlots();
            if (_callback) _callback(*_record);
        }),
        Json{{"cityID", cityID}, {"position", _position}, {"petID", petID}, {"slot", slotNumber}});
}

void GuildDefendArrange::close() { removeFromParent(); }
