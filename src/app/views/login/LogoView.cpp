#include "app/views/login/LogoView.h"

#include <nlohmann/json.hpp>

#include "app/scenes/LogoScene.h"
#include "managers/SceneManager.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"

namespace {
const bool registered = [] {
    c_Base::registerClass("scene", LogoView::NAME, [] { return std::make_shared<LogoView>(); });
    return true;
}();
}  // namespace

void LogoView::init() {
    auto holder = self();
    if (!holder) return;
    if (auto* scene = dynamic_cast<LogoScene*>(holder->getParent())) {
        const platform::Json& data = scene->data();
        if (data.is_object() && data.contains("skip") && data["skip"].is_boolean()) _skip = data["skip"].get<bool>();
    }
    const platform::Size size = platform::Director::getInstance().getVisibleSize();
    auto white = platform::LayerColor::create(platform::Color4B(255, 255, 255, 255), size.width, size.height);
    white->setAnchorPoint({0, 0});
    white->setPosition({0, 0});
    holder->addChild(white);
    auto logo = [&](const char* image) {
        auto sprite = platform::Sprite::create(image);
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setPosition({size.width / 2, size.height / 2});
        sprite->setOpacity(0);
        holder->addChild(sprite);
        return sprite;
    };
    _logoCP = logo(LOGO_CP);
    if (!_skip) _logoSDK = logo(LOGO_SDK);
    if (_logoSDK) runAction_sdk();
    else runAction_cp();
}

void LogoView::fadeThrough(const std::shared_ptr<platform::Sprite>& logo, std::function<void()> then) {
    if (!logo) return;
    auto start = whileAlive([this] { loadStart(); });
    auto end = whileAlive(std::move(then));
    logo->runAction(platform::Sequence::create(
        {platform::FadeTo::create(kFadeSeconds, 255), platform::CallFunc::create(start),
         platform::DelayTime::create(kStaySeconds), platform::FadeTo::create(kFadeSeconds, 0),
         platform::CallFunc::create(end)}));
}

void LogoView::runAction_sdk() { fadeThrough(_logoSDK, [this] { runAction_cp(); }); }

void LogoView::runAction_cp() { fadeThrough(_logoCP, [this] { loadFinish(); }); }

void LogoView::loadStart() {
    ++_loadStarts;
    if (!_hasLoad) _hasLoad = true;
}

void LogoView::loadFinish() {
    if (g_sceneManager) g_sceneManager->changeScene(SceneManager::LOGIN_SCENE);
}
