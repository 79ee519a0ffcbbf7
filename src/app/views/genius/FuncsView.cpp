/*
 * Runs the frame around the development panels of one pet. receive() looks the pet up, works out
 * which tabs are usable and then selects one; showListByType() swaps in a newly made panel for it.
 * The pet in _data is the shared state: without it the tabs are disabled and no panel is made.
 * While the frame is entered, events keep it current: a new team index replaces the pet, and a
 * growth reply reloads the record and recomputes the tabs. On leaving, the frame records its pet
 * and tab unless it was closed through its own button.
 */
#include "app/views/genius/FuncsView.h"

#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "app/views/HostTabs.h"
#include "app/views/TabMakers.h"
#include "config/ClientDB.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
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

const bool registered = CityViewClass::addReceiving<FuncsView>();

using Panels = TabMakers<FuncsView, FuncsView::PanelMaker>;

// Five tabs right of the return button: the tab pictures are narrowed to their places
// and stand side by side without a gap.
constexpr float kTabsLeft = 96, kTabStep = 108;

BaseListView::Options frameOptions() {
    BaseListView::Options options;
    options.showMask = false;
    // The width added is 108 - 180 = -72, so the buttons shrink to fit the step between them.
    options.addSize = platform::Size(kTabStep - 180, 0);
    options.fitTabs = false;  // placed kTabStep apart below
    options.fontSizeNormal = 18;
    options.fontSizeSelected = 20;
    return options;
}

}  // namespace

void FuncsView::registerPanel(int tab, PanelMaker maker) {
    Panels::set(tab, std::move(maker));
}

bool FuncsView::hasPanel(int tab) { return Panels::find(tab) != nullptr; }

FuncsView::FuncsView()
    : Screen(HostTabs::labels("genius", kTabs), frameOptions()),
      _source(std::make_unique<Json>()),
      _openSys(std::make_unique<Json>(Json::array())) {
    setName(VIEW);
    // Tab 1 stands at 96 and each further one 108 to the right, which puts tab 5 at 528.
    for (int tab = 1; _group && tab <= _group->getBtnCount(); ++tab)
        _group->getButtonByIndex(tab)->setPositionX(kTabsLeft + static_cast<float>(tab - 1) * kTabStep);
}

FuncsView::~FuncsView() = default;

void FuncsView::init() {
    // The return button at the left end of the tab row, on its plate.
    auto button = addReturnButton();
    button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { closeBtnClick(); }));
    _returnButton = button;
    // The red points are held weakly, so the map does not keep one alive after its button is gone;
    // readers have to lock the entry first.
    for (int tab = 1; tab <= 2; ++tab)
        if (auto tabButton = _group ? _group->getButtonByIndex(tab) : nullptr)
            _redPoints[tab] = lazy::addRedPoint(tabButton, {120, 22}, 5);
}

// The search starts at the panel's parent, so the node passed in is not itself a candidate. The
// result is a plain pointer that owns nothing.
FuncsView* FuncsView::frameOf(const platform::Node& panel) {
    for (auto* node = panel.getParent(); node; node = node->getParent())
        if (auto* frame = dynamic_cast<FuncsView*>(node)) return frame;
    return nullptr;
}

std::shared_ptr<Pet> FuncsView::rosterPet(const Json& id) {
    return g_petManager ? g_petManager->getPetByID(id) : nullptr;
}

// The pet is resolved first, since everything after it depends on _data. An unknown id is logged
// and leaves _data null, which disables the tabs and makes showListByType() return at once.
void FuncsView::receive(const Json& data) {
    if (!data.is_object()) return;
    _data = rosterPet(data.value("data", Json()));
    if (!_data) platform::Log::warning("genius: the frame was opened without a held pet ({})", data.value("data", Json()).dump());
    _idex = JsonField::wholeOr(data, "idex", 0);
    updateTabButtons();
    const Json& addition = data.value("addition", Json());
    *_addition = addition.is_null() ? Json::array() : addition;
    *_source = data.value("source", Json());
    // Comes last, so that a panel made for the chosen tab gets the pet, index and source of this
    // call and not those of an earlier one.
    setCurrentCheckBox(static_cast<int>(JsonField::wholeOr(data, "selViewIndex", 1)));
}

// The list of open systems is emptied first, so a missing pet, manager or state closes every tab
// instead of leaving the previous pet's result in force.
void FuncsView::updateTabButtons() {
    *_openSys = Json::array();
    if (_data && g_systemModelManager)
        if (auto state = g_systemModelManager->getSystemState("genius", SystemObject{_data->getBase(), _data->getLevel()}))
            if (const Json* entries = JsonField::find(*state, "entries"); entries && entries->is_array()) *_openSys = *entries;
    for (int tab = 1; tab <= kTabs; ++tab) {
        // Entry tab - 1 belongs to the tab. With three entries, tabs 4 and 5 count as closed, and
        // so does an entry without an "open" field.
        const bool open = _data && static_cast<size_t>(tab) <= _openSys->size() &&
                          (*_openSys)[tab - 1].value("open", false);
        // A tab with nothing left to gain is closed too: reaching the maximum is enough, so a
        // grade of 7 out of 7 ends tab 2. Tab 5 also ends for a pet that cannot awake. Tabs 1 and
        // 3 have no such end and depend on "open" alone.
        bool finished = false;
        if (_data && g_clientDB) {
            if (tab == 2) finished = _data->getGrade() >= g_clientDB->getMaxAdvance(_data->getConfigID());
            if (tab == 4) finished = _data->getPotentialLevel() >= g_clientDB->getMaxPotential();
            if (tab == 5) finished = !(_data->canAwake() && _data->getAwakeLevel() < _data->getWakeMaxLevel());
        }
        _disabled[tab] = !open || finished;
        setBtnDisable(tab, _disabled[tab]);
    }
    updateRedPoint();
}

// A tab without an entry, as before the first updateTabButtons(), reads as not disabled.
bool FuncsView::isTabDisabled(int tab) const {
    auto it = _disabled.find(tab);
    return it != _disabled.end() && it->second;
}

// Only tabs 1 and 2 get an entry in init(), so the second branch stands for tab 2. Without a pet
// the points are hidden.
void FuncsView::updateRedPoint() {
    for (auto& [tab, weak] : _redPoints)
        if (auto point = weak.lock()) {
            bool shown = false;
            if (_data && g_petManager)
                shown = tab == 1 ? g_petManager->isPetCanGradeByPetData(*_data)
                                 : g_petManager->isPetCanAdvancedByPetData(*_data);
            point->setVisible(shown);
        }
}

std::shared_ptr<platform::Node> FuncsView::redPoint(int tab) const {
    auto it = _redPoints.find(tab);
    return it == _redPoints.end() ? nullptr : it->second.lock();
}

void FuncsView::showListByType(int tab) {
    // _curPageIdx is empty until a panel is first shown, so the first call passes for any tab.
    // Later, choosing the current tab again keeps its panel and whatever state it holds.
    if (!_data || _curPageIdx == tab) return;
    _curPageIdx = tab;
    if (_curlayer) _curlayer->removeFromParent();
    _curlayer.reset();
    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        city->showClipBg(kClipBg, true);
    if (const auto* make = Panels::find(tab)) _curlayer = (*make)(_data, *_addition, *_source, _idex);
    // Reached both when no maker is registered and when a maker returns null. The plain node lets
    // the steps below, and callers of getCurLayer(), work without a null case.
    if (!_curlayer) {
        platform::Log::info("genius: the panel of tab {} is not built yet", tab);
        _curlayer = platform::Node::create();
    }
    _curlayer->setTag(kPanelTag);
    addChild(_curlayer, kFrameZ + 1);
    // The old effect goes first, so tab changes do not pile up effects and each one starts afresh.
    if (auto old = getChildByTag(kEffectTag)) old->removeFromParent();
    if (auto effect = getAnim("scene", kEffect)) {
        const platform::Size screen = platform::Director::getInstance().getVisibleSize();
        effect->setTag(kEffectTag);
        // With a sub height of 40 the offset is 20 - 60 = -40, so the effect sits 40 below the
        // middle of the screen.
        effect->setPosition(platform::Vec2(screen.width / 2, screen.height / 2 + 20 -
                                                                 1.5f * static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)));
        addChild(effect, -1);
    }
}

// Follows a panel that has moved to another team pet; the panel itself is left in place. The index
// counts from 1, and one outside the team is logged and changes nothing.
void FuncsView::setIdex(const Json& event) {
    const Json& param = event.value("param", Json::object());
    const int64_t idex = JsonField::wholeOr(param, "idex", 0);
    const auto& team = g_petManager ? g_petManager->getTeamPetList() : std::vector<std::shared_ptr<Pet>>{};
    if (idex < 1 || idex > static_cast<int64_t>(team.size())) {
        platform::Log::warning("genius: no team pet at index {}", idex);
        return;
    }
    _data = team[idex - 1];
    _idex = idex;
    updateRedPoint();
}

void FuncsView::onGrowth() {
    // The reply has written the roster's record; the frame reads it again.
    if (_data)
        if (auto pet = rosterPet(Json(_data->getID()))) _data = pet;
    // Growth can finish a tab or open one, so all of them are recomputed; the red points are
    // refreshed at the end of that call.
    updateTabButtons();
}

void FuncsView::closeBtnClick() {
    // Set before the view change, because onExit() reads it to tell a deliberate return from being
    // replaced by another view.
    _returnTag = true;
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", FOLDER}, {"view", "GeniusView"}});
}

void FuncsView::onEnter() {
    Screen::onEnter();
    if (g_gameContext) {
        keep(g_gameContext->addEvt(SELETE_PET::SET_IDEX, whileAlive([this](Json& event) { setIdex(event); })));
        for (const char* name : {GENIUS::LEVEL_UP, GENIUS::ADVANCED_UP, GENIUS::AWAKE_UP})
            keep(g_gameContext->addEvt(name, whileAlive([this](Json&) { onGrowth(); })));
    }
    if (g_guideManager)
        for (int tab = 1; tab <= kTabs; ++tab)
            if (auto button = _group ? _group->getButtonByIndex(tab) : nullptr)
                g_guideManager->register_(kGuideTab + std::to_string(tab), button);
}

// Records the server id rather than the pet, in the form receive() takes, so a reopened frame
// looks the pet up afresh. If no panel was shown, tab 1 is recorded.
void FuncsView::onExit() {
    if (!_returnTag && _data && g_sceneManager)
        g_sceneManager->recordLastLayerInfo(
            Json{{"folder", FOLDER}, {"view", VIEW}, {"data", Json{{"data", _data->getID()}, {"selViewIndex", _curPageIdx.value_or(1)}}}});
    if (g_guideManager)
        for (int tab = 1; tab <= kTabs; ++tab) g_guideManager->unregister(kGuideTab + std::to_string(tab));
    Screen::onExit();
}
