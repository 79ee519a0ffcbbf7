/*
 * Lets the player pick pets for the one being advanced and hands the picked ids back to the
 * development frame. receive() takes the pet, the required count and any earlier pick, then draws
 * the list and the counter. Each tap goes through toggle(), which keeps _selectList and the cell's
 * mark in step and refreshes the counter. Both ways out run through confirm(), which sends the
 * list and the team index back, and a SET_IDEX event can move the view to another team pet while
 * it is entered.
 */
#include "app/views/genius/ChosGradePet.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/scenes/CityScene.h"
#include "app/views/ChooserBar.h"
#include "app/views/CityViewClass.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::addReceiving<ChosGradePet>();

constexpr float kBarY = 60;
const platform::Color4B kCaptionColour(255, 198, 0, 255);

// The anchor is the middle of the left edge, so a given x is where the text starts; the counter's
// place beside the caption relies on this.
std::shared_ptr<platform::ui::Text> label(const std::string& text) {
    auto made = platform::ui::Text::create(text, "Arial", 20);
    made->setTextColor(kCaptionColour);
    made->enableOutline({0, 0, 0, 255}, 2);
    made->setAnchorPoint(platform::Vec2(0, 0.5f));
    return made;
}

}  // namespace

ChosGradePet::ChosGradePet() { setName(VIEW); }

ChosGradePet::~ChosGradePet() = default;

void ChosGradePet::init() {
    CityScene::putBackground(kListBg);
    setTitle(texts::get(kTextTitle));
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    ChooserBar::addPlate(*this, kFrameZ + 1);
    auto caption = label(texts::get(kTextCount));
    caption->setPosition(platform::Vec2(20, kBarY + 18 - sub));
    addChild(caption, kFrameZ + 2);
    _count = label("0/0");
    _count->setName("lblCount");
    // The caption starts at 20, so 30 plus its width leaves a gap of 10 before the counter,
    // whatever the length of the translated text.
    _count->setPosition(platform::Vec2(30 + caption->getContentSize().width, kBarY + 18 - sub));
    addChild(_count, kFrameZ + 2);
    auto icon = platform::Sprite::create(kHintIcon);
    icon->setScale(0.8f);
    icon->setPosition(32, kBarY - 18 - sub);
    addChild(icon, kFrameZ + 2);
    auto hint = label("!" + texts::get(kTextHint));
    hint->setPosition(platform::Vec2(50, kBarY - 18 - sub));
    addChild(hint, kFrameZ + 2);
    addConfirm(560);
}

// Parameters that are not an object leave the earlier state untouched. Otherwise the fields are
// filled before showList(), because candidates() reads _data and isChosen() reads _selectList.
void ChosGradePet::receive(const Json& params) {
    if (!params.is_object()) return;
    _data = g_petManager ? g_petManager->getPetByID(params.value("data", Json())) : nullptr;
    _needPetCount = JsonField::wholeOr(params, "needPetCount", 0);
    _needPetQuality = JsonField::wholeOr(params, "needPetQuality", 0);
    _idex = JsonField::wholeOr(params, "idex", 0);
    _selectList.clear();
    const Json& list = params.value("selUsePetList", Json::array());
    // The earlier pick keeps its order; entries that are not whole numbers, and the id 0, are
    // dropped.
    if (list.is_array())
        for (const Json& entry : list)
            if (auto id = JsonField::whole(entry); id && *id != 0) _selectList.push_back(*id);
    showList();
    updCount();
}

std::vector<std::shared_ptr<Pet>> ChosGradePet::candidates() const {
    if (!_data || !g_petManager) return {};
    return g_petManager->getGradeList(*_data);
}

bool ChosGradePet::isChosen(int64_t id) const {
    return std::find(_selectList.begin(), _selectList.end(), id) != _selectList.end();
}

// With a need of 3, list sizes 0 to 2 allow another pick and 3 refuses it. A missing count reads
// as 0, which refuses every pick.
bool ChosGradePet::canSelect() const { return static_cast<int64_t>(_selectList.size()) < _needPetCount; }

void ChosGradePet::toggle(SeleSpriteCell& cell) {
    if (!cell.getData()) return;
    // The limit applies to adding alone, so a marked cell can still be released when the list is
    // full.
    if (!cell.isSelected() && !canSelect()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextEnough), true);
        return;
    }
    // The list follows the state the cell reports after the change, not the state asked for, so
    // the two cannot drift apart here.
    const bool chosen = cell.updSelect(!cell.isSelected()).second;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(&cell);
    const int64_t id = cell.getData()->getID();
    if (chosen) {
        _selectList.push_back(id);
    } else if (auto it = std::find(_selectList.begin(), _selectList.end(), id); it != _selectList.end()) {
        _selectList.erase(it);
    }
    updCount();
}

void ChosGradePet::updCount() {
    if (_count) _count->setString(std::to_string(_selectList.size()) + "/" + std::to_string(_needPetCount));
}

void ChosGradePet::confirm() {
    // An incomplete or empty pick is passed on as it stands. FuncsView::receive reads these same
    // keys, with selViewIndex as the tab to open.
    backToFrame(Json{{"selViewIndex", 2}, {"addition", _selectList}, {"idex", _idex}});
}

void ChosGradePet::closeBtnClick() { confirm(); }

void ChosGradePet::setIdex(const Json& event) {
    const Json& param = event.value("param", Json::object());
    const int64_t idex = JsonField::wholeOr(param, "idex", 0);
    const auto& team = g_petManager ? g_petManager->getTeamPetList() : std::vector<std::shared_ptr<Pet>>{};
    // The index counts from 1: in a team of four, 4 gives team[3], while 0 (also a missing idex)
    // and 5 are ignored.
    if (idex < 1 || idex > static_cast<int64_t>(team.size())) return;
    _idex = idex;
    _data = team[idex - 1];
}

void ChosGradePet::onEnter() {
    Screen::onEnter();
    if (g_gameContext) keep(g_gameContext->addEvt(SELETE_PET::SET_IDEX, whileAlive([this](Json& event) { setIdex(event); })));
}

void ChosGradePet::onExit() { Screen::onExit(); }
