/*
 * Builds one entry of the dungeon tab and answers its tap. The constructor settles id and kind
 * from the row, init works out from the dungeon model whether the entry is open and dresses it to
 * match, and onClick acts on that stored flag without asking the model again. A cell therefore
 * shows and obeys the progress of the moment it was built; later progress needs a new cell.
 */
#include "app/views/dungeon/DungeonCell.h"

#include <nlohmann/json.hpp>

#include "app/common/LevelHubCells.h"
#include "config/Texts.h"
#include "managers/DungeonManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

// The returned value is only there to give the constant an initialiser, so the maker is set during
// static initialisation.
const bool registered = [] {
    LevelHubCells::setMaker(LevelHubCells::kDungeonCell,
                            [](const Json& entry) -> std::shared_ptr<platform::Node> { return platform::ui::create<DungeonCell>(entry); });
    return true;
}();

}  // namespace

// _entry must stay declared first, since the other two read it. "ID" wins over "id", and a row
// without biographyType counts as a map.
DungeonCell::DungeonCell(const Json& entry)
    : _entry(std::make_unique<Json>(entry.is_object() ? entry : Json::object())),
      _id(JsonField::wholeOr(*_entry, "ID", JsonField::wholeOr(*_entry, "id", 0))),
      _epic(JsonField::wholeOr(*_entry, "biographyType", 1) == 2) {
    setName((_epic ? "DungeonEpicEntry" : "DungeonCell") + std::to_string(_id));
}

DungeonCell::~DungeonCell() = default;

void DungeonCell::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    const Json& entry = *_entry;
    // Without a dungeon model map 1 counts as the one being fought.
    const int64_t current = g_dungeonManager ? g_dungeonManager->getLastScene() : 1;

    // Cells of the dungeon tab show no stars and no red point.
    for (const char* hidden : {"imgStar", "lblStar", "imgRedPoint", "imgPass"})
        show(hidden, false);
    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setString(JsonField::textOr(entry, "name", ""));
        name->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    auto background = part<platform::ui::ImageView>("imgBg");
    if (_epic) {
        _open = g_dungeonManager && g_dungeonManager->getEpicOpenStatusByMapId(_id);
        if (background) {
            background->loadTexture(kEpicBackground);
            if (!_open) background->setProgram(platform::Program::Grey, true);
        }
        show("Img_Sign", false);
    } else {
        // With current at 5, map 4 is open without the sign, map 5 is open with sign and effect,
        // and map 6 is grey.
        _open = _id <= current;
        _current = _id == current;
        if (background) background->loadTexture(kMapBackground);
        auto petIcon = placePet(JsonField::wholeOr(entry, "petId", 0));
        if (!_open) {
            show("nodePass", false);
            if (background) background->setProgram(platform::Program::Grey, true);
            if (petIcon) petIcon->setProgram(platform::Program::Grey, true);
        }
        show("Img_Sign", _current);
        if (_current) showFighting(-kSignBob);
    }

    // The guide step and the click sound come before onClick, which may change the view.
    listenToFrame([this](Widget* sender) {
        if (g_guideManager) g_guideManager->nextStep();
        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
        onClick();
    });
}

void DungeonCell::flyMapBeingFought() {
    std::string fought;
    if (g_dungeonManager)
        fought = JsonField::textOr(g_dungeonManager->getFBInfo(1, g_dungeonManager->getLastScene()), "name", "");
    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextClosed, fought));
}

void DungeonCell::openEpicTip(int64_t epicID) {
    if (g_tipManager) g_tipManager->showTipLayerWithParams("DungeonTip", Json::array({epicID}));
}

// The closed test comes first, so a closed epic names the map being fought instead of opening its
// tip. For an open map the model gets the entry before the view change is asked for, and the same
// entry goes along to the new view.
void DungeonCell::onClick() {
    if (!_open) return flyMapBeingFought();
    if (_epic) return openEpicTip(_id);
    if (g_dungeonManager) g_dungeonManager->setOpenMapData(*_entry);
    if (g_sceneManager)
        g_sceneManager->NewChangeView(
            Json{{"folder", "dungeon"}, {"view", "DungeonGuanKaView"}, {"header", "header3"}, {"footerStyle", "hide"}},
            *_entry);
}
