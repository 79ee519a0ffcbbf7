/*
 * Shows the level-up screen: old and new values, three shortcuts into other views, and a tap
 * anywhere to go on. init parks the rows off to the sides, fills everything and starts entrance,
 * whose last step enables the buttons and sets _canContinue; until then btnClickOK ignores taps.
 * _enterRoot decides both the source of the numbers (sweep or a single record) and the way out:
 * without it the battle scene is left, with it _clickHandler runs.
 */
#include "app/layer/LevelUpLayer.h"

#include <array>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/battleflow/BattleManager.h"
#include "app/tips/CommentTip.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/Launcher.h"
#include "managers/GAudioManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/ViewInfo.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {
// init parks the rows at -kOut and kOut and entrance moves them back by the same distance, so they
// come to rest at x = 0.
constexpr float kOut = 640;
constexpr float kMaskOpacity = 200;
// At these levels a shortcut that opens with its level still waits.
constexpr std::array<int64_t, 10> kQuietLevels{1, 2, 3, 4, 5, 10, 13, 15, 22, 30};


// A shortcut column of the "exp" row: three values joined by ";" (or a list).
std::vector<std::string> column(const Json* row, const char* key) {
    std::vector<std::string> out;
    const Json* value = row ? JsonField::find(*row, key) : nullptr;
    if (!value) return out;
    if (value->is_array()) {
        for (const Json& v : *value) out.push_back(v.is_string() ? v.get<std::string>() : v.dump());
        return out;
    }
    const std::string s = value->is_string() ? value->get<std::string>() : value->dump();
    std::stringstream in(s);
    // An empty piece in the middle is kept, so later values hold their place: "a;;c" gives three
    // entries. A closing ";" adds none: "a;b;" gives two.
    for (std::string piece; std::getline(in, piece, ';');) out.push_back(piece);
    return out;
}

std::optional<int64_t> number(const std::vector<std::string>& list, size_t i) {
    if (i >= list.size()) return std::nullopt;
    return JsonField::wholeFromText(list[i]);
}

void outline(const std::shared_ptr<platform::ui::Text>& text, int width) {
    if (text) text->enableOutline(platform::Color4B(0, 0, 0, 255), width);
}

int64_t roleLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }
}  // namespace

LevelUpLayer::LevelUpLayer(const Json& data, std::optional<std::string> enterRoot)
    : _data(std::make_unique<Json>(data)), _enterRoot(std::move(enterRoot)) {
    setName("LevelUpLayer");
}

// Defined here, where Json is a complete type, as the unique_ptr holding it needs for its
// deletion.
LevelUpLayer::~LevelUpLayer() = default;


void LevelUpLayer::init() {
    // A copy, because setData writes its results into *_data while it still reads from the record
    // it was given.
    const Json data = *_data;
    if (g_audioManager) g_audioManager->playEffectByConfig("TEAM_UP_SOUND");
    const auto screen = platform::Director::getInstance().getVisibleSize();
    auto mask = platform::LayerColor::create(platform::Color4B(0, 0, 0, static_cast<uint8_t>(kMaskOpacity)),
                                             screen.width * 3, screen.height * 3);
    // Three screens wide and high and shifted back by one, the mask reaches a full screen past
    // each edge: for a width of 640 it spans -640 to 1280.
    mask->setPosition(-screen.width, -screen.height);
    mask->setTouchable(true);
    addChild(mask, -1);
    if (!hasLayout()) return;
    const auto& root = this->root();
    // Centred, so that the scaling in entrance grows the panel from its middle.
    root->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    root->setPosition(screen.width / 2, screen.height / 2);

    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        if (auto row = part("panelAttr" + n)) row->setPositionX(-kOut);
        if (auto row = part("panelGo" + n)) row->setPositionX(kOut);
    }
    const std::pair<const char*, int64_t> captions[] = {{"Label_5", 200011}, {"Label_5_0", 200077}, {"Label_5_0_1", 200070}};
    for (const auto& [name, id] : captions) {
        outline(part<platform::ui::Text>(name), 2);
        setText(name, texts::get(id));
    }
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        if (auto button = part<platform::ui::Widget>("Button_" + n)) {
            // Disabled until entrance has finished, so a shortcut cannot be followed while its row
            // is still sliding in. Whether it is offered at all is kept apart from this, in its
            // visibility.
            button->setEnabled(false);
            button->addClickEventListener(whileAlive([this, i](platform::ui::Widget*) { onCmd(i); }));
        }
        outline(part<platform::ui::Text>("Text_" + n), 1);
        setText("Text_" + n, texts::get(135014));
        if (auto arrow = part("jt" + n)) {
            // Each 1.6 s round undoes its own move and scale, so the arrow does not drift however
            // long the screen stays open.
            arrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
                {platform::Spawn::create({platform::ScaleTo::create(0.8f, 1.05f), platform::MoveBy::create(0.8f, platform::Vec2(5, 0))}),
                 platform::Spawn::create({platform::ScaleTo::create(0.8f, 1.0f), platform::MoveBy::create(0.8f, platform::Vec2(-5, 0))})})));
        }
    }
    fillShortcuts();
    if (auto eft = part("nodeEft"))
        if (auto flash = getAnim("", "eft_ui_43")) eft->addChild(flash);
    for (const char* name : {"lbllv", "lbllv_0", "lbltili", "lbltili_0", "lbljinli", "lbljinli_0"}) outline(part<platform::ui::Text>(name), 2);
    // With no _enterRoot the comparison is false, so the single record is used.
    if (_enterRoot == kSweep)
        setSweepLevelUpData(data);
    else
        setData(data);
    show("continue", false);
    if (auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(root)) {
        widget->setTouchEnabled(true);
        widget->setSwallowTouches(true);
        widget->addTouchEventListener(whileAlive([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            if (type == platform::ui::Widget::TouchEventType::ENDED) btnClickOK();
        }));
    }
    entrance();
}

// Each column is a parallel list: entry i - 1 of each one belongs to shortcut i. Missing icon,
// level, state or jump target hides the shortcut; a missing name or description only leaves its
// text blank.
void LevelUpLayer::fillShortcuts() {
    const int64_t level = roleLevel();
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("exp", level) : std::nullopt;
    const Json* r = row ? &*row : nullptr;
    const auto icons = column(r, "jumpIcon");
    const auto descs = column(r, "jumpDesc");
    const auto names = column(r, "jumpName");
    const auto needs = column(r, "jumpNeedLevel");
    const auto states = column(r, "jumpState");
    const auto jumps = column(r, "jump");
    for (int i = 1; i <= 3; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        const std::string n = std::to_string(i);
        auto button = part("Button_" + n);
        auto lock = part<platform::ui::Text>("des" + n);
        const auto need = number(needs, k);
        const auto state = number(states, k);
        // A level without its row, or a list short of this shortcut, cannot fill it: the
        // shortcut is not offered rather than read past the lists.
        if (k >= icons.size() || !need || !state || !number(jumps, k)) {
            show("panelGo" + n, false);
            if (button) button->setVisible(false);
            continue;
        }
        if (auto picture = part<platform::ui::ImageView>("img" + n))
            picture->loadTexture("#obtainWay/" + icons[k] + "_b.png");
        // The lock text and the button exclude each other: locking shows one and hides the other.
        auto locked = [&](const std::string& s) {
            if (lock) {
                lock->setString(s);
                lock->setVisible(true);
            }
            if (button) button->setVisible(false);
        };
        // The required level is tested before the state. At level 12 with need 15 the text names
        // 15; at level 20 with need 18 and state 1 the button is shown; at level 22, a quiet
        // level, the same entry is locked. A state other than 0 or 1 leaves text and button as
        // they were.
        if (level < *need) {
            locked(texts::get(200014, *need));
        } else if (*state == 1) {
            if (std::find(kQuietLevels.begin(), kQuietLevels.end(), level) != kQuietLevels.end()) {
                locked(texts::get(200013));
            } else {
                if (lock) lock->setVisible(false);
                if (button) button->setVisible(true);
            }
        } else if (*state == 0) {
            locked(texts::get(200013));
        }
        setText("jumpName" + n, k < names.size() ? names[k] : std::string());
        outline(part<platform::ui::Text>("Label_" + n), 2);
        setText("Label_" + n, k < descs.size() ? descs[k] : std::string());
    }
}

bool LevelUpLayer::isShortcutOpen(int i) const {
    auto button = part("Button_" + std::to_string(i));
    auto panel = part("panelGo" + std::to_string(i));
    // Both are asked because a locked shortcut hides just its button, while one without data hides
    // its panel as well.
    return button && button->isVisible() && panel && panel->isVisible();
}

// The panel scales for 0.4 s, then the rows slide in over 0.2, 0.4 and 0.6 s. The slides run
// beside the sequence, so the 0.6 s delay is what waits for the slowest row, and `ready` comes
// about 1 s after the start. A longer slide needs a longer delay.
void LevelUpLayer::entrance() {
    if (!hasLayout()) return;
    root()->setScale(0.5f);
    auto slide = [this] {
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            const float t = 0.2f * static_cast<float>(i);
            if (auto row = part("panelAttr" + n))
                row->runAction(platform::EaseBackOut::create(platform::MoveBy::create(t, platform::Vec2(kOut, 0))));
            if (auto row = part("panelGo" + n))
                row->runAction(platform::EaseBackOut::create(platform::MoveBy::create(t, platform::Vec2(-kOut, 0))));
        }
    };
    auto ready = whileAlive([this] {
        for (int i = 1; i <= 3; ++i)
            if (auto button = part<platform::ui::Widget>("Button_" + std::to_string(i)))
                button->setEnabled(true);
        if (auto marker = part("continue")) {
            marker->setVisible(true);
            lazy::fadeEver(marker, 1);
        }
        _canContinue = true;
    });
    root()->runAction(platform::Sequence::create(
        {platform::ScaleTo::create(0.3f, 1.1f), platform::ScaleTo::create(0.1f, 1.0f),
         platform::CallFunc::create(whileAlive(slide)), platform::DelayTime::create(0.6f),
         platform::CallFunc::create(ready)}));
}

void LevelUpLayer::setData(const Json& record) {
    Json& d = *_data;
    const Json* cur = JsonField::find(record, "curAttr");
    const Json* pre = JsonField::find(record, "preAttr");
    d["level"] = JsonField::wholeOr(cur, "level", 0);
    // The old level is derived, not read from preAttr: a new level of 12 is shown as 11 to 12.
    d["preLevel"] = d["level"].get<int64_t>() - 1;
    d["preHp"] = JsonField::wholeOr(pre, "hp", 0);
    d["nowHp"] = JsonField::wholeOr(cur, "hp", 0);
    d["preMp"] = JsonField::wholeOr(pre, "mp", 0);
    d["nowMp"] = JsonField::wholeOr(cur, "mp", 0);
    // Reads back from _data, so the keys above must be stored before the calls below. Inside this
    // method the name hides the `show` that init uses.
    auto show = [&](const char* label, const char* key) { setText(label, std::to_string(d[key].get<int64_t>())); };
    show("lbllv", "preLevel");
    show("lbllv_0", "level");
    show("lbltili", "preHp");
    show("lbltili_0", "nowHp");
    show("lbljinli", "preMp");
    show("lbljinli_0", "nowMp");
}

// Works backwards from the player's current values, so the model must already hold the new level.
// The first record carries the gains: with hp 120 now and a gain of 5, the old value is 115.
// Without a record the gain is 0 and old and new read the same.
void LevelUpLayer::setSweepLevelUpData(const Json& records) {
    const int64_t level = roleLevel();
    const int64_t hp = g_selfModel ? g_selfModel->getHp() : 0;
    const int64_t mp = g_selfModel ? g_selfModel->getMp() : 0;
    const Json* first = records.is_array() && !records.empty() ? &records[0] : nullptr;
    setText("lbllv", std::to_string(level - 1));
    setText("lbllv_0", std::to_string(level));
    setText("lbltili", std::to_string(hp - JsonField::wholeOr(first, "hp", 0)));
    setText("lbltili_0", std::to_string(hp));
    setText("lbljinli", std::to_string(mp - JsonField::wholeOr(first, "mp", 0)));
    setText("lbljinli_0", std::to_string(mp));
}

// The row is looked up again for the level at the time of the tap. A missing row, an unreadable
// target or an unknown view ends the method without a change of scene.
void LevelUpLayer::onCmd(int i) {
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("exp", roleLevel()) : std::nullopt;
    const auto jump = number(column(row ? &*row : nullptr, "jump"), static_cast<size_t>(i - 1));
    const auto view = jump && g_viewInfo ? g_viewInfo->getViewInfoByID(static_cast<int>(*jump)) : std::nullopt;
    if (!view || !g_sceneManager) return;
    auto scene = platform::Director::getInstance().getRunningScene();
    Json target{{"folder", view->folder}, {"view", view->view}};
    Json data = Json::object();
    // Tab 0 is left out of the data, so the target view receives no selViewIndex for it.
    if (view->tab != 0) data["selViewIndex"] = view->tab;
    // Inside the city only the view changes, with the data as its own argument; from another scene
    // the data travels inside the target.
    if (scene && scene->getName() == "CityScene") {
        g_sceneManager->NewChangeView(target, data);
    } else {
        target["data"] = data;
        g_sceneManager->changeScene("CityScene", target);
    }
}

void LevelUpLayer::btnClickOK() {
    // The first accepted tap sets _continued, so further taps cannot leave the screen twice.
    if (!_canContinue || _continued) return;
    _continued = true;
    const bool review = g_launcher && g_launcher->platform == "ios" && roleLevel() == kReviewLevel;
    setVisible(false);
    if (review) {
        // The review prompt goes on with this screen's own continuation.
        std::function<void()> continuation;
        // The prompt gets a copy of the handler, which can be called without this layer. With no
        // _enterRoot the continuation stays empty, which showComment takes as leaving the battle
        // when no prompt opens.
        if (_enterRoot) {
            if (g_levelManager) g_levelManager->setLevelUp(nullptr);
            continuation = _clickHandler;
        }
        showComment(std::move(continuation));
        return;
    }
    goOn();
}

void LevelUpLayer::goOn() {
    // Reset before either way out, so that whatever the handler or the scene exit starts already
    // finds it cleared.
    if (g_levelManager) g_levelManager->setLevelUp(nullptr);
    if (!_enterRoot) {
        if (g_battleManager) g_battleManager->exitBattleScene();
        return;
    }
    if (_clickHandler) _clickHandler();
}

// Returns the prompt, or null when none opened. The continuation is either run here at once or
// handed to the prompt, not both.
std::shared_ptr<platform::Node> LevelUpLayer::showComment(std::function<void()> continuation) {
    auto tip = g_tipManager ? g_tipManager->showTipLayerWithParams("CommentTip", Json::array()) : nullptr;
    auto comment = std::dynamic_pointer_cast<CommentTip>(tip);
    if (!comment) {
        // No prompt could open: the path goes on as without one.
        if (continuation)
            continuation();
        else if (g_battleManager)
            g_battleManager->exitBattleScene();
        return nullptr;
    }
    comment->setCbkFunc(std::move(continuation));
    comment->setLocalZOrder(kTipDepth);
    comment->setGlobalZOrder(kTipDepth);
    return comment;
}

void LevelUpLayer::onQueryDailyDB() {
    if (g_sceneManager) g_sceneManager->changeViewBySysID(1804, Json{{"activity", 8027}});
}

void LevelUpLayer::onExit() {
    scope().drop();
    Screen::onExit();
}
