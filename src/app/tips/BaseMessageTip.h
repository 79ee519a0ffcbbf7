#pragma once
// The title banner of the reward, VIP purchase, comment and arena level-up dialogs: a
// title and a tap-to-continue mark that blinks while it is shown. Embedded in another
// dialog it takes over the banner node that dialog's layout holds (its "nodeBg") and
// stands beside it; alone it loads its own layout. It is part of its dialog, not a
// dialog of its own, so it lays no mask.
#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class BaseMessageTip : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/BaseMessageTip.json";

    // `banner`: the embedded banner node, or null to load the layout. Adds itself beside
    // the banner in the banner's parent.
    static std::shared_ptr<BaseMessageTip> create(const std::shared_ptr<platform::Node>& banner = nullptr);
    const char* kind() const override { return "BaseMessageTip"; }

    // The title, and whether the tap-to-continue mark shows.
    void setContent(const std::string& title, bool showContinue = false);
    bool isContinue() const { return _isContinue; }
    const std::shared_ptr<platform::Node>& contentNode() const { return root(); }

private:
    bool _isContinue = false;
};
