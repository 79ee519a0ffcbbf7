#pragma once
// A defender of a secret-realm node: its pet's icon with the life it has left, as a bar
// and a percentage; a defender that is down shows the down text and a grey icon, no bar.
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class c_MiJingIcon : public platform::ui::Screen<platform::Node> {
public:
    // Loaded by init: the icon stands centred on its place and keeps no size of its own.
    static constexpr const char* kLayout = "ccs/common/c_MiJingIcon.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr float kBarWidth = 96, kBarHeight = 15;
    static constexpr int kTextDown = 124002;

    c_MiJingIcon();
    const char* kind() const override { return "c_MiJingIcon"; }

    // Shows the defender (an entry of a node's `detail.pet`); gives the pet's row.
    platform::Json setItemId(const platform::Json& defender);

private:
    void init() override;

    std::shared_ptr<platform::Node> _icon;
};
