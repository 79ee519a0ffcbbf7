#pragma once
// What the equipment and the relic information tips share: the head (the backdrop, the
// item's icon, name and type, the close button), the bottom buttons shown when the tip
// was opened from a team slot (info type 1), the list of panels below the head with its
// effect, and the ways out (close, replace and take off, a tab of the development host).
//
// Replace and take off go to the team screen as `changeEvent` {index 1 take off, 2
// replace; equipIndex the slot}; the tip sends no request.
#include <memory>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class Button;
class ScrollView;
}

class GearInfoTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/equipInfo.json";
    static constexpr const char *kBackImage = "bg/public_124.png", *kHeadEffect = "eft_ui_19";
    static constexpr const char *kCloseNormal = "ui/public/public_115_up.png", *kClosePressed = "ui/public/public_114_over.png";
    static constexpr float kScrollWidth = 640, kTypeZeroExtra = 114;
    // The bottom buttons' captions.
    static constexpr int kTextReplace = 102036, kTextUnEquip = 102032;

    explicit GearInfoTip(std::string changeEvent);
    ~GearInfoTip() override;
    const char* kind() const override { return "GearInfoTip"; }

    // 1 from a team slot (the bottom buttons shown), anything else from the list (a taller list).
    void setInfoType(int type);

    void onClickBack();
    void onReplaceBtnClick() { dispatchChange(2); }
    void onUnEquipBtnClick() { dispatchChange(1); }

    // ---- what the tip shows ----
    int infoType() const { return _infoType; }
    int slot() const { return _slot; }
    float extraHeight() const { return _extraHeight; }
    const std::shared_ptr<platform::ui::ScrollView>& scrollView() const { return _scroll; }
    // The panels stacked now, top to bottom.
    const std::vector<std::shared_ptr<platform::Node>>& panels() const { return _panels; }

protected:
    // The backdrop and the layout, the head's labels and icon (scaled by `iconScale`), the
    // close button and the bottom buttons with `replaceCaption`. The replace button, or
    // null; nothing at all when the layout is refused.
    std::shared_ptr<platform::ui::Button> buildHead(float iconScale, const std::string& replaceCaption);
    // Wires the close and the bottom buttons once, when the layout was loaded; false when
    // they were wired before or there is nothing to wire.
    bool bindControls();
    // Drops the panels shown before; the new ones go into `_panels`.
    void clearPanels();
    // Stacks `_panels` in a list `scrollHeight` high (plus the list's extra height and the
    // screen's adaptation) below the head, and plays the head's effect anew.
    void stackPanels(float scrollHeight);
    // Leaves for the development host's tab: the close sound, then the host opened with
    // `params`, then the tip goes.
    void leaveFor(const platform::Json& view, const platform::Json& params);

    int _slot = 0;
    std::vector<std::shared_ptr<platform::Node>> _panels;
    std::shared_ptr<platform::ui::ScrollView> _scroll;

private:
    void dispatchChange(int index);

    std::string _changeEvent;
    int _infoType = 0;
    float _extraHeight = 0;
    bool _bound = false;
    std::shared_ptr<platform::ui::Button> _closeBtn;
};
