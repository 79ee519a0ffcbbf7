#include "managers/TipManager.h"

#include <map>

#include "app/utility/lazy.h"
#include "managers/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

std::unique_ptr<TipManager> g_tipManager;

namespace {

std::map<std::string, TipManager::Opener>& openers() {
    static std::map<std::string, TipManager::Opener> table;
    return table;
}

constexpr double kDefaultHold = 1.5;

}  // namespace

TipManager::TipManager() = default;
TipManager::~TipManager() = default;

void TipManager::setOpener(const std::string& name, Opener opener) {
    if (opener)
        openers()[name] = std::move(opener);
    else
        openers().erase(name);
}

bool TipManager::hasOpener(const std::string& name) { return openers().count(name) != 0; }

std::shared_ptr<platform::Node> TipManager::getTipsLayer() const {
    if (g_sceneManager)
        if (auto layer = g_sceneManager->getTipsLayer()) return layer;
    platform::Director* director = platform::Director::current();
    return director ? std::static_pointer_cast<platform::Node>(director->getRunningScene()) : nullptr;
}

std::shared_ptr<platform::Node> TipManager::showNetworkErrorTips(std::function<void(int button)> callback,
                                                                 const std::string& text,
                                                                 const std::vector<std::string>& buttons) {
    auto layer = getTipsLayer();
    if (!layer) {
        platform::Log::warning("tips: no scene for the network-error dialog");
        return nullptr;
    }
    if (layer->getChildByTag(NETWORK_ERROR_TAG)) return nullptr;
    auto it = openers().find(NETWORK_ERROR_TIPS);
    if (it == openers().end()) {
        platform::Log::warning("tips: no opener for {}", NETWORK_ERROR_TIPS);
        return nullptr;
    }
    // A copy: the opener may replace itself while it runs.
    Opener opener = it->second;
    auto dialog = opener(TipArgs{std::move(callback), text, buttons});
    if (!dialog) return nullptr;
    layer->addChild(dialog, NETWORK_ERROR_Z, NETWORK_ERROR_TAG);
    dialog->setVisible(true);
    return dialog;
}

std::shared_ptr<platform::Sprite> TipManager::flyMsg(const std::string& text, bool clearLayer,
                                                     std::optional<platform::Size> dimensions,
                                                     std::optional<double> hold) {
    auto layer = getTipsLayer();
    if (!layer) return nullptr;
    if (clearLayer) layer->removeAllChildren();
    platform::Size size = platform::Director::getInstance().getVisibleSize();
    return lazy::flyTxt(layer, text, size.width / 2, size.height / 2, dimensions, false, hold.value_or(kDefaultHold));
}

void TipManager::showIconClick(const std::shared_ptr<BaseData>& record, std::optional<int>) {
    if (!record) return;
    platform::Log::info("tips: no information dialog of icons is installed yet");
}
