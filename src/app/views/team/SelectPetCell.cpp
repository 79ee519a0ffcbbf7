/*
 * Builds a candidate row from its layout, fills it from a pet and turns a tap on the select button
 * into a team event. The factory method binds the class to the layout's root, setData stores the
 * pet with the slot it is offered for, and btnClick later sends those stored values. When the row
 * enters the stage its button is registered with the tutorial under a name made from the pet's
 * config id, so the data and the tutorial index have to be set before that.
 */
#include "app/views/team/SelectPetCell.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs at static initialisation and enters the factory under the name that create passes to
// setBaseClass.
const bool registered = [] {
    c_Base::registerClass("scene", SelectPetCell::CLASS, [] { return std::make_shared<SelectPetCell>(); });
    return true;
}();

}  // namespace

platform::ui::WidgetPtr SelectPetCell::create() {
    auto root = platform::ui::LayoutReader::load(LAYOUT);
    if (!root) return nullptr;
    if (!c_Base::setBaseClass(root, "scene", CLASS)) return nullptr;
    // Touches pass on to what lies beneath, here and on both buttons, so a drag begun on the row
    // can still reach the list.
    root->setSwallowTouches(false);
    return root;
}

SelectPetCell* SelectPetCell::of(const platform::Node* node) { return c_Base::viewOf<SelectPetCell>(node); }

void SelectPetCell::setData(std::shared_ptr<Pet> pet, int posType, std::optional<int64_t> posIndex,
                            std::shared_ptr<Pet> oldPet) {
    _data = std::move(pet);
    _posType = posType;
    _posIndex = posIndex;
    _oldPet = std::move(oldPet);
    // The arguments are stored even for a null pet; the row then keeps its present look and
    // btnClick does nothing.
    if (!_data) return;
    const Json row = _data->getBase() ? *_data->getBase() : Json::object();
    const auto colour = platform::Color4B(UIHelper::getLabelColorByQuality(_data->getQuality()));

    auto name = part<platform::ui::Text>("name");
    if (name) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(colour);
        name->enableOutline({0, 0, 0, 255}, 1);
    }
    if (auto grade = part<platform::ui::Text>("gradeLevel")) {
        grade->setVisible(_data->getGrade() > 0);
        if (_data->getGrade() > 0) {
            grade->setString("+" + std::to_string(_data->getGrade()));
            grade->setTextColor(colour);
            grade->enableOutline({0, 0, 0, 255}, 1);
            // The name's text must be set before this, since its width places the grade: a name at
            // x 100 that is 80 wide puts it at 184.
            if (name) grade->setPositionX(name->getPositionX() + name->getContentSize().width + 4);
        }
    }
    if (g_uiHelper) {
        g_uiHelper->iconSetTextrueByCode(part<platform::Sprite>("icon"), JsonField::textOr(row, "code1", ""));
        g_uiHelper->iconBgSetTextrueByCode(part<platform::Sprite>("iconBg"), _data->getQuality());
    }
    if (auto lv = part<platform::ui::Text>("lv")) lv->setString(std::to_string(_data->getLevel()) + texts::get(kTextLevel));
    if (auto type = part<platform::ui::ImageView>("imgType")) {
        type->loadTexture("ui/team/tc" + std::to_string(_data->getDeviation()) + ".png");
        type->setLocalZOrder(10);
    }
    if (auto fates = part<platform::ui::Text>("friendActiveLabel")) {
        fates->setVisible(_data->getPreActive() > 0);
        fates->setString(texts::get(kTextFates) + std::to_string(_data->getPreActive()));
    }
    if (auto combo = getUI("comboLog")) {
        bool shown = false;
        if (_posType == Arrange_PetToType::Formation && g_petManager) {
            // The pet to be replaced would leave the formation, so its config id goes into both
            // checks; one success is enough to show the mark. Places outside the formation leave
            // it hidden.
            std::optional<int64_t> removed;
            if (_oldPet) removed = _oldPet->getConfigID();
            shown = g_petManager->checkComboActive(row, _data->getConfigID(), removed) ||
                    g_petManager->checkHelpComboActive(row, _data->getConfigID(), removed);
        }
        combo->setVisible(shown);
    }
    if (auto button = part<platform::ui::Button>("btn_right")) {
        button->setTitleText(texts::get(kTextSelect));
        button->setSwallowTouches(false);
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { btnClick(); }));
    }
    if (auto iconButton = part<platform::ui::Button>("Button_iconBg")) {
        iconButton->setSwallowTouches(false);
        iconButton->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            if (g_tipManager && _data) g_tipManager->showPetInfoTip(_data, Json(0));
        }));
    }
}

void SelectPetCell::btnClick() {
    if (!_data) return;
    // One choice per guard: a second tap within 0.2 s finds the guard up and does nothing.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    if (!g_gameContext) return;
    // An absent slot or old pet goes out as JSON null. TeamView takes a null oldPet for a pet
    // joining the formation rather than replacing another.
    Json param = {{"data", _data->getID()},
                  {"posType", _posType},
                  {"posIndex", _posIndex ? Json(*_posIndex) : Json()},
                  {"oldPet", _oldPet ? Json(_oldPet->getID()) : Json()}};
    g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::PETADDTOTEAM}, {"param", std::move(param)}});
}

std::string SelectPetCell::guideName() const {
    return "views.team.SelectPetCell." + std::to_string(_data ? _data->getConfigID() : 0);
}

void SelectPetCell::onNodeEnter(platform::Node& node) {
    c_Base::onNodeEnter(node);
    if (!g_guideManager || !_data || _registered) return;
    auto button = getUI("btn_right");
    g_guideManager->register_(guideName(), button);
    // The first row gets a second, fixed name, so the tutorial can find it whichever pet stands
    // there.
    if (_guidePetIndex == 1) g_guideManager->register_("views.team.SelectPetCell.1", button);
    _registered = true;
}

void SelectPetCell::onNodeExit(platform::Node& node) {
    // The name is computed again from the pet, so the pet must stay the same between entering and
    // leaving.
    if (_registered && g_guideManager) {
        g_guideManager->unregister(guideName());
        if (_guidePetIndex == 1) g_guideManager->unregister("views.team.SelectPetCell.1");
    }
    _registered = false;
    c_Base::onNodeExit(node);
}
