#pragma once
// The older player header: the name, and the level, team fight power and VIP level in
// number glyphs, with the task and activity buttons, which only log.
#include <memory>
#include <string>

#include "app/scenes/CityFrame.h"
#include "platform/ui/Screen.h"

namespace platform {
class LabelAtlas;
}

class Top2View : public platform::ui::Screen<CityFrame> {
public:
    static constexpr const char* kLayout = "ccs/top2.json";
    static constexpr const char* kDigits = "ui/public/num_01.png";
    static constexpr int kDigitWidth = 16;
    static constexpr int kDigitHeight = 24;

    const char* kind() const override { return "Top2View"; }

    void updateUI(bool animate) override;
    void updateName() override;

    std::shared_ptr<platform::LabelAtlas> level() const { return _level; }
    std::shared_ptr<platform::LabelAtlas> fight() const { return _fight; }
    std::shared_ptr<platform::LabelAtlas> vip() const { return _vip; }

private:
    void init() override;

    std::shared_ptr<platform::LabelAtlas> _level, _fight, _vip;
};
