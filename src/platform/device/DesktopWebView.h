#pragma once
// A desktop has no embedded browser: the web view keeps its place, size and address
// (so callers and tests can see what would show) and draws nothing.
#include "platform/device/WebView.h"

namespace platform {

class DesktopWebView final : public WebView {
public:
    void setPosition(Vec2 position) override { _position = position; }
    Vec2 getPosition() const override { return _position; }
    void setContentSize(Size size) override { _size = size; }
    Size getContentSize() const override { return _size; }
    bool loadUrl(const std::string& url) override;
    const std::string& getUrl() const override { return _url; }
    void remove() override { _removed = true; }
    bool isRemoved() const override { return _removed; }

private:
    Vec2 _position;
    Size _size;
    std::string _url;
    bool _removed = false;
};

}  // namespace platform
