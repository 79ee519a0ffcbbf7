#pragma once
// The notice an object list shows while it is empty: a line saying what is missing and
// links to one or two places where such objects are got. The owner shows it when its
// list is empty and hides it otherwise.
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class l_ObtainCell;

class EmptyBag : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/emptyBag.json";
    static constexpr float kTextWidth = 240;
    // The links' layout positions are those of their lower-left corners; centred, they
    // stand this far further on.
    static constexpr platform::Vec2 kLinkShift{245, 60};
    static constexpr int kPanelZOrder = 10;

    // Made by platform::ui::create: the layout with its label and two links bound.
    const char* kind() const override { return "EmptyBag"; }

    // 1 equipment, 2 equipment pieces, 3 relics, 4 battle pets, 5 battle-pet pieces:
    // the text and the links of that list. Any other type is logged and changes nothing.
    void setType(int type);
    // Onto the panel at z-order 10, centred at (320, 469) less half the screen's extra height.
    void showOnPanel(const std::shared_ptr<platform::Node>& parent);

    std::shared_ptr<platform::Node> label() const { return _label; }
    std::shared_ptr<platform::Node> link(int n) const { return n == 1 ? _link1 : n == 2 ? _link2 : nullptr; }
    l_ObtainCell* linkView(int n) const;

private:
    void init() override;

    std::shared_ptr<platform::Node> _label;
    std::shared_ptr<platform::Node> _link1;
    std::shared_ptr<platform::Node> _link2;
};
