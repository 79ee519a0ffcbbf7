#pragma once
// The decompose tab of the outfit screen (layout ccs/fashions/FashionRebornView.json): the
// shown outfit's card (its information tip on a tap) and name, its level above 1 with the
// note that decomposing returns what was fed (at level 1 the level line is hidden and the
// note says there is nothing to take back), and the price, Control
// "mecha_rebord_diamond" as the table writes it. The button opens the preview (RebPreView)
// from level 2 on and floats "level 1 cannot be decomposed" below it.
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class FashionMainView;

class FashionRebornView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/fashions/FashionRebornView.json";
    static constexpr const char* kPriceKey = "mecha_rebord_diamond";
    static constexpr int kTextLevel = 113012, kTextReturns = 113013, kTextNothing = 113014, kTextLevelOne = 113015,
                         kTextDecompose = 113010;
    static constexpr float kNameSize = 24, kNoteRaise = 60;

    FashionRebornView();
    ~FashionRebornView() override;
    const char* kind() const override { return "FashionRebornView"; }

    void updateWithData(const platform::Json& entry);
    void setDelegate(FashionMainView* screen) { _delegate = screen; }
    FashionMainView* delegate() const { return _delegate; }
    void onDecompose();
    void onCard();

    // The price as the control table writes it ("" without the row).
    static std::string priceText();
    const platform::Json& entry() const { return *_entry; }

private:
    void init() override;
    std::unique_ptr<platform::Json> _entry;
    FashionMainView* _delegate = nullptr;
    float _noteY = 0;
};
