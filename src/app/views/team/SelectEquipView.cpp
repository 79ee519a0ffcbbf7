#include "app/views/team/SelectEquipView.h"

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/utility/Local.h"
#include "app/views/team/PickerHeader.h"
#include "app/views/team/SelectEquipCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

SelectEquipView::SelectEquipView() : SelectEquipView(kTextTitle, true) {}

SelectEquipView::SelectEquipView(int titleText, bool withSwitch) {
    setTag(kTag);
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    auto background = platform::Sprite::create(kBackground);
    background->setPosition(screen.width / 2, screen.height / 2);
    addChild(background, -2);
    setTitle(texts::get(titleText));

    const int64_t role = g_selfModel ? g_selfModel->getRoleID() : 0;
    userId = role ? std::to_string(role) : std::string();
    float top = getTop() - 50;
    if (withSwitch) {
        ishideEquip = g_localShare && g_localShare->get(kStoreKey + userId) == Json(true);
        auto button = platform::ui::Button::create(kSwitchImage);
        button->setPosition({60, top - 25});
        button->addClickEventListener([this](platform::ui::Widget*) { hideEquipBtnClick(); });
        addChild(button, kFrameZ + 2);
        _hideBtn = button;
        _hideImg = platform::Sprite::create(kTickImage);
        _hideImg->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        _hideImg->setVisible(ishideEquip);
        button->addChild(_hideImg, 1);
        auto label = platform::ui::Text::create(texts::get(kTextSwitch), "", 22);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition({90, top - 25});
        label->enableOutline({0, 0, 0, 255}, 1);
        addChild(label, kFrameZ + 2);
        top -= 50;
    }
    _listView = SourceListView::create(platform::Size(600, std::max(top - kFooterHeight, kRowHeight)), kRowHeight);
    _listView->setPosition(20, kFooterHeight);
    _listView->setSource({[this] { return static_cast<int>(_list.size()); },
                          [this](platform::ui::Widget& holder, int index, bool) { fillRow(holder, index); }});
    addChild(_listView, kFrameZ + 1);
}

void SelectEquipView::setData(int64_t type, std::shared_ptr<Equip> currentEquip, std::shared_ptr<Pet> pet,
                              std::optional<std::vector<std::shared_ptr<Equip>>> list) {
    std::vector<std::shared_ptr<Equip>> pieces =
        list ? std::move(*list)
             : (g_equipManager ? g_equipManager->getSelectEquipListByType(type, currentEquip, pet.get())
                               : std::vector<std::shared_ptr<Equip>>{});
    setRecords({pieces.begin(), pieces.end()});
}

void SelectEquipView::setRecords(std::vector<std::shared_ptr<BaseData>> records) {
    _listCopy = std::move(records);
    removeOrkeepEquipCell();
    _listView->reloadData();
    if (g_guideManager) g_guideManager->register_(guideListName(), _listView);
}

void SelectEquipView::removeOrkeepEquipCell() {
    _list = _listCopy;
    if (!_hideBtn || !ishideEquip) return;
    std::erase_if(_list, [](const std::shared_ptr<BaseData>& record) {
        const auto* equip = dynamic_cast<const Equip*>(record.get());
        return equip && equip->getOwner() > 0 && g_petManager && g_petManager->getTeamPetByPetID(equip->getOwner());
    });
}

void SelectEquipView::hideEquipBtnClick() {
    ishideEquip = !ishideEquip;
    if (g_localShare) g_localShare->update(kStoreKey + userId, ishideEquip);
    if (_hideImg) _hideImg->setVisible(ishideEquip);
    removeOrkeepEquipCell();
    _listView->reloadData();
}

std::shared_ptr<platform::ui::Widget> SelectEquipView::makeCell(const std::shared_ptr<BaseData>& record) const {
    auto cell = SelectEquipCell::create();
    if (auto* view = cell ? SelectEquipCell::of(cell.get()) : nullptr)
        view->setData(std::dynamic_pointer_cast<Equip>(record));
    return cell;
}

void SelectEquipView::fillRow(platform::ui::Widget& holder, int index) {
    // A reused holder takes a new cell, so its tutorial target and button start afresh.
    holder.removeAllChildren();
    if (index < 0 || index >= static_cast<int>(_list.size())) return;
    auto cell = makeCell(_list[index]);
    if (!cell) return;
    cell->setPosition(0, (kRowHeight - cell->getContentSize().height) / 2);
    holder.addChild(cell);
}

void SelectEquipView::onEnter() {
    PanelBaseView::onEnter();
    PickerHeader::takeCityHeader(*this);
}

void SelectEquipView::onExit() {
    if (g_guideManager) g_guideManager->unregister(guideListName());
    PanelBaseView::onExit();
}
