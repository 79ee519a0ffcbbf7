#pragma once
// The hall tab of the outfit screen (layout ccs/fashions/FashionHallView.json): the shown
// outfit's card, which opens its information tip (general outfits only), the wear button
// for an owned outfit not worn, and, for a general outfit, its fixed attributes and its
// grown ones at the owned level. Wearing sends "MechaUsemecha"; the reply floats "worn"
// and refreshes the screen, which moves the strip's worn mark and hides the button.
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class FashionMainView;

class FashionHallView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/fashions/FashionHallView.json";
    static constexpr int kTextBase = 113004, kTextGrow = 113005, kTextWorn = 113006, kTextWear = 199219;

    FashionHallView();
    ~FashionHallView() override;
    const char* kind() const override { return "FashionHallView"; }

    void updateWithData(const platform::Json& entry);
    void setDelegate(FashionMainView* screen) { _delegate = screen; }
    void onWear();
    void onCard();

    const platform::Json& entry() const { return *_entry; }

private:
    void init() override;
    std::unique_ptr<platform::Json> _entry;
    FashionMainView* _delegate = nullptr;
};
