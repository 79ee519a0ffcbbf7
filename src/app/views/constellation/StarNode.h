#pragma once
// `StarNode`: one star of a chart page on its placeholder node (the page's "starNode" +
// position), which it takes as its own: the star's image at its place, lit in its own
// colours or greyed, the next star's looping marker, and its tip (the effect and value of
// an attribute star, the reward text of a fifth star, always shown), moved onto the page
// so that it draws above every star. A tap pops an attribute star's tip for a second.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class StarNode : public platform::ui::Screen<platform::Node> {
public:
    static constexpr float kAttrScale = 0.75f, kFinalScale = 1.0f;
    static constexpr const char* kMarker = "eft_ui_38";
    static constexpr const char* kLightEffect = "eft_ui_39";

    // `data`: {starID, pos, tippos, res, finalStar, isFlipX, effectType, effectValue, msg}.
    StarNode(std::shared_ptr<platform::Node> placeholder, const platform::Json& data);
    ~StarNode() override;
    const char* kind() const override { return "StarNode"; }

    // Moves the tip from the placeholder onto `page`, at its place.
    void placeTip(platform::Node& page);
    void updateState();
    void showBrightEffect();
    void onTap();

    int64_t starID() const { return _starID; }
    bool isLit() const;
    bool hasMarker() const;
    const std::shared_ptr<platform::Node>& star() const { return _star; }
    const std::shared_ptr<platform::Node>& tip() const { return _tip; }

private:
    std::shared_ptr<platform::Node> _holder;
    std::shared_ptr<platform::Node> _star;
    std::shared_ptr<platform::Node> _tip;
    int64_t _starID = 0;
    bool _final = false;
    float _scale = kAttrScale;
};
