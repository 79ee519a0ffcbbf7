#pragma once
// A page of UIBasePageView: a layer that knows its panel type (1 when made).
#include <memory>

#include "platform/scene/Layer.h"

class UIBasePanel : public platform::Layer {
public:
    static std::shared_ptr<UIBasePanel> create() { return std::make_shared<UIBasePanel>(); }
    const char* kind() const override { return "UIBasePanel"; }

    void setPanelType(int type) { _panelType = type; }
    int getPanelType() const { return _panelType; }

private:
    int _panelType = 1;
};
