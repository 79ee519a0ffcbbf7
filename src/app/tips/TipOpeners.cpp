// The openers of the shared dialogs, by the class names the tip manager opens them by.
// Each reads the arguments the manager's operation hands on.
#include "app/tips/TipOpeners.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/tips/NetworkErrorTips.h"
#include "app/tips/SysTip.h"
#include "app/tips/SystemConfrimTip.h"
#include "app/tips/TipBase.h"
#include "app/tips/TipConfirm.h"
#include "managers/TipManager.h"

using platform::Json;

namespace {

std::optional<std::string> textAt(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return std::nullopt;
    return object[key].get<std::string>();
}

uint8_t channel(const Json& value) {
    if (!value.is_number()) return 0;
    const double v = value.get<double>();
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// A text, or pieces {text: [...], color: [[r, g, b] or null...], size: [number or null...]}.
TipConfirm::Description description(const Json& value) {
    if (!value.is_object()) return value.is_string() ? value.get<std::string>() : std::string();
    TipConfirm::Pieces pieces;
    for (const Json& piece : value.value("text", Json::array()))
        pieces.text.push_back(piece.is_string() ? piece.get<std::string>() : piece.dump());
    for (const Json& c : value.value("color", Json::array())) {
        if (c.is_array() && c.size() >= 3)
            pieces.color.emplace_back(platform::Color3B(channel(c[0]), channel(c[1]), channel(c[2])));
        else
            pieces.color.emplace_back(std::nullopt);
    }
    for (const Json& s : value.value("size", Json::array()))
        pieces.size.push_back(s.is_number() ? std::optional<float>(s.get<float>()) : std::nullopt);
    return pieces;
}

std::string buttonText(const TipManager::TipArgs& args, size_t i) {
    return i < args.buttons.size() ? args.buttons[i] : std::string();
}

}  // namespace

void installTipOpeners() {
    TipManager::setShowRoad([](platform::Node& tip) {
        if (auto* dialog = dynamic_cast<TipBase*>(&tip))
            dialog->show();
        else if (auto* view = c_Base::of(&tip))
            view->show();
        else
            tip.setVisible(true);
    });
    TipManager::setOpener(TipManager::NETWORK_ERROR_TIPS, [](const TipManager::TipArgs& args) {
        return std::make_shared<NetworkErrorTips>(args.callback, args.text, args.buttons);
    });
    TipManager::setOpener("TipConfirm", [](const TipManager::TipArgs& args) {
        return std::make_shared<TipConfirm>(args.callback, args.title, description(args.arg("description")),
                                            buttonText(args, 0), buttonText(args, 1));
    });
    TipManager::setOpener("SysTip", [](const TipManager::TipArgs& args) {
        const Json& options = args.arg("options");
        SysTip::Options given;
        given.txtOK = textAt(options, "txtOK");
        given.txtCancel = textAt(options, "txtCancel");
        given.isOneBtn = options.is_object() && options.contains("isOneBtn") && options["isOneBtn"].is_boolean() &&
                         options["isOneBtn"].get<bool>();
        // No cancel callback is handed on: the notice's cancel only closes it.
        return std::make_shared<SysTip>(given, args.action);
    });
    // The browser is already on the tips layer (the manager opened it by its layout);
    // the opener fills it.
    TipManager::setOpener(TipManager::DETAIL_BROWSER, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto* browser = args.target ? c_Base::viewOf<l_DetailedInfo>(args.target.get()) : nullptr;
        if (!browser) return nullptr;
        const Json& page = args.arg("page");
        std::optional<int> start;
        if (page.is_number_integer()) start = page.get<int>();
        return browser->initWithData(args.record, start) ? args.target : nullptr;
    });
    TipManager::setOpener("SystemConfrimTip", [](const TipManager::TipArgs& args) {
        return std::make_shared<SystemConfrimTip>(args.title, args.text, args.action);
    });
}
