#pragma once
// The pet transform, view "TransformView" of folder "transform" (system 5100): the source
// slot and the target slot face each other; below them the preview button, the cost row
// (diamonds, spirit, sprite essence) and the transform button.
//
// What the view shows travels only in its opening data: `source` (the server id of the
// pet to transform) and `target` (the row id of the kind it becomes). The pickers take the
// data along and hand it back, so every visit builds a fresh view from it; the records
// themselves are the roster's.
//
// States: empty, source chosen, both chosen, sending (after the confirm dialog's OK, until
// the server answers) and animating (the reply's change, 3 s). A refused or failed
// transform comes back to "both chosen".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Pet;

namespace platform {
class Armature;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

class TransformView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "transform";
    static constexpr const char* VIEW = "TransformView";
    static constexpr const char* kLayout = "ccs/transform/TransformView.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kBackground = "bg/Transform_bg_001.png";
    static constexpr const char* kEffectFolder = "scene";
    static constexpr const char* kEffect = "eft_ui_100";
    static constexpr int64_t kSystem = 5100, kSourcePicker = 5110, kTargetPicker = 5120, kCityMain = 100;
    static constexpr float kCardScale = 0.6f, kPressedScale = 1.1f;
    // The transform's change: the old target fades from 0.5 s to 1.5 s, the new pet fades
    // in from 1.5 s, and the controls are back at 3 s.
    static constexpr float kTargetFadeDelay = 0.5f, kTargetFade = 1.0f, kNewPetDelay = 1.5f, kNewPetFade = 1.5f,
                           kAnimationEnd = 3.0f, kBlink = 1.0f;
    static constexpr int kTextTitle = 115001, kTextCaption = 115015, kTextTransform = 115014, kTextPreview = 115030,
                         kTextNoPets = 115006, kTextNoSource = 115007, kTextNoTarget = 115008,
                         kTextNoEssence = 115009, kTextNoSpirit = 115016, kTextUnavailable = 115031,
                         kTextHelpTitle = 115029, kTextHelpButton = 200003, kTextBack = 115032;
    static constexpr int kTextHelp[] = {115010, 115011, 115012, 115013};

    enum class State { Empty, SourceChosen, BothChosen, Sending, Animating };

    TransformView();
    ~TransformView() override;
    const char* kind() const override { return "TransformView"; }

    // {source: server id, target: kind id}; either may be missing. A source the roster no
    // longer holds, or a target of no row, counts as none.
    void receive(const platform::Json& data);

    // ---- the controls ----
    void onSourceSlot();
    void onTargetSlot();
    void onPreview();
    // The checks in order (source, target, the cost, diamonds, spirit, essence), then the
    // confirm dialog.
    void onTransformClicked();
    // The confirm dialog's OK: locks the view and asks the server.
    void onTransformConfirm();
    void onSwitchPetRsp(const platform::Json& data);
    void onHelp();
    void onBack();

    // ---- what the view holds ----
    State state() const { return _state; }
    const std::shared_ptr<Pet>& source() const { return _source; }
    // The kind row chosen; null when none.
    const std::shared_ptr<const platform::Json>& target() const { return _target; }
    // The opening data that brings this view back as it stands.
    platform::Json viewData() const;

private:
    void init() override;
    void showSource();
    void showTarget();
    void showCost();
    void lockForSending();
    // Back to the empty view.
    void showEmpty();
    void backToBothChosen();
    void setButton(const char* name, bool shown, bool transparent);
    std::shared_ptr<platform::Node> cardOf(const platform::Json& row) const;

    State _state = State::Empty;
    std::shared_ptr<Pet> _source;
    std::shared_ptr<const platform::Json> _target;
    std::shared_ptr<platform::Node> _sourceCard, _targetCard;
    std::shared_ptr<platform::Armature> _effect;
};
