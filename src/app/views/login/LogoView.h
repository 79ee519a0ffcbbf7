#pragma once
// The splash of the logo scene: a white screen, the channel's logo first unless `skip`
// (true when the scene parameters give none), then the maker's; each fades in for 1.5 s,
// stays 1 s and fades out for 1.5 s. loadStart marks the moment each logo is shown (the
// hook for work done meanwhile); loadFinish changes to the login scene.
#include <memory>

#include "app/common/c_Base.h"

namespace platform {
class Sprite;
}

class LogoView : public c_Base {
public:
    static constexpr const char* NAME = "LogoView";
    static constexpr const char* LOGO_CP = "ui/logo/logo_cp.png";
    static constexpr const char* LOGO_SDK = "ui/logo/logo_sdk.png";
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr float kStaySeconds = 1.0f;

    void init() override;
    void runAction_sdk();
    void runAction_cp();
    void loadStart();
    void loadFinish();

    bool hasLoad() const { return _hasLoad; }
    int loadStarts() const { return _loadStarts; }
    bool skip() const { return _skip; }
    const std::shared_ptr<platform::Sprite>& logoSDK() const { return _logoSDK; }

private:
    void fadeThrough(const std::shared_ptr<platform::Sprite>& logo, std::function<void()> then);

    std::shared_ptr<platform::Sprite> _logoCP, _logoSDK;
    bool _hasLoad = false;
    bool _skip = true;
    int _loadStarts = 0;
};
