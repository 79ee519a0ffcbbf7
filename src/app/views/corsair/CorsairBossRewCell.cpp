/*
 * Shows one reward row in either of two forms: an award the player can take, or a guild place
 * reward. setData and setGuildData each set the tab first, then draw the object, write the labels
 * and choose a state that showState turns into a button or a mark. Taps are judged by that state:
 * onTake passes the tab and award ID to the owner's callback, while onTap answers with a message.
 * The row sends no request itself; its owner calls markTaken once a take has succeeded.
 */
#include "app/views/corsair/CorsairBossRewCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Returns 0 for a missing list, an empty one or a first value that is not a whole number; the
// callers treat 0 as no object.
int64_t firstOf(const Json& row, const char* list) {
    const Json* values = JsonField::find(row, list);
    return values && values->is_array() && !values->empty() ? JsonField::whole((*values)[0]).value_or(0) : 0;
}

// The object's name, with the fragment word for fragments of every kind but
// relic parts.
std::string objectName(int64_t objID) {
    if (!g_clientDB || !objID) return "";
    const auto [row, kind] = g_clientDB->getBaseDataByID(objID);
    if (!row) return "";
    std::string name = texts::name(row->value("name", Json()));
    const auto record = g_clientDB->getDataByID(objID);
    // The record serves just to tell fragments apart; without one the plain name is returned.
    if (record && record->isFragment() && kind != CorsairBossRewCell::kHolyFragmentKind)
        name += texts::get(CorsairBossRewCell::kTextFragment);
    return name;
}

}  // namespace

CorsairBossRewCell::CorsairBossRewCell(Take take) : _take(std::move(take)) { setName("CorsairBossRewCell"); }
CorsairBossRewCell::~CorsairBossRewCell() = default;

std::string CorsairBossRewCell::textOf(const char* name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string();
}

void CorsairBossRewCell::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    if (auto button = part<platform::ui::Button>("btnTake")) {
        button->setTitleText(texts::get(kTextTake));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onTake(); }));
    }
    setTouchEnabled(true);
    // The whole row is touchable, so swallowing is turned off to let drags still reach the list
    // that holds it.
    setSwallowTouches(false);
    addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onTap(); }));
}

// Reads _tab to choose the icon's click handler, so callers must set the tab beforehand. The
// holder is emptied first, which lets a cell be filled again without stacking icons.
void CorsairBossRewCell::showObject(const Json& row) {
    _objID = firstOf(row, "objID");
    const Json* counts = JsonField::find(row, "objNum");
    const double count =
        counts && counts->is_array() && !counts->empty() ? JsonField::number((*counts)[0]).value_or(0) : 0;
    if (auto holder = part("iconHolder")) {
        holder->removeAllChildren();
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setName("icon");
            icon->setScale(kIconSize / 152.f);
            // The icon stands around its origin.
            icon->setPosition(platform::Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(_objID, c_Icon::ShowNoName);
                view->setCount(count);
                if (_tab == kGuildTab)
                    view->enableIconClick(whileAliveForLife([this](const std::shared_ptr<BaseData>&) { onIcon(); }));
                else
                    view->enableIconClick();
            }
        }
    }
    setText("lblName", objectName(_objID));
}

void CorsairBossRewCell::setData(int tab, const PirateBossManager::RewardRow& row) {
    // Any tab other than the kill tab is treated as the honour tab.
    _tab = tab == kKillTab ? kKillTab : kHonorTab;
    _id = row.id;
    // A row without configuration is drawn from an empty object, giving object 0, count 0 and no
    // name.
    showObject(row.row ? *row.row : Json::object());
    setText("lblLine1", texts::get(_tab == kKillTab ? kTextNeedLevel : kTextNeedHonor, row.need));
    // Progress is not capped: a need of 500 with 620 reached reads 620/500.
    setText("lblLine2", texts::caption(kTextProgress) + std::to_string(row.reached) + "/" + std::to_string(row.need));
    setText("lblNote", texts::get(kTextNote));
    // Taken is tested first, so a row that is both taken and reachable shows the mark and not the
    // button.
    _state = row.taken ? State::Taken : row.reachable ? State::Reachable : State::NotReached;
    showState();
}

void CorsairBossRewCell::setGuildData(const Json& row, const Json& guild, bool sent) {
    _tab = kGuildTab;
    _id = JsonField::wholeOr(row, "id", 0);
    showObject(row);
    const std::string name = JsonField::textOr(guild, "alliance_name", "");
    // Replaces the object name that showObject has just written, so it has to come after that
    // call.
    setText("lblName", texts::get(kTextGuildPlace, JsonField::wholeOr(row, "rank", 0)));
    // A null guild yields an empty name and an honour of 0, so a place nobody holds reads as no
    // guild.
    setText("lblLine1", texts::get(kTextGuildName, name.empty() ? texts::get(kTextNoGuild) : name));
    setText("lblLine2", texts::get(kTextGuildHonor, JsonField::wholeOr(guild, "honor", 0)));
    setText("lblNote", texts::get(sent ? kTextSent : kTextNotSent));
    _state = State::Guild;
    showState();
}

void CorsairBossRewCell::showState() {
    show("btnTake", _state == State::Reachable);
    if (auto mark = part<platform::ui::ImageView>("imgState")) {
        // Reachable and guild rows carry no mark; the texture is loaded just for the two states
        // that do.
        mark->setVisible(_state == State::Taken || _state == State::NotReached);
        if (_state == State::Taken) mark->loadTexture(kTakenMark);
        if (_state == State::NotReached) mark->loadTexture(kNotReachedMark);
    }
}

void CorsairBossRewCell::markTaken() {
    // Rows in any other state are left alone, so a guild or unreached row cannot turn into a taken
    // one.
    if (_state != State::Reachable) return;
    _state = State::Taken;
    showState();
}

void CorsairBossRewCell::onTap() {
    if (!g_tipManager) return;
    if (_state == State::Taken) g_tipManager->flyMsg(texts::get(kTextTaken));
    if (_state == State::NotReached) g_tipManager->flyMsg(texts::get(kTextNotReached));
}

void CorsairBossRewCell::onTake() {
    // Guild rows are built with an empty callback, hence the check on _take. The state does not
    // change here, so until markTaken runs further taps also reach the owner.
    if (_state == State::Reachable && _take) _take(_tab, _id);
}

void CorsairBossRewCell::onIcon() {
    if (!g_tipManager || !g_clientDB || !_objID) return;
    const auto item = g_clientDB->getBaseVoById("item", _objID);
    const Json ids = item ? item->value("previewShowIcon", Json::array()) : Json::array();
    const Json counts = item ? item->value("previewShowCount", Json::array()) : Json::array();
    Json list = Json::array();
    // Pairs icons and counts by index, and an icon without a count gets 1: icons [5, 6] with
    // counts [2] give 5 with 2 and 6 with 1. An item without preview data opens the preview with
    // an empty list.
    for (size_t i = 0; ids.is_array() && i < ids.size(); ++i)
        list.push_back({{"id", ids[i]}, {"count", counts.is_array() && i < counts.size() ? counts[i] : Json(1)}});
    g_tipManager->showGiftRewardPreview(texts::get(kTextPreview), list);
}
