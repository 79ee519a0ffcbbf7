/*
 * Shows one pet as a row of the chooser and announces it when its button is pressed. setData
 * stores pet and slot and fills the parts that init has prepared, so it has to follow init.
 * onPlace then sends both in an event, without knowing who listens.
 */
#include "app/views/guild/GuildDefendSelectPetCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;

void GuildDefendSelectPetCell::init() {
    setName("GuildDefendSelectPetCell");
    if (!hasLayout()) return;
    if (auto node = part("nodeIcon")) c_Base::createNodeFromNode_ccs(node, "c_Icon");
    if (auto b = part<platform::ui::Button>("btnPlace")) {
        b->setTitleText(texts::get(kTextPlace));
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onPlace(); }));
    }
}

// A null pet is stored too and leaves the parts as they were; onPlace then does nothing. A grade
// of 2 adds " +2" to the name, a grade of 0 adds nothing.
void GuildDefendSelectPetCell::setData(const std::shared_ptr<Pet>& pet, int64_t slot) {
    _pet = pet;
    _slot = slot;
    if (!pet) return;
    const Json* base = pet->getBase();
    std::string name = base ? platform::JsonField::textOr(*base, "name", "") : "";
    if (pet->getGrade() > 0) name += " +" + std::to_string(pet->getGrade());
    if (auto l = part<platform::ui::Text>("lblName")) {
        l->setString(name);
        const platform::Color3B c = UIHelper::getLabelColorByQuality(pet->getQuality());
        l->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
    }
    setText("lblLevel", std::to_string(pet->getLevel()) + texts::get(kTextLevel));
    if (auto node = part("nodeIcon"))
        if (auto* icon = c_Base::viewOf<c_Icon>(node.get())) {
            icon->setItem(pet, c_Icon::ShowNoName);
            icon->enableIconClick();
        }
}

void GuildDefendSelectPetCell::onPlace() {
    if (!_pet) return;
    // The guard is asked first, so a press it refuses neither moves the tutorial on nor sends a
    // second placement.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    if (g_gameContext)
        g_gameContext->dispatchEvt(Json{{"name", GUILD_MSG::PET_DEFEND_EVT},
                                        {"param",
                                         {{"petData", {{"id", _pet->getID()}, {"ID", _pet->getConfigID()}}},
                                          {"battlePos", _slot}}}});
}
