/*
 * Hosts the growth tabs of one battle pet and swaps the layer shown for the chosen one. Makers are
 * stored by tab number through registerTab(). receive() sets the pet and the handed-in list before
 * it selects a tab; showListByType() then removes the old layer and builds the new one from the
 * stored maker, so both must be in place by then.
 */
#include "app/views/battlePet/BattlePetFuncs.h"

#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/scenes/CityScene.h"
#include "app/views/CityViewClass.h"
#include "app/views/HostTabs.h"
#include "app/views/TabMakers.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs during static initialisation, so the class is registered without a call from elsewhere.
const bool registered = CityViewClass::addReceiving<BattlePetFuncs>();

using Tabs = TabMakers<BattlePetFuncs, BattlePetFuncs::TabMaker>;

}  // namespace

void BattlePetFuncs::registerTab(int tab, TabMaker maker) { Tabs::set(tab, std::move(maker)); }

BattlePetFuncs::BattlePetFuncs()
    : Screen(HostTabs::labels("battlePetFuncs", kTabs), HostTabs::options()), _given(std::make_unique<Json>(Json::array())) {
    setName(VIEW);
    HostTabs::place(_group.get());
}

// Defined here rather than in the header because unique_ptr needs the complete Json type where it
// deletes _given.
BattlePetFuncs::~BattlePetFuncs() = default;

void BattlePetFuncs::init() {
    CityScene::putBackground(kHostBackground);
    auto button = addReturnButton();
    button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { closeBtnClick(); }));
    _returnButton = button;
}

void BattlePetFuncs::receive(const Json& params) {
    if (!params.is_object()) return;
    const auto id = JsonField::whole(params.value("data", Json()));
    _battlePet = id && g_battlePetManager ? g_battlePetManager->getPet(*id) : nullptr;
    if (!_battlePet) platform::Log::warning("battlePet: the host was opened without a held battle pet ({})",
                                            params.value("data", Json()).dump());
    const Json* handed = JsonField::find(params, "addition");
    addition() = handed && handed->is_array() ? *handed : Json::array();
    // Forgetting the current tab lets showListByType() build the same number again; otherwise
    // opening tab 2 for another pet while tab 2 is shown would return at its first line and keep
    // the old pet's layer.
    _curTab.reset();
    // An index that is absent, 0 or negative selects tab 1.
    setCurrentCheckBox(static_cast<int>(std::max<int64_t>(1, JsonField::wholeOr(params, "selViewIndex", 1))));
}

void BattlePetFuncs::showListByType(int tab) {
    if (_curTab == tab) return;
    _curTab = tab;
    if (_curLayer) _curLayer->removeFromParent();
    _curLayer.reset();
    // A tab chosen by its button finds the base's fresh (empty) table: an empty list.
    *_given = addition().is_array() ? addition() : Json::array();
    if (const auto* make = Tabs::find(tab); make && _battlePet) _curLayer = (*make)(_battlePet, *_given);
    // Covers an unknown tab, a null pet and a maker that returned null. The empty node keeps
    // _curLayer non-null for the two calls below.
    if (!_curLayer) {
        platform::Log::info("battlePet: the growth tab {} is not built yet", tab);
        _curLayer = platform::Node::create();
    }
    _curLayer->setTag(kTabTag);
    addChild(_curLayer, kFrameZ + 1);
}

void BattlePetFuncs::closeBtnClick() {
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kListSystem);
}
