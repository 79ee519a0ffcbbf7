#pragma once
// The list frame of the formation exchange view: a plain node with its background, the
// layout with a back button, a scroll panel, the title picture of one of three types
// and two dividers. The back button calls onClickBack, which in the frame removes it.
// Made by platform::ui::create; a subclass's init runs the frame's first.
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class SelectListBaseView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/selectListViewBase.json";
    static constexpr const char* kBackground = "ui/public/public_523.png";

    explicit SelectListBaseView(int type) : _type(type) {}
    const char* kind() const override { return "SelectListBaseView"; }

    // "ui/Team/selectTitle_" + type + ".png" for types 1 to 3.
    void showTitleByType(int type);
    virtual void onClickBack();

protected:
    void init() override;

private:
    int _type;
};
