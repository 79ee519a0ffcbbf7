/*
 * Draws one defence position from the guild manager's scratch store and opens the arrange panel
 * for it. The cell keeps no copy of the garrison: record() reads it afresh, and updateView derives
 * name, power, icons, bar and marks from that, the war phase and whose city it is. When the panel
 * reports a placement, the callback set in onTap writes the reply into "defendInfo" and calls
 * updateView, so the store has to be written before the redraw.
 */
#include "app/views/guild/GuildDefendCell.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/views/guild/GuildDefend.h"
#include "app/views/guild/GuildDefendArrange.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

// The list may come as an array or as an object; both give their values in their own order. The
// index in the result is therefore not the pet's slot number.
std::vector<Json> petsOf(const Json& record) {
    std::vector<Json> pets;
    const Json* list = JsonField::find(record, "defendDB");
    if (!list) return pets;
    if (list->is_array()) {
        for (const Json& pet : *list) pets.push_back(pet);
    } else if (list->is_object()) {
        for (const Json& pet : *list) pets.push_back(pet);
    }
    return pets;
}

int64_t phase() { return g_guildManager ? g_guildManager->getBattleStatus() : 0; }

}  // namespace

// Positions run from 1 to 3: the number is the key in "defendInfo", and init uses it less one as
// an index into the three titles.
GuildDefendCell::GuildDefendCell(int position) : _position(position) { setName("GuildDefendCell" + std::to_string(position)); }
GuildDefendCell::~GuildDefendCell() = default;

// Returns by value because the garrison read here is a local copy that ends with the call.
Json GuildDefendCell::record() const {
    if (!g_guildManager) return Json::object();
    const Json garrison = g_guildManager->readSelBuildData("defendInfo");
    const Json* found = garrison.is_object() ? JsonField::find(garrison, std::to_string(_position)) : nullptr;
    return found && found->is_object() ? *found : Json::object();
}

// A position is held when its "roleInfo" is an object with a "name". Callers may then use the
// record's "roleInfo" without a null check.
bool GuildDefendCell::held() const {
    const Json r = record();
    const Json* role = JsonField::find(r, "roleInfo");
    return role && role->is_object() && JsonField::find(*role, "name");
}

// A "state" of 0 means fallen whatever life the pets have; a missing one counts as standing. Pets
// with 50 of 200 and 30 of 100 make 80 of 300, or 26.67 per cent, which is returned as 27.
// Rounding up keeps a position with any life left at 1 or more, so it is not marked as fallen.
int64_t GuildDefendCell::hpShare(const Json& record) {
    if (JsonField::wholeOr(record, "state", 1) == 0) return 0;
    double hp = 0, full = 0;
    const std::vector<Json> pets = petsOf(record);
    for (size_t i = 0; i < pets.size() && i < static_cast<size_t>(kPets); ++i) {
        hp += JsonField::numberOr(pets[i], "hp", 0);
        const Json* attr = JsonField::find(pets[i], "attr");
        full += attr ? JsonField::numberOr(*attr, "sumHp", 0) : 0;
    }
    if (!(full > 0)) return 0;
    return static_cast<int64_t>(std::ceil(hp / full * 100));
}

void GuildDefendCell::init() {
    if (!hasLayout()) return;
    for (int i = 1; i <= kPets; ++i)
        if (auto node = part("nodePet" + std::to_string(i))) c_Base::createNodeFromNode_ccs(node, "c_Icon");
    setText("lblTitle", texts::get(kTextTitles[_position - 1]));
    setText("lblDefenderCaption", texts::get(kTextDefender));
    setText("lblPowerCaption", texts::get(kTextPower));
    if (auto b = part<platform::ui::Button>("btnGarrison")) {
        b->setTitleText(texts::get(kTextGarrison));
        b->addClickEventListener(whileAlive([this](Widget*) { onTap(); }));
    }
    if (auto bg = part<Widget>("imgBg")) {
        bg->setTouchEnabled(true);
        // The touch is also passed on, so that whatever lies behind the cell can still react to a
        // drag that begins on it.
        bg->setSwallowTouches(false);
        bg->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
            if (type != Widget::TouchEventType::ENDED || !sender) return;
            const platform::Vec2 moved = sender->getTouchEndPosition() - sender->getTouchBeganPosition();
            if (std::fabs(moved.y) <= kTapMoveLimit) onTap();
        }));
    }
    // Comes last because updateView looks up the c_Icon views created at the top of this method.
    updateView();
}

void GuildDefendCell::updateView() {
    const Json r = record();
    const bool someone = held();
    const bool enemy = GuildDefend::isEnemyCity(g_guildManager ? g_guildManager->readSelBuildData("cityData") : Json());
    const int64_t now = phase();
    const int64_t self = g_selfModel ? g_selfModel->getRoleID() : 0;
    const Json* role = JsonField::find(r, "roleInfo");
    const bool mine = someone && JsonField::wholeAt(*role, "roleID") == self;
    const std::vector<Json> pets = petsOf(r);
    // The sum runs over all the pets in the record, without the limit of ten that hpShare applies.
    int64_t power = 0;
    for (const Json& pet : pets) power += JsonField::wholeOr(pet, "power", 0);
    setText("lblName", someone ? JsonField::textOr(*role, "name", "") : texts::get(kTextNobody));
    setText("lblPower", std::to_string(someone ? power : 0));
    for (int i = 1; i <= kPets; ++i) {
        auto node = part("nodePet" + std::to_string(i));
        if (!node) continue;
        node->setVisible(someone && !enemy);
        auto* icon = c_Base::viewOf<c_Icon>(node.get());
        if (!icon || !someone || enemy) continue;
        // Pets fill the icons from the first one in list order. With 3 pets, icons 4 to 10 show
        // the add sign if the player holds the position during the sign-up, and no add sign
        // otherwise.
        if (static_cast<size_t>(i) <= pets.size()) {
            icon->setItemId(JsonField::wholeOr(pets[static_cast<size_t>(i - 1)], "id", 0), c_Icon::ShowNoName);
            icon->enableIconClick();
        } else {
            icon->showAdd(mine && now == GUILD_BATTLE_STATUS::kSign);
        }
    }
    auto garrison = part<platform::ui::Button>("btnGarrison");
    if (garrison) {
        garrison->setVisible(!someone && now == GUILD_BATTLE_STATUS::kSign && !enemy);
        garrison->setEnabled(!g_guildManager ||
                             g_guildManager->isCanDefend(g_guildManager->readSelBuildData("defendInfo"), _position));
    }
    const int64_t share = hpShare(r);
    const bool fought = now == GUILD_BATTLE_STATUS::kBattle || now == GUILD_BATTLE_STATUS::kFinish;
    auto bar = part<platform::ui::LoadingBar>("barHp");
    if (bar) {
        bar->setVisible(someone);
        // The bar's value is set in the fight and after it; in other phases it keeps the value it
        // already had.
        if (fought && someone) bar->setPercent(static_cast<float>(share));
        // On an enemy city the bar takes the pets' place.
        if (enemy)
            if (auto first = part("nodePet1")) bar->setPositionY(first->getPositionY());
    }
    show("imgHpBg", someone);
    show("imgFallen", fought && someone && share <= 0);
    if (auto bg = part<Widget>("imgBg")) bg->setTouchEnabled(!enemy);
}

// Serves both the background and the garrison button. The refusal applies to a free position, so a
// held one can still be opened and looked at by a member who stands elsewhere.
void GuildDefendCell::onTap() {
    if (!g_guildManager) return;
    if (GuildDefend::isEnemyCity(g_guildManager->readSelBuildData("cityData"))) return;
    const bool another = !g_guildManager->isCanDefend(g_guildManager->readSelBuildData("defendInfo"), _position);
    if (phase() == GUILD_BATTLE_STATUS::kSign && another && !held()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextHoldsAnother));
        return;
    }
    auto layer = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
    if (!layer) return;
    auto panel = platform::ui::create<GuildDefendArrange>(Json{{"index", _position}});
    // The panel hangs on the tips layer and not under this cell, so its callback is bound to the
    // cell's lifetime.
    panel->setCallFunc(whileAlive([this](const Json& reply) {
        if (!g_guildManager) return;
        // The garrison is read again when the reply comes, which keeps changes made to the other
        // positions in the meantime. A value that is no object is replaced first, since a text key
        // cannot index an array.
        Json garrison = g_guildManager->readSelBuildData("defendInfo");
        if (!garrison.is_object()) garrison = Json::object();
        garrison[std::to_string(_position)] = reply;
        g_guildManager->writeSelBuildData("defendInfo", garrison);
        updateView();
    }));
    layer->addChild(panel, 10);
}
