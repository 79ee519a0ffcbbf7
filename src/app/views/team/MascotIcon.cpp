/*
 * What the slot shows and what a tap does both follow from _battlePet: null means empty, anything
 * else is the worn ally. _petID names the team pet that wears it and is kept for an empty slot
 * too, since the join request needs it. Join and leave replies meet in onAllyDataRsp, which reads
 * the worn ally back from the manager and does not rely on the one picked.
 */
#include "app/views/team/MascotIcon.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "app/tips/BattlePetAllyTip.h"
#include "app/utility/lazy.h"
#include "app/views/team/SelectBattlePetView.h"
#include "app/views/team/TeamView.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "managers/BattlePetManager.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<MascotIcon> MascotIcon::create(const std::shared_ptr<platform::Node>& layoutNode) {
    auto icon = std::make_shared<MascotIcon>();
    icon->setName("mascotIcon");
    if (layoutNode) {
        const platform::Size size = layoutNode->getContentSize();
        // The icon sits at the middle of the layout node: a node of 100 by 80 puts it at 50, 40.
        icon->setPosition(size.width / 2, size.height / 2);
        layoutNode->addChild(icon);
    }
    icon->build();
    return icon;
}

void MascotIcon::build() {
    auto node = c_Base::createNode_ccs("c_Icon");
    if (node) {
        node->setName("icon");
        addChild(node);
        // When the layout can't be made, _iconNode stays null, icon() returns null and the slot
        // works with its name and mark only.
        _iconNode = node;
        if (auto* view = icon()) view->enableIconClick(whileAlive([this](const std::shared_ptr<BaseData>&) { onTap(); }));
    }
    auto name = platform::ui::Text::create("", "Arial", 20);
    name->setName("lblName");
    // The anchor is the top centre, so the text hangs down from 55 points below the icon's origin.
    name->setAnchorPoint(platform::Vec2(0.5f, 1));
    name->setPosition(0, -kNameDrop);
    name->enableOutline({0, 0, 0, 255}, 1);
    addChild(name, 2);
    _name = name;
    auto mark = platform::Sprite::create(kFreeMark);
    mark->setName("freeMark");
    mark->setScale(0.5f);
    mark->setVisible(false);
    addChild(mark, 3);
    _mark = mark;
}

c_Icon* MascotIcon::icon() const { return _iconNode ? c_Base::viewOf<c_Icon>(_iconNode.get()) : nullptr; }

bool MascotIcon::freeMarkShown() const { return _mark && _mark->isVisible(); }

void MascotIcon::setData(std::shared_ptr<BattlePet> battlePet, int64_t petID) {
    _battlePet = std::move(battlePet);
    _petID = petID;
    auto* view = icon();
    auto name = std::dynamic_pointer_cast<platform::ui::Text>(_name);
    if (!_battlePet) {
        if (view) view->showAdd(false);
        if (name) {
            name->setString(texts::get(kTextEmpty));
            name->setVisible(true);
        }
        // With three slots open and two allies worn the mark blinks; with three worn it stays
        // hidden. _others is read only here, so setOthers must come before setData to count.
        const bool free = !_others && g_battlePetManager &&
                          g_battlePetManager->getMaxAllyPetNum() > g_battlePetManager->getAllyPetNum();
        if (_mark) {
            // The last fade may have stopped halfway, so it is ended and full opacity restored
            // before another starts.
            _mark->stopAllActions();
            _mark->setOpacity(255);
            _mark->setVisible(free);
            if (free) lazy::fadeEver(_mark, 1.5f);
        }
        return;
    }
    if (_mark) {
        _mark->stopAllActions();
        _mark->setVisible(false);
    }
    if (view) view->setItemId(BattlePetManager::kindOf(*_battlePet), c_Icon::ShowOnlyNameBottom);
    // The icon writes the kind's name under itself.
    if (name) name->setVisible(false);
}

void MascotIcon::onTap() {
    if (!_clickEnabled || !g_battlePetManager) return;
    if (_battlePet) {
        auto tip = std::make_shared<BattlePetAllyTip>();
        BattlePetAllyTip::Owner owner;
        owner.onLeft = whileAlive([this](const std::shared_ptr<Pet>& teamPet) { onAllyDataRsp(teamPet); });
        owner.onReplace = whileAlive([this](const std::shared_ptr<BattlePet>& worn) { openChooser(worn); });
        tip->setData(_battlePet, std::move(owner));
        if (g_tipManager) g_tipManager->addChild(tip);
        return;
    }
    // The same count as for the free mark: the chooser opens only while a slot is left.
    if (g_battlePetManager->getAllyPetNum() < g_battlePetManager->getMaxAllyPetNum()) {
        openChooser(nullptr);
        return;
    }
    if (!g_tipManager) return;
    // With two slots open, the message names the level that opens slot 3.
    if (auto next = g_battlePetManager->getNextAllyLevel())
        g_tipManager->flyMsg(texts::get(kTextNextSlot, *next, g_battlePetManager->getMaxAllyPetNum() + 1));
    else
        g_tipManager->flyMsg(texts::get(kTextAllInUse));
}

void MascotIcon::openChooser(const std::shared_ptr<BattlePet>& replaced) {
    auto team = _teamView.lock();
    if (!team) return;
    // The tag equals PickerOpener::kPickerTag, so whichever picker the screen holds under it goes
    // before the new one is added.
    team->removeChildByTag(kPickerTag);
    auto picker = std::make_shared<SelectBattlePetView>(true, replaced);
    picker->setTag(kPickerTag);
    picker->setSelectedCallback(whileAlive([this](const std::shared_ptr<BattlePet>& chosen) { onPetSelectedCallback(chosen); }));
    team->addChild(picker, kPickerZ);
}

void MascotIcon::onPetSelectedCallback(const std::shared_ptr<BattlePet>& battlePet) {
    // A join needs a real team pet, so an id of 0 or below sends nothing. Choosing the ally
    // already worn sends nothing either.
    if (!battlePet || !g_svrManager || _petID <= 0) return;
    if (_battlePet && _battlePet->getID() == battlePet->getID()) return;
    g_svrManager->s_httpRequest("BattlePetjoinAlly", whileAlive([this](const Json& result, const std::string&) {
                                    std::shared_ptr<Pet> teamPet;
                                    // The second element of the reply is the team pet's id. If it
                                    // can't be read, teamPet stays null: the slot and page are
                                    // still refreshed, and only the property change is not shown.
                                    if (result.is_array() && result.size() > 1 && g_petManager)
                                        if (auto id = JsonField::whole(result[1])) teamPet = g_petManager->getTeamPetByPetID(*id);
                                    onAllyDataRsp(teamPet);
                                }),
                                Json{{"battlepetID", battlePet->getID()}, {"petID", _petID}});
}

void MascotIcon::onAllyDataRsp(const std::shared_ptr<Pet>& teamPet) {
    if (_petID > 0 && g_battlePetManager) setData(g_battlePetManager->getPetByPetID(_petID), _petID);
    // The host is kept as a plain node, so a host of another type gets no page refresh.
    if (auto team = std::dynamic_pointer_cast<TeamView>(_teamView.lock())) {
        if (teamPet) team->showPropertyChangeAction(teamPet);
        team->setCurrentIndex(team->getCurrentIndex(), false);
    }
}
