#pragma once
// The tip manager, `g_tipManager`: the one way popups reach the screen. Every popup goes
// onto the tips layer of the running scene. This is the part the server link calls so
// far: the floating message and the network-error dialog. The dialogs themselves are
// views of the UI toolkit, above this layer: the toolkit installs a named opener for each
// (`setOpener`), and the manager puts what the opener made on the tips layer. A dialog
// whose opener is not installed is a log line and nothing on screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace platform {
class Node;
class Sprite;
}  // namespace platform
class BaseData;

class TipManager {
public:
    // The network-error dialog: at most one on the tips layer, found by its tag.
    static constexpr const char* NETWORK_ERROR_TIPS = "NetworkErrorTips";
    static constexpr int NETWORK_ERROR_TAG = 1000;
    static constexpr int NETWORK_ERROR_Z = 101;

    // What an opener gets: the dialog's button callback (the 1-based button), its text
    // and its button texts.
    struct TipArgs {
        std::function<void(int button)> callback;
        std::string text;
        std::vector<std::string> buttons;
    };
    using Opener = std::function<std::shared_ptr<platform::Node>(const TipArgs& args)>;

    TipManager();
    ~TipManager();

    // The toolkit's openers, by the dialog's class name. They outlive the manager: a
    // restart of the game makes a new manager and keeps them. An empty opener removes one.
    static void setOpener(const std::string& name, Opener opener);
    static bool hasOpener(const std::string& name);

    // The network-error dialog, or nothing when one is already on the tips layer (or no
    // opener is installed, or there is no scene). The dialog's buttons do not close it:
    // the callback does.
    std::shared_ptr<platform::Node> showNetworkErrorTips(std::function<void(int button)> callback,
                                                         const std::string& text,
                                                         const std::vector<std::string>& buttons);

    // The floating message at the screen's centre of the tips layer, held `hold` seconds
    // (1.5 when not given); with `clearLayer` every open tip goes first. Nothing when
    // there is no scene.
    std::shared_ptr<platform::Sprite> flyMsg(const std::string& text, bool clearLayer = false,
                                             std::optional<platform::Size> dimensions = std::nullopt,
                                             std::optional<double> hold = std::nullopt);

    // The information of a tapped icon's object. The detail and item-information dialogs
    // belong to later features; until they install their openers this is a log line.
    void showIconClick(const std::shared_ptr<BaseData>& record, std::optional<int> page = std::nullopt);

    // The running scene's tips layer (see SceneManager::getTipsLayer).
    std::shared_ptr<platform::Node> getTipsLayer() const;
};

extern std::unique_ptr<TipManager> g_tipManager;
