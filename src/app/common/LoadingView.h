#pragma once
// The busy overlay shown while masked requests are open (and around a few waits of the
// screens): a looping spinner at the screen centre over a dim mask that covers the whole
// screen. While it is on the stage it takes every touch before anything else sees it,
// so nothing behind it (dialogs included) can be tapped. It has no state: it is made
// anew for every show and removed by its owner.
#include <memory>

#include "platform/core/Registration.h"
#include "platform/scene/Node.h"

namespace platform {
class Armature;
class Sprite;
}  // namespace platform

class LoadingView : public platform::Node {
public:
    static constexpr const char* kSpinnerFile = "animation/scene/eft_ui_220/eft_ui_220.json";
    static constexpr const char* kSpinner = "eft_ui_220";
    static constexpr const char* kMaskImage = "pic/mask.png";
    static constexpr uint8_t kMaskOpacity = 80;
    static constexpr float kMaskScale = 1000;
    // Before every other touch listener, including the captures of the scene.
    static constexpr int kTouchPriority = -1000000;

    static std::shared_ptr<LoadingView> create();
    LoadingView();
    const char* kind() const override { return "LoadingView"; }

    const std::shared_ptr<platform::Sprite>& mask() const { return _mask; }
    const std::shared_ptr<platform::Armature>& spinner() const { return _spinner; }

    void onEnter() override;
    void onExit() override;

private:
    std::shared_ptr<platform::Sprite> _mask;
    std::shared_ptr<platform::Armature> _spinner;
    platform::Registration _touches;
};
