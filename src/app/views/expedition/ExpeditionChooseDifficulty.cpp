/*
 * Presents one expedition barrier with its three difficulties and starts the battle for the one
 * chosen. The barrier id is the only state kept here: fill and stationsOf each look up its
 * database row when they need it. The constructor wires the buttons and fills the labels with the
 * defender, the condition, the rewards and the required power, coloured against the team's own. A
 * fight button leads through onFight, which records the difficulty with the expedition manager and
 * then hands the station ids to the battle manager. While the dialog is entered, its third fight
 * button is registered with the guide.
 */
#include "app/views/expedition/ExpeditionChooseDifficulty.h"

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/ExpeditionManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener("ExpeditionChooseDifficulty", [](const TipManager::TipArgs& args) {
        // A barrierID that is absent or not a whole number becomes 0, and the dialog is still
        // built.
        return std::make_shared<ExpeditionChooseDifficulty>(JsonField::whole(args.arg("barrierID")).value_or(0));
    });
    return true;
}();

const platform::Color4B kRed(255, 78, 0, 255);
const platform::Color4B kWhite(255, 255, 255, 255);
constexpr float kHeadScale = 0.6f;

std::optional<Json> barrierRow(int64_t barrierID) {
    return g_clientDB ? g_clientDB->getBaseVoById("expeditiondata", barrierID) : std::nullopt;
}

// Difficulties count from 1 and list places from 0. For a list of two values, difficulty 3 looks
// at place 2 and gives 0; difficulty 0 would wrap to a huge unsigned place and give 0 too. A field
// that is no list also yields 0.
int64_t entry(const Json& row, const char* field, int difficulty) {
    const Json list = row.value(field, Json::array());
    const size_t at = static_cast<size_t>(difficulty - 1);
    return list.is_array() && at < list.size() ? JsonField::whole(list[at]).value_or(0) : 0;
}

}  // namespace

ExpeditionChooseDifficulty::ExpeditionChooseDifficulty(int64_t barrierID) : _barrierID(barrierID) {
    if (!loadContent(kLayout)) return;
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (auto formation = part<platform::ui::Button>("btnFormation")) {
        formation->setTitleText(texts::get(kTextFormation));
        formation->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onFormation(); }));
    }
    for (int i = 1; i <= 3; ++i)
        if (auto fight = part<platform::ui::Button>("btnFight" + std::to_string(i))) {
            fight->setTag(i);
            fight->setTitleText(texts::get(kTextFight));
            fight->addClickEventListener(whileAlive([this, i](platform::ui::Widget*) { onFight(i); }));
        }
    fill();
}

std::string ExpeditionChooseDifficulty::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string();
}

// Tells by colour alone whether a power label was painted as beyond the team, so it depends on
// fill using the same kRed.
bool ExpeditionChooseDifficulty::isRed(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label && label->getTextColor() == kRed;
}

// The button is registered on entering and not in the constructor, which pairs it with the removal
// in onExit; the guide thus keeps no entry for a dialog that has left the scene.
void ExpeditionChooseDifficulty::onEnter() {
    TipBase::onEnter();
    if (auto fight = part("btnFight3"); fight && g_guideManager) g_guideManager->register_(kGuideFight, fight);
}

void ExpeditionChooseDifficulty::onExit() {
    // Done before the base class leaves, the reverse of the order in onEnter, and without asking
    // whether the button was found at entry.
    if (g_guideManager) g_guideManager->unregister(kGuideFight);
    TipBase::onExit();
}

void ExpeditionChooseDifficulty::fill() {
    const auto row = barrierRow(_barrierID);
    const Json none = Json::object();
    // An empty object stands in for a missing row, so every read below takes its default instead
    // of needing its own test. The reference stays valid because both row and none live to the end
    // of the method.
    const Json& r = row ? *row : none;
    // Camps are numbered through all groups, three scenes to a group: group 2, scene 1 gives (2 -
    // 1) * 3 + 1 = 4.
    const int64_t number = (JsonField::wholeOr(r, "groupNum", 0) - 1) * 3 + JsonField::wholeOr(r, "sceneNum", 0);
    setText("lblTitle", texts::get(kTextCamp, number));
    setText("lblDiffTitle", texts::get(kTextDifficulty));
    setText("lblEasyTitle", texts::get(kTextEasy));
    setText("lblNormalTitle", texts::get(kTextNormal));
    setText("lblHardTitle", texts::get(kTextHard));
    setText("Text_21", texts::get(kTextGold));
    setText("Text_21_0", texts::get(kTextTitan));
    setText("Text_21_0_0", texts::get(kTextPower));
    for (const char* name : {"Text_25", "Text_25_0", "Text_25_1"}) setText(name, texts::get(kTextStars));

    // The defender: its name in its quality's colour and its head picture.
    const auto pet = g_clientDB ? g_clientDB->getBaseVoById("pet", JsonField::wholeOr(r, "petId", 0)) : std::nullopt;
    // The name comes from the barrier's row but its colour from the pet's row; quality 6 is used
    // when the pet or its quality is missing.
    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setString(JsonField::textOr(r, "name", ""));
        const platform::Color3B colour =
            UIHelper::getLabelColorByQuality(UIHelper::Quality(pet ? JsonField::wholeOr(*pet, "quality", 6) : 6));
        name->setTextColor(platform::Color4B(colour.r, colour.g, colour.b, 255));
    }
    // Needs both the pet's row and a picture for its code, otherwise the node stays as the layout
    // has it. The sprite is added without clearing the node, which suits a fill that runs once,
    // from the constructor.
    if (auto head = part("nodeHead"); head && pet)
        if (auto picture = UIHelper::getIconResByCode(JsonField::textOr(*pet, "code1", ""), 4)) {
            auto sprite = platform::Sprite::create(*picture);
            sprite->setScale(kHeadScale);
            head->addChild(sprite);
        }
    // Stays empty when the database or the group's row is missing, and the label then shows just
    // its caption.
    std::string condition;
    if (g_clientDB)
        if (auto group = g_clientDB->getBaseVoById("expeditiongroup", JsonField::wholeOr(r, "groupNum", 0)))
            condition = JsonField::textOr(*group, "conditionDesc", "");
    setText("lblCondi", texts::get(kTextCondition) + condition);

    // Without a pet manager the team counts as 0, so every power above 0 turns red.
    const int64_t team = g_petManager ? g_petManager->getTeamFightPoint(true) : 0;
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        setText("lblGold" + n, std::to_string(entry(r, "rewardBaseGold", i)));
        setText("lblTitan" + n, std::to_string(entry(r, "rewardBaseTitan", i)));
        const int64_t power = entry(r, "power", i);
        if (auto label = part<platform::ui::Text>("lblFight" + n)) {
            // Only the text goes through the shortening with kPowerThreshold; the colour below
            // compares the full numbers. A team equal to the required power is white. Red is a
            // hint and no lock, as onFight does not compare powers.
            label->setString(lazy::intToString(static_cast<double>(power), kPowerThreshold));
            label->setTextColor(team < power ? kRed : kWhite);
        }
    }
}

// The result has kStations entries in station order whatever the row holds, with 0 where a station
// has no id, so a gap does not shift the later ones. Difficulty 2 and station 3 read the field
// "star2Station3".
std::vector<int64_t> ExpeditionChooseDifficulty::stationsOf(int difficulty) const {
    std::vector<int64_t> ids(kStations, 0);
    const auto row = barrierRow(_barrierID);
    if (!row) return ids;
    for (int k = 1; k <= kStations; ++k)
        ids[static_cast<size_t>(k - 1)] =
            JsonField::wholeOr(*row, "star" + std::to_string(difficulty) + "Station" + std::to_string(k), 0);
    return ids;
}

void ExpeditionChooseDifficulty::onFight(int difficulty) {
    if (difficulty < 1 || difficulty > 3) return;
    // If the layer is refused, the launch ends here, before the guide advances or the difficulty
    // is recorded. Without a scene manager the launch goes on.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    // Set before battleStart so that the chosen difficulty is already in place when the battle
    // begins.
    if (g_expeditionManager) g_expeditionManager->setCurrentBarrierStar(difficulty);
    Json list = Json::array();
    // Zeros are passed on as well, which keeps each id at the place of its station.
    for (int64_t id : stationsOf(difficulty)) list.push_back(id);
    // The dialog stays until the scene changes to the battle.
    if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleExpedition, list, Json::object());
}

void ExpeditionChooseDifficulty::onFormation() {
    if (!g_tipManager) return;
    // Opens the team arrangement without hiding this dialog.
    g_tipManager->showArrangeCurrentTeam(true);
}
