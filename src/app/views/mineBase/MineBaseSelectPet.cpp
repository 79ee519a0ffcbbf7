/*
 * Fills a scrolling list with the pets the mine manager offers and sends the chosen one back to
 * the site view. init builds the list widget with callbacks that look into _list whenever a row is
 * drawn; receive stores the incoming parameters, refills _list and reloads the widget. A tap on a
 * row's button goes through pick and the return button through closeBtnClick, and both leave with
 * the object backData makes from the stored parameters. A row number is a position in the current
 * _list, so a button must be read against the list as it stands when tapped.
 */
#include "app/views/mineBase/MineBaseSelectPet.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/scenes/CityScene.h"
#include "app/views/CityViewClass.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "data/PetSpirit.h"
#include "launcher/LauncherConfig.h"
#include "managers/MineBaseManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::addReceiving<MineBaseSelectPet>();

constexpr float kListBottom = 20;

}  // namespace

MineBaseSelectPet::MineBaseSelectPet() : _received(std::make_unique<Json>(Json::object())) { setName(VIEW); }

void MineBaseSelectPet::init() {
    CityScene::putBackground(kBackground, CityScene::Backdrop::Stretched);
    setTitle(texts::get(kTextTitle));
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    const float height = kListHeight + sub;
    // The list's upper edge stays 60 below the top and its lower edge gives way: with getTop() at
    // 900 and no sub height, bottom is 140 and the list 700 high; with getTop() at 700, bottom is
    // held at 20 and the list shrinks to 620.
    const float bottom = std::max(kListBottom, getTop() - 60 - height);
    _listView = SourceListView::create(platform::Size(kItemWidth, getTop() - 60 - bottom), kItemHeight);
    _listView->setName("listView");
    _listView->setPosition(platform::Vec2(10, bottom));
    _listView->setClippingEnabled(true);
    _listView->setSource({[this] { return static_cast<int>(_list.size()); },
                          [this](platform::ui::Widget& holder, int index, bool) {
                              // Clearing comes before the range check, so a holder asked for an
                              // index outside the list ends up empty instead of keeping its former
                              // cell.
                              holder.removeAllChildren();
                              if (index < 0 || index >= static_cast<int>(_list.size())) return;
                              const size_t at = static_cast<size_t>(index);
                              const auto& pet = _list[at];
                              auto cell = SeleSpriteCell::create(pet, index + 1, {}, weak_from_this(), false, true);
                              // Without a mine manager a pet counts as free, here and in pick.
                              const bool digging = g_mineBaseManager && g_mineBaseManager->isPetMining(pet->getID());
                              if (auto button = cell->part<platform::ui::Button>("btnOK")) {
                                  button->setVisible(true);
                                  button->setEnabled(!digging);
                                  button->setBright(!digging);
                                  button->setTitleText(texts::get(kTextSelect));
                                  // The button keeps the position, not the pet; pick checks that
                                  // position again because receive may have replaced _list since
                                  // the row was drawn.
                                  button->addClickEventListener(whileAlive([this, at](platform::ui::Widget*) { pick(at); }));
                              }
                              if (auto level = cell->part<platform::ui::Text>("lblLv")) {
                                  // Soul stones are looked up by the stone id derived from the
                                  // pet's config id, not by the id of this single pet. No stone
                                  // entry, or no pet manager, prints 0.
                                  const auto stones = g_petManager ? g_petManager->getPetSpirite(
                                                                         UIHelper::convertPetIDToStoneID(pet->getConfigID()))
                                                                   : nullptr;
                                  level->setString(texts::get(kTextStones, stones ? stones->getCount() : 0));
                              }
                              for (const char* hidden : {"lblExp_0", "lblExp", "Image_22", "lblGradeLv", "lblGrade"})
                                  if (auto node = cell->part(hidden)) node->setVisible(false);
                              if (digging) {
                                  auto mark = platform::Sprite::create(kDiggingMark);
                                  mark->setName("imgDigging");
                                  mark->setPosition(platform::Vec2(kItemWidth - 250, kItemHeight / 2));
                                  cell->addChild(mark, 5);
                              }
                              // Half of the spare space goes on each side: a cell 600 wide in the
                              // 620 row starts at x 10.
                              cell->setPosition((kItemWidth - cell->getContentSize().width) / 2,
                                                (kItemHeight - cell->getContentSize().height) / 2);
                              holder.addChild(cell);
                          }});
    addChild(_listView, kFrameZ + 1);
}

// Anything but an object is stored as an empty object, so the later key lookups find nothing. The
// reload is skipped while init has not yet built the widget.
void MineBaseSelectPet::receive(const Json& data) {
    *_received = data.is_object() ? data : Json::object();
    _list = g_mineBaseManager ? g_mineBaseManager->getAvaliablePets() : std::vector<std::shared_ptr<Pet>>{};
    if (_listView) _listView->reloadData();
}

// Copies the two site keys if they were received. A null pet leaves "selectedPet" out altogether,
// which MineBaseShow::receive reads as no choice.
Json MineBaseSelectPet::backData(const Json& pet) const {
    Json data = Json::object();
    for (const char* key : {"mineDB", "mineID"})
        if (const Json* value = JsonField::find(*_received, key)) data[key] = *value;
    if (!pet.is_null()) data["selectedPet"] = pet;
    return data;
}

void MineBaseSelectPet::pick(size_t index) {
    if (index >= _list.size() || !g_sceneManager) return;
    // Asked again at the tap, since the pet may have started digging after its button was drawn
    // enabled.
    if (g_mineBaseManager && g_mineBaseManager->isPetMining(_list[index]->getID())) return;
    g_sceneManager->changeViewBySysID(kSiteSystem, backData(Json(_list[index]->getID())));
}

void MineBaseSelectPet::closeBtnClick() {
    if (!g_sceneManager) return;
    // The earlier choice comes from the parameters as received, so returning without a pick
    // restores it.
    const Json* before = JsonField::find(*_received, "selectedPet");
    g_sceneManager->changeViewBySysID(kSiteSystem, backData(before ? *before : Json()));
}
