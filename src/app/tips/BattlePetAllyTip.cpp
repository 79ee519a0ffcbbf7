/*
 * Fills the ally tip and runs its four ways out. The constructor dresses the layout and connects
 * the buttons; setData must follow, as it stores the battle pet and the owner's functions that the
 * handlers use, and it looks up the team pet by the battle pet's getToPetID(). Replacing and
 * tapping an icon hide the tip first and act afterwards, while leaving waits for the server's
 * reply. Each handler therefore copies what it still needs into locals before hide().
 */
#include "app/tips/BattlePetAllyTip.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// A holder that already carries an icon gives that one back, so calling setData again reuses it.
// Otherwise the icon is built into the holder and looked up again; the result may still be null,
// which callers test.
c_Icon* iconIn(const std::shared_ptr<platform::Node>& holder) {
    if (!holder) return nullptr;
    if (auto* icon = c_Base::viewOf<c_Icon>(holder.get())) return icon;
    c_Base::createNodeFromNode_ccs(holder, "c_Icon");
    return c_Base::viewOf<c_Icon>(holder.get());
}

}  // namespace

BattlePetAllyTip::BattlePetAllyTip() {
    auto root = loadContent(kLayout);
    if (!root) return;
    c_Border::Big::dress(root->getChildByName("ProjectNode_1"), texts::get(kTextTitle), whileAlive([this] { hide(); }));
    if (auto heading = part<platform::ui::Text>("Text_76")) heading->setString(texts::get(kTextHeading));
    const char* captions[] = {"Text_1_1", "Text_2_2", "Text_3_3", "Text_4_4"};
    // Labels and kTextCaptions are paired by index, so the two lists must keep the same order.
    for (size_t i = 0; i < 4; ++i)
        if (auto label = part<platform::ui::Text>(captions[i])) {
            label->setString(texts::get(kTextCaptions[i]));
            label->enableOutline({0, 0, 0, 255}, 1);
        }
    // The root's own note: the attribute panel below has a "Text_1" too.
    if (auto note = root->getChildByName("Text_1")) platform::ui::setNodeText(*note, texts::get(kTextNote));
    const std::pair<const char*, int> buttons[] = {{"Button_1", kTextLeave}, {"Button_2", kTextReplace}};
    for (const auto& [name, id] : buttons)
        if (auto button = part<platform::ui::Button>(name)) {
            button->setTitleText(texts::get(id));
            const bool isLeave = std::string(name) == "Button_1";
            button->addClickEventListener(whileAlive([this, isLeave](platform::ui::Widget*) {
                if (isLeave) leave();
                else replace();
            }));
        }
}

// With a wearEffect of 2500 an attack of 1234 adds 308.5, shown as 308. A missing wearEffect gives
// four zeros. The product is taken as a double and rounded down once, after the division.
std::array<int64_t, 4> BattlePetAllyTip::allyValues(const BattlePet& battlePet) {
    const double share = JsonField::numberOr(battlePet.getBase(), "wearEffect", 0);
    const auto attrs = battlePet.getBaseAttr();
    // getBaseAttr: attack, hp, defence, special defence.
    std::array<int64_t, 4> values{};
    for (size_t i = 0; i < 4; ++i) values[i] = static_cast<int64_t>(std::floor(double(attrs[i]) * share / 10000));
    return values;
}

void BattlePetAllyTip::setData(std::shared_ptr<BattlePet> battlePet, Owner owner) {
    _battlePet = std::move(battlePet);
    _owner = std::move(owner);
    // The pet and the owner are stored even when there is no layout to fill.
    if (!_battlePet || !_node) return;
    // The lookup may find no team pet. Its icon then gets no item but still takes taps, and a tap
    // merely closes the tip.
    _teamPet = g_petManager ? g_petManager->getTeamPetByPetID(_battlePet->getToPetID()) : nullptr;
    auto box = part("Image_1");
    if (auto* icon = iconIn(box ? platform::ui::findPart<platform::Node>(box, "ProjectNode_1", kind()) : nullptr)) {
        if (_teamPet) icon->setItem(_teamPet, c_Icon::ShowOnlyNameBottom);
        icon->enableIconClick(whileAlive([this](const std::shared_ptr<BaseData>&) { onTeamPetIcon(); }));
    }
    if (auto* icon = iconIn(box ? platform::ui::findPart<platform::Node>(box, "ProjectNode_2", kind()) : nullptr)) {
        icon->setItem(_battlePet->getBase() ? *_battlePet->getBase() : Json::object(), c_Icon::ShowNoName);
        icon->enableIconClick(whileAlive([this](const std::shared_ptr<BaseData>&) { onBattlePetIcon(); }));
    }
    const auto values = allyValues(*_battlePet);
    auto panel = part("Image_2");
    // The search starts at the panel because the root has a "Text_1" of its own. Values follow the
    // order of getBaseAttr, so index 0 fills "Text_1" with the attack.
    for (size_t i = 0; i < 4; ++i)
        if (auto label = panel ? platform::ui::findPart<platform::ui::Text>(panel, "Text_" + std::to_string(i + 1), kind()) : nullptr)
            label->setString("+" + std::to_string(values[i]));
}

void BattlePetAllyTip::leave() {
    if (!_battlePet || !g_svrManager) return;
    // The tip stays open until the reply comes. The second entry of the reply is the id of the
    // team pet that changed; if it is missing or unknown, onLeft still runs, with null.
    g_svrManager->s_httpRequest("BattlePetleaveAlly", whileAlive([this](const Json& result, const std::string&) {
                                    std::shared_ptr<Pet> teamPet;
                                    if (result.is_array() && result.size() > 1 && g_petManager)
                                        if (auto id = JsonField::whole(result[1])) teamPet = g_petManager->getTeamPetByPetID(*id);
                                    // The function is copied out first, so that nothing after
                                    // hide() reads a member of a tip that may be gone.
                                    auto onLeft = _owner.onLeft;
                                    hide();
                                    if (onLeft) onLeft(teamPet);
                                }),
                                Json{{"battlepetID", _battlePet->getID()}});
}

void BattlePetAllyTip::replace() {
    // Both copies are taken before hide() for the same reason as in leave(). No request is sent
    // here; the change is left to the owner.
    auto onReplace = _owner.onReplace;
    auto worn = _battlePet;
    hide();
    if (onReplace) onReplace(worn);
}

void BattlePetAllyTip::onTeamPetIcon() {
    // The member is copied before the tip closes, and the information tip opens only after that,
    // so the two are not stacked.
    auto pet = _teamPet;
    hide();
    if (g_tipManager && pet) g_tipManager->showPetInfoTip(pet, 1);
}

void BattlePetAllyTip::onBattlePetIcon() {
    auto pet = _battlePet;
    hide();
    // The information tip receives the battle pet's id, not the object, along with the flag
    // `hideBottom`.
    if (g_tipManager && pet)
        g_tipManager->showTipLayerWithParams(kInfoTip, Json{{"battlePetID", pet->getID()}, {"hideBottom", true}});
}
