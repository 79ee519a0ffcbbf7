#include "app/views/corsair/CorsairRobber.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "managers/PirateManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
int64_t now() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }

std::string wholeText(double v) { return std::to_string(static_cast<int64_t>(std::ceil(v))); }
}  // namespace

std::shared_ptr<CorsairRobber> CorsairRobber::create() {
    auto robber = std::make_shared<CorsairRobber>();
    robber->init();
    return robber;
}

CorsairRobber::CorsairRobber() : _pirate(std::make_unique<Json>()) { setName("CorsairRobber"); }
CorsairRobber::~CorsairRobber() = default;

std::shared_ptr<platform::Node> CorsairRobber::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void CorsairRobber::init() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    setAnchorPoint(platform::Vec2(0, 0));
    addChild(_root);
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part("lblKilled")))
        label->setString(texts::get(kTextKilledMark));
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part("lblFled")))
        label->setString(texts::get(kTextFledMark));
    for (const char* mark : {"imgKilled", "imgFled"})
        if (auto m = part(mark)) m->setVisible(false);
    setTouchEnabled(true);
    addTouchEventListener([this](platform::ui::Widget* sender, TouchEventType type) { onTouch(sender, type); });
}

void CorsairRobber::setShowType(int type, bool touchable) {
    _showType = type;
    const bool all = type == SHOW_ALL;
    for (const char* name : {"lblName", "barBg", "lblHp", "lblFinder"})
        if (auto p = part(name)) p->setVisible(all);
    if (type == SHOW_ONLY_ICON)
        for (const char* mark : {"imgKilled", "imgFled"})
            if (auto m = part(mark)) m->setVisible(false);
    setTouchEnabled(touchable);
}

void CorsairRobber::setData(const Json& pirate, std::function<void()> tick) {
    if (!pirate.is_object()) return;
    *_pirate = pirate;
    _tick = std::move(tick);
    _fled = _killed = false;
    _timer = platform::Registration();
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("pirateData", JsonField::wholeOr(pirate, "id", 0))
                                : std::nullopt;
    auto icon = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgIcon"));
    if (icon) {
        icon->setProgram(platform::Program::Normal);
        const auto pet = row && g_clientDB ? g_clientDB->getBaseVoById("pet", JsonField::wholeOr(*row, "petId", 0))
                                           : std::nullopt;
        const auto path = pet ? UIHelper::getIconResByCode(JsonField::textOr(*pet, "code1", ""), 1) : std::nullopt;
        if (path && platform::FileUtils::getInstance().isFileExist(*path)) icon->loadTexture(*path);
    }
    for (const char* mark : {"imgKilled", "imgFled"})
        if (auto m = part(mark)) m->setVisible(false);
    if (_showType == SHOW_ALL) {
        if (auto name = std::dynamic_pointer_cast<platform::ui::Text>(part("lblName"))) {
            name->setString(row ? texts::name(row->value("name", Json())) : std::string());
            if (row) {
                const auto c = UIHelper::getLabelColorByQuality(JsonField::wholeOr(*row, "monsterQuality", 0));
                name->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
            }
        }
        const double full = PirateManager::getFullHp(pirate);
        const double current = PirateManager::getCurrentHp(pirate);
        if (auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(part("barHp")))
            bar->setPercent(full > 0 ? static_cast<float>(std::clamp(current / full, 0.0, 1.0) * 100) : 0);
        if (auto hp = std::dynamic_pointer_cast<platform::ui::Text>(part("lblHp")))
            hp->setString(wholeText(current) + "/" + wholeText(full));
        std::string finder;
        const Json hots = g_pirateManager ? g_pirateManager->getHots() : Json();
        const Json id = pirate.value("finder", Json());
        const std::string key = id.is_string() ? id.get<std::string>() : id.dump();
        if (hots.is_object() && hots.contains(key)) finder = JsonField::textOr(hots[key], "name", "");
        if (finder.empty()) finder = JsonField::textOr(pirate, "founderName", "");
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part("lblFinder")))
            label->setString(texts::get(kTextFinder) + ":" + finder);
    }
    if (_showType == SHOW_ONLY_ICON) return;
    _seconds = PirateManager::getTimeLeft(pirate, now());
    if (PirateManager::isKilled(pirate)) {
        markKilled();
    } else if (_seconds <= 0) {
        markFled();
    } else {
        _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) {
            --_seconds;
            if (_tick) _tick();
            if (_seconds <= 0) {
                markFled();
                _timer = platform::Registration();
            }
        }), 1);
    }
}

void CorsairRobber::markFled() {
    _fled = true;
    if (auto icon = part("imgIcon")) icon->setProgram(platform::Program::Grey);
    if (auto m = part("imgFled")) m->setVisible(true);
    if (auto m = part("imgKilled")) m->setVisible(false);
}

void CorsairRobber::markKilled() {
    _killed = true;
    if (auto icon = part("imgIcon")) icon->setProgram(platform::Program::Grey);
    if (auto m = part("imgKilled")) m->setVisible(true);
    if (auto m = part("imgFled")) m->setVisible(false);
}

bool CorsairRobber::showsFled() const {
    auto m = part("imgFled");
    return m && m->isVisible();
}

bool CorsairRobber::showsKilled() const {
    auto m = part("imgKilled");
    return m && m->isVisible();
}

void CorsairRobber::onTouch(platform::ui::Widget*, TouchEventType type) {
    switch (type) {
        case TouchEventType::BEGAN: setScale(kPressedScale); break;
        case TouchEventType::CANCELED: setScale(1); break;
        case TouchEventType::ENDED:
            setScale(1);
            // A move of more than 5 px to the right is not a tap.
            if (getTouchEndPosition().x - getTouchBeganPosition().x <= kTapSlack) onTap();
            break;
        default: break;
    }
}

void CorsairRobber::onTap() {
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    if (!g_tipManager) return;
    if (_fled) {
        g_tipManager->flyMsg(texts::get(kTextFled));
        return;
    }
    if (_killed) {
        g_tipManager->flyMsg(texts::get(kTextKilled));
        return;
    }
    if (!_pirate->is_object()) {
        g_tipManager->flyMsg(texts::get(kTextNone));
        return;
    }
    if (_open) _open(*_pirate);
}
