#pragma once
// `constellationPageCell` (declared `constellationpageCell`): one page of the star chart:
// its background, its five stars on their placeholders, the dotted path between them and
// the tips above every star.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class StarNode;

class constellationPageCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/scene/s_ConstellationView/constellationPageCell.json";
    static constexpr float kDotStep = 10, kDotClear = 20;
    static constexpr int kMaxDots = 20;

    // `height`: the page's height (the screen's less the chart's frame).
    constellationPageCell(int64_t page, float height);
    ~constellationPageCell() override;
    const char* kind() const override { return "constellationpageCell"; }

    void updateStarState();
    void showBrightEffect();
    int64_t page() const { return _page; }
    std::shared_ptr<StarNode> star(int position) const;

private:
    void init() override;
    void drawPath();

    int64_t _page;
    float _height;
    std::array<std::shared_ptr<StarNode>, 5> _stars;
};
