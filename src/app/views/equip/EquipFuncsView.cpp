/*
 * Hosts the development tabs of one equipment piece: it resolves the ids it is opened with into
 * records, decides which tabs are open and puts one tab layer on screen at a time. Control enters
 * through receive, which fills _piece, _pet and _slot before a tab is selected, because
 * showListByType hands exactly these to the new layer. A slot change arrives later as an event and
 * replaces the piece and slot in place. The opening parameters stay in _params, which onExit
 * completes with the current tab, so that wayBackRecord can reopen the host there.
 */
#include "app/views/equip/EquipFuncsView.h"

#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/HostTabs.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/CityViewClass.h"
#include "app/views/TabMakers.h"
#include "app/views/equip/EquipFuncTab.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// Evaluated during static initialisation, so the class gets registered without a call from
// elsewhere.
const bool registered = CityViewClass::addReceiving<EquipFuncsView>();

constexpr const char* kGuideReturn = "view.equip.FuncsView.btnReturn";
constexpr const char* kGuideHost = "view.equip.FuncsView";
constexpr const char* kGuideTab = "views.equip.StrongFunc";
constexpr const char* kGuideEnhance = "views.equip.StrongFunc.btnEnhance";
constexpr float kEffectScale = 0.8f;

using Tabs = TabMakers<EquipFuncsView, EquipFuncsView::TabMaker>;

}  // namespace

// Tab files call this from their own static initialisers, and the order of those across files is
// unspecified. The table behind Tabs therefore has to be usable before this file's statics have
// run.
void EquipFuncsView::registerTab(int tab, TabMaker maker) { Tabs::set(tab, std::move(maker)); }

// _params starts as an empty object, so wayBackRecord has an object to put under "data" even when
// receive stored nothing.
EquipFuncsView::EquipFuncsView()
    : Screen(HostTabs::labels("equip", kTabs), HostTabs::options()), _params(std::make_unique<Json>(Json::object())) {
    setName(VIEW);
    HostTabs::place(_group.get());
}

// Defined here because destroying the unique_ptr in _params needs the complete Json type.
EquipFuncsView::~EquipFuncsView() = default;

void EquipFuncsView::init() {
    auto button = addReturnButton();
    button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { closeBtnClick(); }));
    _returnButton = button;
}

void EquipFuncsView::receive(const Json& params) {
    if (!params.is_object()) return;
    *_params = params;
    _piece = g_equipManager ? g_equipManager->getEquipBySvrID(JsonField::wholeOr(params, "data", 0)) : nullptr;
    if (!_piece) platform::Log::warning("equip: the host was opened without a held piece ({})", params.value("data", Json()).dump());
    // A missing, zero or non-whole petData counts as no pet, so the lookup runs just for a real
    // id.
    _pet = g_petManager && JsonField::wholeOr(params, "petData", 0) != 0 ? g_petManager->getPetByID(params["petData"]) : nullptr;
    const int64_t idex = JsonField::wholeOr(params, "idex", 0);
    // Slots run from 1 to 4. An idex of 3 is kept; the default 0, or a 5, leaves the slot empty.
    _slot = idex >= 1 && idex <= 4 ? std::optional<int>(static_cast<int>(idex)) : std::nullopt;
    updateTabButtons();
    setCurrentCheckBox(static_cast<int>(JsonField::wholeOr(params, "selViewIndex", 1)));
    // These two keys wait until here because the layer and its button do not exist before a tab
    // has been selected.
    if (g_guideManager && _curLayer) {
        g_guideManager->register_(kGuideTab, _curLayer);
        if (auto* tab = dynamic_cast<EquipFuncTab*>(_curLayer.get()))
            if (auto up = tab->upBtn()) g_guideManager->register_(kGuideEnhance, up);
    }
}

// Starts from an empty list, so without a piece, a manager or a usable state the three tabs all
// come out closed. With two open entries, tabs 1 and 2 are enabled and tab 3 is greyed because 3
// exceeds the size. Entries must be JSON objects, since value() throws on other types.
void EquipFuncsView::updateTabButtons() {
    Json entries = Json::array();
    if (_piece && g_systemModelManager)
        if (auto state = g_systemModelManager->getSystemState("equip", SystemObject{_piece->getBase(), _piece->getEnhance()}))
            if (const Json* found = JsonField::find(*state, "entries"); found && found->is_array()) entries = *found;
    for (int tab = 1; tab <= kTabs; ++tab) {
        const bool open = static_cast<size_t>(tab) <= entries.size() && entries[tab - 1].value("open", false);
        _disabled[tab] = !open;
        setBtnDisable(tab, !open);
    }
}

// A tab number that was never recorded reads as enabled, which is also the answer before
// updateTabButtons first runs.
bool EquipFuncsView::isTabDisabled(int tab) const {
    auto it = _disabled.find(tab);
    return it != _disabled.end() && it->second;
}

void EquipFuncsView::showListByType(int tab) {
    // Selecting the current tab again keeps its layer and whatever state that layer holds.
    if (!_piece || _curTab == tab) return;
    _curTab = tab;
    if (_curLayer) _curLayer->removeFromParent();
    _curLayer.reset();
    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        city->showClipBg(kClipBg, true);
    if (const auto* make = Tabs::find(tab)) _curLayer = (*make)();
    // The cast also fails on a null layer, so a missing maker and a maker of some other node type
    // both end in the empty node. From here on _curLayer is not null.
    if (auto* made = dynamic_cast<EquipFuncTab*>(_curLayer.get())) {
        made->setData(_piece, _slot, _pet);
    } else {
        platform::Log::info("equip: the tab {} is not built yet", tab);
        _curLayer = platform::Node::create();
    }
    _curLayer->setTag(kTabTag);
    addChild(_curLayer, kFrameZ + 1);
    // The backdrop effect belongs to the host, not to a tab: it is added once, found again by its
    // tag, and survives tab changes.
    if (!getChildByTag(kEffectTag))
        if (auto effect = getAnim("scene", kEffect)) {
            const platform::Size screen = platform::Director::getInstance().getVisibleSize();
            effect->setTag(kEffectTag);
            effect->setScale(kEffectScale);
            effect->setPosition(platform::Vec2(screen.width / 2, screen.height / 2));
            addChild(effect, -1);
        }
}

void EquipFuncsView::setIdex(const Json& event) {
    const Json& param = event.value("param", Json::object());
    const int64_t idex = JsonField::wholeOr(param, "idex", 0);
    auto next = _pet && g_equipManager ? g_equipManager->getEquipByPetID(_pet->getID(), idex) : nullptr;
    // An empty slot changes nothing, so the piece, the slot and the greyed tabs keep matching each
    // other.
    if (!next) {
        platform::Log::warning("equip: the pet wears nothing in slot {}", idex);
        return;
    }
    _piece = next;
    _slot = static_cast<int>(idex);
    updateTabButtons();
}

void EquipFuncsView::closeBtnClick() {
    // When the swallow layer cannot be shown the press is dropped whole: the guide does not
    // advance and the view stays.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    leaveByReturn();
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", FOLDER}, {"view", "EquipView"}});
}

void EquipFuncsView::onEnter() {
    Screen::onEnter();
    if (g_gameContext)
        keep(g_gameContext->addEvt(SELETE_EQUIP::SET_EQUIP_IDEX, whileAlive([this](Json& event) { setIdex(event); })));
    if (g_guideManager) {
        g_guideManager->register_(kGuideReturn, _returnButton);
        g_guideManager->register_(kGuideHost, weak_from_this().lock());
    }
}

// Drops the two keys set in onEnter together with the two set in receive. The tab number is
// written before the base class exits, so a record taken from then on names the tab last shown, or
// 1 if none was.
void EquipFuncsView::onExit() {
    if (g_guideManager)
        for (const char* key : {kGuideReturn, kGuideHost, kGuideTab, kGuideEnhance}) g_guideManager->unregister(key);
    (*_params)["selViewIndex"] = _curTab.value_or(1);
    Screen::onExit();
}

// Reopened from the record, the host shows the piece, pet, slot and tab it was opened with;
// left by its own button, it leaves nothing.
Json EquipFuncsView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}, {"data", *_params}}; }
