#pragma once
// The notice: on phones a web page in its frame, loading the notice address the server
// list gave; on desktops the frame stays empty. Closing it goes back to the settings.
#include <memory>

#include "app/tips/TipBase.h"

namespace platform {
class WebView;
}

class BroadCast : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/sys/broadcast.json";
    static constexpr int kTitleText = 200095;

    BroadCast();
    ~BroadCast() override;
    const char* kind() const override { return "BroadCast"; }
    const std::shared_ptr<platform::WebView>& webView() const { return _web; }
    void onExit() override;

    // Closes a notice or customer-service tip and opens the settings again.
    static void backToSettings(TipBase& tip);

private:
    std::shared_ptr<platform::WebView> _web;
};
