#pragma once
// A full-screen layer that types a text out at 20 characters a second and then, after a
// pause of 3 s, calls its continue function. The first touch while it types shows the
// whole text at once; a touch on the whole text continues at once. Every further touch
// continues again: the owner removes the layer when it is called.
//
// Its timers are the layer's own: a layer that leaves the stage early fires nothing more.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/ui/Screen.h"

class TyperLayer : public platform::ui::Screen<platform::Layer> {
public:
    static constexpr float kCharDelay = 0.05f;
    static constexpr float kPause = 3;

    struct Params {
        std::string text;
        float width = 400;  // the wrap width; the label's box is width x 1000
        float x = 0, y = 130;
        platform::TextHAlignment align = platform::TextHAlignment::Left;
        float fontsize = 25;
        platform::Color3B color{101, 91, 80};
        platform::Vec2 ancp{0, 1};
        std::function<void()> click;
    };

    // Typing starts at once.
    static std::shared_ptr<TyperLayer> create(Params params);
    const char* kind() const override { return "TyperLayer"; }

    const std::shared_ptr<platform::Label>& label() const { return _tf; }
    bool isComplete() const { return _isSkiped; }

private:
    void start();
    void showAll_();
    void delayRun_();
    void onTouchBegan();

    Params _params;
    std::vector<std::string> _chars;
    std::shared_ptr<platform::Label> _tf;
    std::vector<std::string> _handlers;  // the keys of the pending character timers
    bool _isSkiped = false;
    bool _canDelay = false;
};
