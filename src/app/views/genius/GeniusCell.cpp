/*
 * Shows one pet as a card in the list and, when opened, a drawer under it with a button for each
 * development tab. setData fills the card and reads the tab states; the drawer labels and the
 * button commands both work from those states, so it must run before they mean anything. A button
 * press either explains why the tab is closed or full, or opens the development frame on it. The
 * arrow and drawer buttons are also registered with the guide while they are on show.
 */
#include "app/views/genius/GeniusCell.h"

#include <nlohmann/json.hpp>

#include "config/Captions.h"
#include "config/ClientDB.h"
#include "app/tips/DragGuard.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Prefixes of the guide's keys. The arrow's key ends in the pet's config id and a drawer button's
// in its tab number; registering and unregistering must build the same string.
constexpr const char* kGuideArrow = "views.genius.GeniusCell.btnArrow.";
constexpr const char* kGuideButton = "views.genius.GeniusCell.btn";
constexpr float kGradeGap = 5;
constexpr float kLabelWidth = 118, kLabelHeight = 44;
constexpr float kMarkScale = 0.5f;
const platform::Color4B kFullColour(244, 67, 5, 255);

void flyMsg(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text, true);
}

}  // namespace

std::shared_ptr<GeniusCell> GeniusCell::create(int position) {
    auto cell = std::make_shared<GeniusCell>();
    cell->setIndex(position);
    cell->build();
    return cell;
}

void GeniusCell::build() {
    if (!loadCard(kLayout, {"name", "evolveLv", "lv", "potential", "awake"}, "btnArrow")) return;
    // The picture opens the pet's information unless the finger dragged the list.
    if (auto icon = cardPart<platform::ui::Widget>("Button_iconBg"))
        DragGuard::watch(icon, [this](bool dragged) {
            if (!dragged && _pet && g_tipManager) g_tipManager->showPetInfoTip(_pet, 0);
        });
}

// Can be called again on a filled cell: texts are overwritten, the corner mark is replaced and an
// open drawer is relabelled. The states are read first because those labels depend on them. A null
// pet is stored, but the card keeps its last look.
void GeniusCell::setData(std::shared_ptr<Pet> pet) {
    _pet = std::move(pet);
    if (!_pet || !_card) return;
    readStates("genius", SystemObject{_pet->getBase(), _pet->getLevel()});

    const Json row = _pet->getBase() ? *_pet->getBase() : Json::object();
    const auto colour = platform::Color4B(UIHelper::getLabelColorByQuality(_pet->getQuality()));
    auto name = textIn(_card, "name");
    if (name) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(colour);
    }
    if (auto grade = textIn(_card, "evolveLv")) {
        grade->setVisible(_pet->getGrade() > 0);
        grade->setString("+" + std::to_string(_pet->getGrade()));
        grade->setTextColor(colour);
        // Uses the width of the name, so the name's text must be set first. A name at x 100 that
        // is 80 wide puts the grade at 185.
        if (name) grade->setPositionX(name->getPositionX() + name->getContentSize().width + kGradeGap);
    }
    if (auto lv = textIn(_card, "lv")) lv->setString(texts::caption(kTextLevel) + std::to_string(_pet->getLevel()));
    if (auto potential = textIn(_card, "potential"))
        potential->setString(texts::get(kTextPotential) + std::to_string(_pet->getPotentialLevel()));
    if (auto awake = textIn(_card, "awake")) {
        const int64_t level = _pet->getAwakeLevel();
        // Tens are stars and units are steps: level 23 gives 2 and 3.
        awake->setString(texts::get(kTextAwake, level / 10, level % 10));
        awake->setVisible(_pet->canAwake());
    }
    fillIcon({"icon", "iconBg", "Button_iconBg"}, _pet->getQuality(), JsonField::textOr(row, "code1", ""));
    if (auto type = cardPart<platform::ui::ImageView>("imgType")) {
        type->loadTexture("ui/team/tc" + std::to_string(_pet->getDeviation()) + ".png");
        type->setVisible(!_pet->isExpPet());
    }
    // One mark at the card's corner: the team (or standby) mark, else the ally mark.
    if (auto old = _card->getChildByName("mark")) old->removeFromParent();
    const bool inTeam = g_petManager && g_petManager->getTeamPetByPetID(_pet->getID());
    const char* mark = inTeam ? kTeamMark : (_pet->getAllyPos() > 0 ? kAllyMark : nullptr);
    if (mark) {
        auto sprite = platform::Sprite::create(mark);
        sprite->setName("mark");
        // Anchored at its top left corner, so the position below is that corner, 14 under the
        // card's top edge, whatever the picture's size.
        sprite->setAnchorPoint(platform::Vec2(0, 1));
        sprite->setScale(kMarkScale);
        sprite->setPosition(18, kHeight - 14);
        _card->addChild(sprite, 20);
    }
    if (_info) showTaskLabels();
}

// Takes the cell's place in the list as the team position, which relies on the list putting the
// team first and in order. In a team of 5, cell 3 gives 3 and cell 8 gives 0, the value for a pet
// outside the team.
int64_t GeniusCell::frameIdex() const {
    const int64_t team = g_petManager ? static_cast<int64_t>(g_petManager->getTeamPetList().size()) : 0;
    return _index >= 1 && _index <= team ? _index : 0;
}

void GeniusCell::addTaskInfo(bool animate) {
    if (_info) return;
    const CellDrawer::Look look{kInfoLayout, "genius", kTabs, platform::Size(kLabelWidth, kLabelHeight)};
    _info = CellDrawer::open(*this, _card, look, animate, [this](int i, platform::ui::Button& button) {
        button.addClickEventListener([this, i](platform::ui::Widget*) {
            // The guide moves on before the command runs, since the command may change the view.
            if (g_guideManager) g_guideManager->nextStep();
            cmd(i);
        });
        if (g_guideManager) g_guideManager->register_(kGuideButton + std::to_string(i), button.shared_from_this());
    });
    if (_info) showTaskLabels();
}

// A closed tab shows its reason, a finished one the full text, and any other no label. Tab 1 is
// full once the pet reaches the player's level: pet 30 with player 30 is full, with player 31 it
// is not.
void GeniusCell::showTaskLabels() {
    if (!_info || !_pet) return;
    const int64_t roleLevel = g_selfModel ? g_selfModel->getLevel() : 0;
    for (int i = 1; i <= kTabs; ++i) {
        auto label = textIn(_info, "lbl" + std::to_string(i));
        const Json* s = state(i);
        const bool open = s && s->value("open", false);
        bool buttonReacts = true;
        if (label) {
            label->setVisible(false);
            if (!open) {
                label->setVisible(true);
                label->setString(s ? JsonField::textOr(*s, "message", "") : "");
            } else if ((i == 2 && _pet->isGradeMax()) || (i == 3 && _pet->isTrainMax()) ||
                       (i == 1 && _pet->getLevel() >= roleLevel)) {
                label->setVisible(true);
                label->setString(texts::get(kTextFull));
                label->setTextColor(kFullColour);
            }
        }
        // Only an open but full tab 1 stops taking touches; closed tabs stay touchable so that cmd
        // can explain them.
        if (i == 1 && open && _pet->getLevel() >= roleLevel) buttonReacts = false;
        if (auto button = platform::ui::findPart<platform::ui::Widget>(_info, "btn" + std::to_string(i), kind()))
            button->setTouchEnabled(buttonReacts);
    }
}

void GeniusCell::removeTaskInfo() {
    if (!_info) return;
    // The buttons leave the guide before the drawer holding them is closed.
    if (g_guideManager)
        for (int i = 1; i <= kTabs; ++i) g_guideManager->unregister(kGuideButton + std::to_string(i));
    closeDrawer();
}

// Checks in turn whether the tab is closed, then whether it is full, and only then opens the
// frame. A tab without a state is ignored.
void GeniusCell::cmd(int i) {
    if (!_pet) return;
    const Json* s = state(i);
    if (!s) return;
    const std::string sys = JsonField::textOr(*s, "sys", "");
    if (!s->value("open", false)) {
        // The reasons go from general to particular: the pet cannot use the system at all, the
        // team level is too low, or, for the last tab, the pet's own level is.
        if (!s->value("can", true))
            flyMsg(texts::get(kTextCannot, sys));
        else if (i < kTabs)
            flyMsg(texts::get(kTextTeamLevel, JsonField::wholeOr(*s, "teamLv", 0), sys));
        else
            flyMsg(texts::get(kTextPetLevel, JsonField::wholeOr(*s, "level", 0), sys));
        return;
    }
    // Tabs 2 and 3 end without a message, as their label already says they are full.
    if ((i == 2 && _pet->isGradeMax()) || (i == 3 && _pet->isTrainMax())) return;
    // Experience pets pass this check and open the tab even at the highest potential.
    if (i == 4 && g_clientDB && _pet->getPotentialLevel() >= g_clientDB->getMaxPotential() && !_pet->isExpPet()) {
        flyMsg(texts::get(kTextPotentialFull));
        return;
    }
    if (i == 5 && _pet->getAwakeLevel() >= _pet->getWakeMaxLevel()) {
        flyMsg(texts::get(kTextAwakeFull));
        return;
    }
    // The frame reads the roster's record by the pet's server id.
    if (g_sceneManager)
        g_sceneManager->NewChangeView(Json{{"folder", "genius"}, {"view", "FuncsView"}},
                                      Json{{"selViewIndex", i}, {"data", _pet->getID()}, {"idex", frameIdex()}});
}

// The arrow is registered only if a pet has been set by now, because its key needs the config id.
void GeniusCell::onEnter() {
    BaseCell::onEnter();
    if (_pet && g_guideManager && _card)
        if (auto arrow = cardPart("btnArrow")) {
            g_guideManager->register_(kGuideArrow + std::to_string(_pet->getConfigID()), arrow);
            _registered = true;
        }
}

// Takes the arrow and any open drawer's buttons out of the guide before the base class leaves the
// stage. The flag prevents unregistering an arrow that was never registered.
void GeniusCell::onExit() {
    if (_registered && _pet && g_guideManager) g_guideManager->unregister(kGuideArrow + std::to_string(_pet->getConfigID()));
    _registered = false;
    if (_info && g_guideManager)
        for (int i = 1; i <= kTabs; ++i) g_guideManager->unregister(kGuideButton + std::to_string(i));
    BaseCell::onExit();
}
