/*
 * Runs the realm's main screen: fixed controls around a scrolling map that is replaced whenever
 * the record changes. init fills the captions, wires the buttons and asks the server for the
 * record; that reply, the reset event and the replies to sendAndBuild all lead to build, which
 * makes a new map and finishes with showBars. receive only leaves flags, which build reads to
 * choose the kind of refresh, the scroll position and whether to open the treasure dialog. onExit
 * hands the scroll position to the manager, and a build after a fight takes it back.
 */
#include "app/views/mijing/MiJingMainView.h"

#include <nlohmann/json.hpp>

#include "app/tips/SysTip.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/CityViewClass.h"
#include "app/views/mijing/MiJingCenter.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/MiJingManager.h"
#include "managers/SceneManager.h"
#include "managers/ShopManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The constant exists so that the registration runs during static initialisation, before the view
// is asked for by name.
const bool registered = CityViewClass::addReceiving<MiJingMainView>();

const platform::Color4B kReached(255, 162, 0, 255);
const platform::Color4B kPlain(240, 221, 188, 255);
const platform::Color4B kWarning(255, 78, 0, 255);
constexpr float kExtraHeight = 110;

void flyMsg(int text) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(text));
}

// A confirmation with no tip line and the centred text; `onConfirm` on its OK.
void confirm(int text, std::function<void()> onConfirm) {
    if (!g_tipManager) return;
    auto node = g_tipManager->showSysTip(Json::object(), std::move(onConfirm));
    // The cast gives null both for no dialog and for one of another type; the text is then left
    // alone.
    if (auto* tip = dynamic_cast<SysTip*>(node.get())) {
        tip->setContent(texts::get(text));
        tip->setlblCenterAlign();
        tip->setTip("");
    }
}

}  // namespace

MiJingMainView::MiJingMainView() { setName(VIEW); }
MiJingMainView::~MiJingMainView() = default;

void MiJingMainView::init() {
    const platform::Size screen = CityViewClass::coverScreen(*this, kBackground);
    if (!hasLayout()) return;
    // Centres the layout vertically: a screen 1136 high and a layout of 960 put it at 88.
    root()->setPositionY((screen.height - root()->getContentSize().height) / 2);
    setText("lblTitle", texts::get(kTextTitle));
    setText("Text_75", texts::get(kTextCoins));
    setText("lblCoin", "x" + std::to_string(g_selfModel ? g_selfModel->getBattlePetCoin() : 0));
    for (int i = 0; i < 4; ++i) {
        const std::string name = "lblScene" + std::to_string(i + 1);
        setText(name.c_str(), texts::get(kTextSceneNames[i]));
    }
    show("imgShopRed", g_shopManager && g_shopManager->isPetShopShow(kBattlePetShop));

    // A title of 0 leaves the button's own text, and a button missing from the layout is skipped.
    auto wire = [this](const char* name, int title, void (MiJingMainView::*action)()) {
        auto button = part<platform::ui::Button>(name);
        if (!button) return;
        if (title) button->setTitleText(texts::get(title));
        button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { (this->*action)(); }));
    };
    wire("beginBtn", kTextReset, &MiJingMainView::onReset);
    wire("nextSceneBtn", kTextNextScene, &MiJingMainView::onNextScene);
    wire("btnRank", kTextRank, &MiJingMainView::onRank);
    wire("btnReturn", kTextBack, &MiJingMainView::onReturn);
    wire("btnHelp", kTextHelp, &MiJingMainView::onHelp);
    wire("btnShop", kTextShop, &MiJingMainView::onShop);
    // The map shows once the record has come.
    for (const char* name : {"beginBtn", "nextSceneBtn"})
        show(name, false);

    if (g_svrManager)
        g_svrManager->s_httpRequest("QueryTheFameInfo", whileAlive([this](const Json&, const std::string&) { build(); }));
}

// Index 1 marks a return from a fight and 2 asks for the treasure dialog; other values change
// nothing. The flags have an effect only on a build that comes after them.
void MiJingMainView::receive(const Json& data) {
    const int64_t index = JsonField::wholeOr(data, "index", 0);
    if (index == 1) _fightReturn = true;
    if (index == 2) _showTip = true;
}

void MiJingMainView::onEnter() {
    Node::onEnter();
    // A node's reset offer ends in this event, so the map is redrawn without the node knowing this
    // view.
    if (g_gameContext) keep(g_gameContext->addEvt(kResetEvent, whileAlive([this](Json&) { build(); })));
}

void MiJingMainView::onExit() {
    // Before the first build there is no list and no position to keep, so the manager's saved
    // value is not overwritten. The list is read before the base class handles the exit.
    if (_built && _list && g_miJingManager)
        g_miJingManager->saveDataBeforeExitMainView(_list->getInnerContainerPosition().y);
    Screen::onExit();
}

Json MiJingMainView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }

void MiJingMainView::build() {
    auto panel = part("mapPanel");
    if (!panel || !g_miJingManager) return;
    // Each build starts from a new list and map, so the old list is taken out first; otherwise the
    // maps would pile up in the panel.
    if (_list) _list->removeFromParent();
    // After a fight the refresh is partial: only the nodes the manager lists have their effect
    // layer switched on.
    _mainContent = platform::ui::create<MiJingCenter>(!_fightReturn);
    const platform::Size area = panel->getContentSize();
    // The scrolled area is 110 higher than the map: a map of 1000 gives 1110.
    const float height = _mainContent->getContentSize().height + kExtraHeight;
    _list = platform::ui::ScrollView::create();
    _list->setName("listView");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setContentSize(area);
    _list->setClippingEnabled(true);
    _list->setInnerContainerSize({area.width, height});
    _list->getInnerContainer()->addChild(_mainContent);
    panel->addChild(_list);
    _mainContent->build();
    _built = true;

    // The dialog request wins over a fight return, and in that case the new list stays at its
    // starting position.
    if (_showTip) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams("MiJingTreasure", Json::array());
    } else if (_fightReturn) {
        // Brings back the height onExit saved; with none saved the list goes to 0.
        const double posY = g_miJingManager->getExitPosY().value_or(0);
        _list->setInnerContainerPosition(platform::Vec2(0, static_cast<float>(posY)));
    } else {
        _list->setInnerContainerPosition(platform::Vec2(0, 0));
    }
    showBars();
}

// Reads the manager without a check, so it may be called only where the manager is known to exist,
// as build makes sure.
void MiJingMainView::showBars() {
    const int64_t scene = g_miJingManager->getSvrDataSceneID();
    // The mark hangs on the root, not on the list, so replacing the map does not remove it and it
    // has to be taken away here.
    if (_sceneMark) _sceneMark->removeFromParent();
    _sceneMark = nullptr;
    for (int64_t s = 1; s <= 4; ++s) {
        const std::string n = std::to_string(s);
        auto icon = part(("imgScene" + n).c_str());
        auto label = part<platform::ui::Text>("lblScene" + n);
        if (icon) {
            // Scenes up to the current one are in colour. In scene 3, icons 1 to 3 are lit and the
            // mark stands on the third.
            if (s <= scene)
                icon->setProgram(platform::Program::Normal, true);
            else
                icon->setProgram(platform::Program::Grey, true);
            if (s == scene)
                if (auto mark = getAnim("scene", "eft_ui_102")) {
                    mark->setPosition(icon->getPosition());
                    root()->addChild(mark);
                    _sceneMark = mark;
                }
        }
        if (label) label->setTextColor(s <= scene ? kReached : kPlain);
    }
    for (int64_t k = 1; k <= 3; ++k)
        if (auto arrow = part(("imgArrow" + std::to_string(k)).c_str())) {
            // Arrow k leads from scene k to the next, so it lights only once that next scene is
            // reached: in scene 3, arrows 1 and 2.
            if (k <= scene - 1)
                arrow->setProgram(platform::Program::Normal, true);
            else
                arrow->setProgram(platform::Program::Grey, true);
        }
    // Hides the inherited setText within this method in order to take an optional colour; without
    // one the label keeps its own.
    auto setText = [this](const char* name, const std::string& value, std::optional<platform::Color4B> colour = {}) {
        if (auto label = part<platform::ui::Text>(name)) {
            label->setString(value);
            if (colour) label->setTextColor(*colour);
        }
    };
    setText("lblChallenge", texts::get(kTextChallenges) + std::to_string(g_miJingManager->getSvrChalleageNum()));
    const int64_t resets = g_miJingManager->getResetNum();
    if (resets > 0)
        setText("lblReset", texts::get(kTextResets) + std::to_string(resets), kPlain);
    else
        setText("lblReset", texts::get(kTextResetsGone), kWarning);
    // The two buttons share one condition, so exactly one is offered: the next scene with the box
    // open, the reset with it closed.
    const bool open = g_miJingManager->getBoxState();
    show("nextSceneBtn", open);
    show("beginBtn", !open);
}

void MiJingMainView::sendAndBuild(const char* key) {
    // Resetting or changing scene ends the return from a fight, so the flag is cleared before the
    // request; the build on the reply is then a full refresh and does not bring back the old
    // scroll position.
    _fightReturn = false;
    if (g_svrManager) g_svrManager->s_httpRequest(key, whileAlive([this](const Json&, const std::string&) { build(); }));
}

void MiJingMainView::onReset() {
    if (!g_miJingManager) return;
    // Checked before asking, so that the player never confirms a reset that is not available.
    if (g_miJingManager->getResetNum() <= 0) {
        flyMsg(kTextNoReset);
        return;
    }
    confirm(kTextAskReset, whileAlive([this] { sendAndBuild("TheFameReset"); }));
}

void MiJingMainView::onNextScene() {
    if (!g_miJingManager) return;
    // A draw count of 0 means the treasure has not been drawn from yet, so the dialog is offered
    // in place of the move. This test comes before the last-scene one and so holds in scene 4 too.
    if (g_miJingManager->getDrawNum() == 0) {
        confirm(kTextOpenTreasure, [] {
            if (g_tipManager) g_tipManager->showTipLayerWithParams("MiJingTreasure", Json::array());
        });
        return;
    }
    // There are four scenes, so from the last one the only way on is a reset.
    if (g_miJingManager->getSvrDataSceneID() >= 4) {
        confirm(kTextLastScene, whileAlive([this] {
            // The count is read again on confirmation, since it may have changed while the
            // question stood open.
            if (!g_miJingManager || g_miJingManager->getResetNum() <= 0) {
                flyMsg(kTextNoReset);
                return;
            }
            sendAndBuild("TheFameReset");
        }));
        return;
    }
    sendAndBuild("TheFameEnterNextScene");
}

void MiJingMainView::onRank() {
    if (!g_svrManager) return;
    // The callback uses nothing of the view, yet it is bound to its life so that a late reply
    // opens no ranking over another screen.
    g_svrManager->s_httpRequest("TheFameRank", whileAlive([](const Json& reply, const std::string&) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams("MiJingRank", Json::array({reply}));
    }));
}

void MiJingMainView::onReturn() {
    leaveByReturn();
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "risk"}, {"view", "RiskView"}});
}

void MiJingMainView::onHelp() {
    std::string body;
    // Ten consecutive texts are joined with nothing between them, so any line breaks must be in
    // the texts themselves.
    for (int id = 124007; id <= 124016; ++id) body += texts::get(id);
    if (g_tipManager) g_tipManager->showHelp(texts::get(kTextHelpTitle), Json(body));
}

void MiJingMainView::onShop() {
    // Opens the same shop type whose state decided the red mark in init.
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kShopSystem, Json{{"shopType", kBattlePetShop}});
}
