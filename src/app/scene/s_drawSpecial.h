#pragma once
// "s_drawSpecial", the special reveal of a pet of high quality: the pet's card behind a
// looping light, the banner, the quality word and a blinking hint. A tap moves the card
// back to where the result screen that opened it shows it (its slot in a ten-draw) and
// lets that screen go on.
#include <memory>

#include "app/common/c_Base.h"
#include "app/scene/SceneTouchSwitch.h"
#include "platform/core/Json.h"

class Pet;

class s_drawSpecial : public c_Base {
public:
    static constexpr const char* NAME = "s_drawSpecial";
    static constexpr const char* GUIDE_NAME = "scene.s_drawSpecial";
    static constexpr double kTouchOffSeconds = 0.5;
    static constexpr float kStampDelay = 0.3f;
    static constexpr float kStampMove = 0.05f;

    s_drawSpecial();
    ~s_drawSpecial() override;

    void init() override;
    void setDropData(const platform::Json& drop, int mode);
    void setNormalScene(std::weak_ptr<platform::Node> screen) { _preScene = std::move(screen); }
    void setTenScene(std::weak_ptr<platform::Node> screen) { _temScene = std::move(screen); }
    // Where the card flies back to; also marks the ten-draw case.
    void setRunToPos(float x, float y);
    void setPetData(const std::shared_ptr<Pet>& pet);
    // The tap that ends the reveal.
    void onTap();
    bool isTen() const { return _isTen; }

    void onNodeEnter(platform::Node& node) override;
    void onNodeExit(platform::Node& node) override;

private:
    void finish();

    std::unique_ptr<platform::Json> dropData;
    int types = 1;
    bool _isTen = false;
    bool _tapped = false;
    float _runToX = 0, _runToY = 0;
    std::weak_ptr<platform::Node> _preScene, _temScene;
    SceneTouchSwitch _touch;
};
