#pragma once
// The booty dialog of the idle battle: the booty found every ten minutes, all that came
// since the last one shown, under the current barrier's name. It also holds the pieces the
// idle battle's reward dialogs share: the drop grid (four icons to a row, 120 px apart,
// rows 100 px apart, scrolled from the top), the captions with their colon and the
// current barrier's row.
#include <cstdint>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class BootyRewardTip : public TipBase {
public:
    static constexpr const char* NAME = "BootyRewardTip";
    static constexpr const char* kLayout = "ccs/tips/BootyRewardTip.json";
    static constexpr int kPerRow = 4;
    static constexpr float kColumnGap = 120;
    static constexpr float kRowGap = 100;
    static constexpr float kIconScale = 0.8f;
    static constexpr float kStageGap = 4;

    // Registers the opener: [the booty reply, the pending drops].
    static void installOpener();
    BootyRewardTip(const platform::Json& reply, const platform::Json& drops);
    const char* kind() const override { return NAME; }

    // Fills the scroll view "Sv_Drop" under `root` with one icon per drop ({objectID,
    // objectCount}); anything but a list leaves it empty.
    static void fillDrops(const platform::NodePtr& root, const platform::Json& drops);
    // Sets the label `name` to `text`.
    static void setLabel(const platform::NodePtr& root, const std::string& name, const std::string& text);
    // Sets the label `name` to the text `id` followed by the full-width colon.
    static void setCaption(const platform::NodePtr& root, const std::string& name, int64_t id);
    // Wires the dialog's "btnClose" (its label "Text_Name" reading the text `id`, when
    // given) to close `tip`.
    static void wireClose(TipBase& tip, const platform::NodePtr& root, int64_t id = 0);
    // The current campaign barrier's configuration row (null without one).
    static platform::Json currentBarrier();
};
