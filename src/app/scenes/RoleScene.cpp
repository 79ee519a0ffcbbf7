/*
 * Turns face rows and a random name into a form, then runs two requests in a row before leaving
 * for the city. init gathers the offered faces first, since the starting choice and the slots
 * depend on them, then wires the layout and lets updateView fill it. `_selectedIndex` counts from
 * 1 into `_dataSource` and is shared by the slot marks and the creation request; 0 means that no
 * face is offered. onEnterClicked leads to onRoleCreateRsp and that to onRoleInfoRsp, each step
 * only on the code "success".
 */
#include "app/scenes/RoleScene.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/ChatManager.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Random.h"
#include "platform/scene/Director.h"
#include "platform/anim/Armature.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {
const bool registered = [] {
    SceneManager::registerSceneClass(RoleScene::NAME, [](const Json& data) -> std::shared_ptr<platform::Scene> {
        return platform::ui::create<RoleScene>();
    });
    return true;
}();


// Cuts blanks from both ends by index: "  Ann " has its first other character at 2 and its last at
// 4, so 4 - 2 + 1 = 3 characters are kept. A string of blanks alone gives "", which onEnterClicked
// then treats as no name. Only the ASCII blanks listed here are cut; a full-width space stays.
std::string trimmed(const std::string& s) {
    const char* blanks = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// A missing store looks the same as a missing row, so the callers need one check: collectFaces
// ends with no faces and getRandomName gives "".
std::optional<Json> row(const char* table, int64_t id) {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getBaseVoById(table, Json(id));
}
}  // namespace

RoleScene::RoleScene() { setName(NAME); }

Json RoleScene::getSceneData() const { return Json{{"from", NAME}}; }

// A locked face is skipped without ending the walk; only a missing ID ends it. Positions in
// `_dataSource` can therefore differ from face IDs: with ID 2 locked and 1 and 3 open, position 2
// holds ID 3. Whoever needs the ID must read it from the row.
void RoleScene::collectFaces() {
    _dataSource.clear();
    for (int64_t id = 1;; ++id) {
        auto face = row("face", id);
        if (!face) break;
        if (platform::JsonField::wholeOr(*face, "unlock", 0) == 0) _dataSource.push_back(*face);
    }
}

void RoleScene::init() {
    collectFaces();
    // The face chosen at the start is one actually offered: among the first three, or
    // fewer when fewer are offered.
    const int offered = static_cast<int>(std::min<size_t>(_dataSource.size(), kFaceSlots));
    // With two faces offered the upper bound is 2, with six it is 3. With none the index is 0,
    // which matches no slot, as slots count from 1, and which onEnterClicked refuses.
    _selectedIndex = offered > 0 ? static_cast<int>(platform::Random::current().random(1, std::min(3, offered))) : 0;

    // Without the layout the faces are still collected but `_input` stays null, which is why the
    // other methods test `hasLayout()` or `_input` before using them.
    if (!loadLayout(LAYOUT, false)) return;
    const auto& layout = root();
    const platform::Size size = platform::Director::getInstance().getVisibleSize();
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setPosition({size.width / 2 + static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X), size.height / 2});
    if (auto anim = getAnim("scene", "eft_ui_200")) {
        anim->setPosition({size.width / 2, size.height / 2});
        layout->addChild(anim, 0);
    }
    for (int i = 1; i <= kFaceSlots; ++i) {
        auto node = part("ProjectNode_" + std::to_string(i));
        if (!node) continue;
        if (auto select = getAnim("scene", "eft_ui_65")) {
            // markFaces finds the effect again by this tag to show it on the chosen slot alone.
            select->setTag(kSelectTag);
            node->addChild(select, 10);
        }
        // A slot that is not a widget still shows its face but takes no taps.
        if (auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(node)) {
            widget->setTouchEnabled(true);
            widget->addClickEventListener(whileAliveForLife([this, i](platform::ui::Widget*) { onFaceClicked(i); }));
        }
    }
    for (auto [name, id] : {std::pair{"lblTitle1", TEXT_TITLE1}, std::pair{"lblTitle2", TEXT_TITLE2}})
        if (auto title = part<platform::ui::Text>(name)) {
            title->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
            title->setString(texts::get(id));
        }
    if (auto random = part<platform::ui::Button>("btnRandom")) {
        random->setPressedActionEnabled(true);
        random->setZoomScale(0.1f);
        random->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onRandomClicked(); }));
    }
    if (auto enter = part<platform::ui::Button>("btnEnter")) {
        enter->setTitleText(texts::get(TEXT_ENTER));
        enter->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onEnterClicked(); }));
    }
    if (auto holder = part("imgInput")) {
        _input = platform::ui::EditBox::create({275, 64});
        _input->setName("roleNameBox");
        _input->setAnchorPoint({0, 0.5f});
        _input->setPosition({20, holder->getContentSize().height / 2});
        _input->setFontSize(32);
        _input->setPlaceHolder(texts::get(TEXT_PLACEHOLDER));
        _input->setReturnType(platform::ui::EditBox::KeyboardReturnType::SEND);
        _input->setInputMode(platform::ui::EditBox::InputMode::SINGLE_LINE);
        _input->setMaxLength(static_cast<int>(kNameLimit));
        holder->addChild(_input, 2);
    }
    // Comes last because it marks the slots through the effects added above and writes a first
    // name into the box.
    updateView();
    if (g_sdkManager) g_sdkManager->track("guide7", Json::object());
}

void RoleScene::markFaces() {
    if (!hasLayout()) return;
    for (int i = 1; i <= kFaceSlots; ++i) {
        auto node = part("ProjectNode_" + std::to_string(i));
        if (!node) continue;
        if (auto select = node->getChildByTag(kSelectTag)) select->setVisible(i == _selectedIndex);
        if (g_uiHelper) g_uiHelper->setOpacity(node, i == _selectedIndex ? 255 : 160);
        else node->setOpacity(i == _selectedIndex ? 255 : 160);
    }
}

// Besides redrawing the slots this puts a new random name in the box, so a call replaces whatever
// the player has typed.
void RoleScene::updateView() {
    if (hasLayout()) {
        for (int i = 1; i <= kFaceSlots; ++i) {
            auto node = part("ProjectNode_" + std::to_string(i));
            if (!node) continue;
            // Slot i shows row i - 1: with four faces offered, slots 5 and 6 are hidden and their
            // rows are never read.
            const bool shown = static_cast<size_t>(i) <= _dataSource.size();
            node->setVisible(shown);
            if (!shown) continue;
            // The face's art code is three letters and the type id of the pet it shows: the
            // picture is that pet's card.
            const std::string code = platform::JsonField::textOr(_dataSource[i - 1], "face", "");
            int64_t petID = 0;
            // Parsing starts after the third character. A code of three characters or fewer, or
            // one with no digits there, leaves `petID` at 0, and the slot then keeps the picture
            // it already has.
            if (code.size() > 3) std::from_chars(code.data() + 3, code.data() + code.size(), petID);
            const auto pet = petID > 0 && g_clientDB ? g_clientDB->getBaseVoById("pet", petID) : std::nullopt;
            const std::string petCode = pet ? platform::JsonField::textOr(*pet, "code1", "") : "";
            if (auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(
                    platform::ui::LayoutReader::find(node, "imgFace")))
                if (g_uiHelper && !petCode.empty())
                    if (auto res = UIHelper::getIconResByCode(petCode, 1)) picture->loadTexture(*res);
        }
        markFaces();
    }
    if (_input) _input->setText(getRandomName());
}

// Row 0 of "rollName" holds no name parts but, for each field, how many rows to draw from; the
// parts themselves start at row 1. Each part is drawn on its own, so a surname from row 12 can
// meet a name from row 40. A count below 1 leaves that part out, and a missing row adds nothing.
std::string RoleScene::getRandomName() const {
    auto counts = row("rollName", 0);
    if (!counts) return "";
    std::string name;
    for (const char* field : {"surname", "midname", "name"}) {
        const int64_t n = platform::JsonField::wholeOr(*counts, field, 0);
        if (n < 1) continue;
        const int64_t index = platform::Random::current().random(1, n);
        if (auto piece = row("rollName", index)) name += platform::JsonField::textOr(*piece, field, "");
    }
    return name;
}

void RoleScene::onRandomClicked() {
    if (_input) _input->setText(getRandomName());
}

void RoleScene::onFaceClicked(int position) {
    // The upper bound is the number of offered faces, not of slots, so the index kept here always
    // has a row behind it.
    if (position < 1 || static_cast<size_t>(position) > _dataSource.size() || position == _selectedIndex) return;
    _selectedIndex = position;
    markFaces();
}

// The name is checked before the face, so a player with a bad name gets a message; a missing face
// or server link ends the call silently. The checks use the trimmed name, and that is also what is
// sent.
void RoleScene::onEnterClicked() {
    const std::string name = trimmed(_input ? _input->getText() : std::string());
    if (name.empty()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(TEXT_EMPTY_NAME));
        return;
    }
    // `size()` counts bytes: six characters of three bytes make 18 and pass, seven make 21 and are
    // refused. The check comes before the URI encoding, which may lengthen the name.
    if (name.size() > kNameLimit) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(TEXT_LONG_NAME));
        return;
    }
    if (_selectedIndex < 1 || static_cast<size_t>(_selectedIndex) > _dataSource.size() || !g_svrManager) return;
    // The row's own ID is sent, as the position may differ from it; the position stands in only
    // when the row has no "id".
    const Json face = _dataSource[_selectedIndex - 1].value("id", Json(_selectedIndex));
    g_svrManager->s_httpRequest("RoleCreate",
                                whileAliveForLife([this](const Json&, const std::string& code) {
                                    if (code == "success") onRoleCreateRsp();
                                }),
                                Json{{"name", lazy::encodeURI(name)}, {"face", face},
                                     {"device_id", g_sdkManager ? g_sdkManager->getDeviceId() : std::string()}});
}

// The role exists by now, but the scene changes only after this second request succeeds too.
void RoleScene::onRoleCreateRsp() {
    if (!g_svrManager) return;
    const std::string device = g_sdkManager ? g_sdkManager->getDeviceId() : std::string();
    g_svrManager->s_httpRequest("RoleInfo",
                                whileAliveForLife([this](const Json&, const std::string& code) {
                                    if (code == "success") onRoleInfoRsp();
                                }),
                                Json{{"device_id", device}, {"idfa", device},
                                     {"idfv", g_sdkManager ? g_sdkManager->getIDFV() : std::string()}});
}

// The change of scene sits in the middle: the logs and the chat connection come before it, while
// the stored auto barrier is cleared and the role data reported after it, when the scene manager
// may have let go of this scene.
void RoleScene::onRoleInfoRsp() {
    if (g_sdkManager) {
        g_sdkManager->onLog("onCreateRole");
        g_sdkManager->onLog("onEnterGame");
        g_sdkManager->YY_login();
    }
    // What follows the change runs on this scene's last breath: keep it alive.
    auto hold = shared_from_this();
    if (g_chatManager) g_chatManager->connect();
    if (g_sceneManager) g_sceneManager->changeScene(SceneManager::CITY_SCENE);
    if (g_sdkManager) g_sdkManager->track("guide8", Json::object());
    BattleManager::clearStoredAutoBarrier();
    if (g_sdkManager) {
        g_sdkManager->SDK_DataEye_login();
        g_sdkManager->SDK_DataEye_onEventUserLevel(1);
        g_sdkManager->SDK_setRoleData(1);
    }
}
