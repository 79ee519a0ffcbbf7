/*
 * Rows live in petNodeList, and each row's cell carries the slot and grid cell it now stands for.
 * Choosing works in pairs: _prePos keeps the first row, and a button press on a different row
 * swaps the two in place and clears the choice. Swaps change only the view; back gathers the cells
 * into one request, and the view is removed in its reply.
 */
#include "app/views/team/ExchangePetView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/team/ExchangePetCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "engine/DebugLog.h"
#include "launcher/LauncherConfig.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/ScrollView.h"

using platform::Json;

ExchangePetView::ExchangePetView() : SelectListBaseView(3) {}

void ExchangePetView::init() {
    SelectListBaseView::init();
    // Without a layout the city header keeps its order as well, since the raise is the last step
    // below.
    if (!hasLayout()) return;
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    show("img_ge", false);
    for (const char* name : {"btn_back", "titleSprite", "img_ge1"})
        if (auto node = part(name)) node->setPositionY(node->getPositionY() + sub);
    setHead1Zorger(kHeaderOverZ);
}

void ExchangePetView::setHead1Zorger(int zOrder) {
    auto* city = dynamic_cast<CityScene*>(platform::Director::getInstance().getRunningScene().get());
    if (!city) return;
    // The header is moved only while it is a direct child of the city. A picker may have taken it
    // in, and there its order counts among the picker's children.
    if (auto header = city->head(); header && header->getParent() == city) header->setLocalZOrder(zOrder);
}

void ExchangePetView::setData() {
    // The list is held in the view's own vector, so sorting it leaves the manager's order alone.
    _list = g_petManager ? g_petManager->getTeamPetList() : std::vector<std::shared_ptr<Pet>>{};
    std::stable_sort(_list.begin(), _list.end(), [](const auto& a, const auto& b) { return a->getTeamPos() < b->getTeamPos(); });
    auto scroll = part<platform::ui::ScrollView>("Panel_scroll");
    if (!scroll) return;
    const auto& inner = scroll->getInnerContainer();
    inner->removeAllChildren();
    petNodeList.clear();
    // Six pets need 35 + 162 * 6 = 1007. The first row then sits at 1007 - 35 - 162 = 810 and the
    // sixth at 0. A shorter list takes the scroll view's own height, so its rows still start at
    // the top.
    const float height = std::max(scroll->getContentSize().height, kTopGap + kRowStep * static_cast<float>(_list.size()));
    scroll->setInnerContainerSize(platform::Size(scroll->getContentSize().width, height));
    const float x = platform::Director::getInstance().getVisibleSize().width / 2 - 320 + 10;
    for (size_t i = 0; i < _list.size(); ++i) {
        auto row = ExchangePetCell::create();
        auto* cell = row ? ExchangePetCell::of(row.get()) : nullptr;
        if (!cell) continue;
        cell->setData(_list[i]);
        cell->setDelegate([this](int64_t slot) { setCurrentPos(slot); });
        row->setPosition(x, height - kTopGap - kRowStep * static_cast<float>(i + 1));
        // A release on the row itself selects it.
        row->setTouchEnabled(true);
        // The slot is read when the tap comes, not when the row is built, because a swap gives the
        // cell another one.
        row->addClickEventListener([this, cell](platform::ui::Widget*) { setSelectPos(cell->getPos()); });
        inner->addChild(row);
        petNodeList.push_back(row);
    }
    scroll->jumpToTop();
}

ExchangePetCell* ExchangePetView::getNodeByPos(int64_t slot) const {
    for (const auto& row : petNodeList)
        if (auto* cell = ExchangePetCell::of(row.get()); cell && cell->getPos() == slot) return cell;
    return nullptr;
}

void ExchangePetView::setSelectPos(int64_t slot) {
    _prePos = slot;
    for (const auto& row : petNodeList)
        if (auto* cell = ExchangePetCell::of(row.get())) cell->setSelect(cell->getPos() == slot);
}

// With nothing selected, a press only selects its row. With slot 2 selected, a press on slot 5
// gives the pressed row slot 2 and the selected row slot 5, along with each other's grid cell and
// position. A press on the selected row changes nothing.
void ExchangePetView::setCurrentPos(int64_t slot) {
    _currentPos = slot;
    if (_prePos < 0) {
        setSelectPos(slot);
        return;
    }
    if (slot == _prePos) return;
    // Both rows are found before either slot is rewritten, as the search goes by slot.
    ExchangePetCell* pressed = getNodeByPos(slot);
    ExchangePetCell* selected = getNodeByPos(_prePos);
    if (!pressed || !selected) return;
    auto pressedNode = pressed->self();
    auto selectedNode = selected->self();
    const platform::Vec2 pressedAt = pressedNode->getPosition();
    pressedNode->setPosition(selectedNode->getPosition());
    selectedNode->setPosition(pressedAt);
    const int64_t pressedCell = pressed->getCell();
    pressed->setPos(_prePos);
    pressed->setCell(selected->getCell());
    selected->setPos(slot);
    selected->setCell(pressedCell);
    setReSet();
}

void ExchangePetView::setReSet() {
    for (const auto& row : petNodeList)
        if (auto* cell = ExchangePetCell::of(row.get())) cell->resetBtn();
    // -1 marks no choice, so the next press starts a new pair.
    _prePos = -1;
    _currentPos = -1;
}

Json ExchangePetView::formationCells() const {
    Json cells = Json::object();
    for (const auto& row : petNodeList)
        if (auto* cell = ExchangePetCell::of(row.get())) cells[std::to_string(cell->getPetID())] = cell->getCell();
    return cells;
}

void ExchangePetView::onClickBack() {
    const Json cells = formationCells();
    DebugLog::log((texts::get(kTextLeaving)) + cells.dump());
    // Without a server manager nothing is sent and the view stays open.
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(
        "AdjustFormation",
        whileAlive([this](const Json&, const std::string&) {
            setHead1Zorger(kHeaderZ);
            if (auto delegate = _delegate) delegate();
            auto self = shared_from_this();  // the view stays while it goes
            removeFromParent();
        }),
        Json{{"formation_p", cells}});
}
