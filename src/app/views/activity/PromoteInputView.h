#pragma once
// "PromoteInputView": the promoter code entry, opened through the tip manager with the
// activity id and the input's placeholder. It shares the guild notice editor's layout
// (ccs/guild/GuildInputView.json: its title, its close button, hidden here, its limit
// line) with a one-line input of its own. OK checks the code first (trimmed at both
// ends; empty 137016, a character outside the 7-bit range 137017, more than 10
// characters 137018), floating the first refusal and staying open with the text; a code
// that passes opens the binding's confirmation (NewPackageEnSureTip) with the activity
// id and the trimmed code, and the entry closes. Cancel closes it; the keyboard's send
// key submits nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/tips/TipBase.h"

namespace platform::ui {
class EditBox;
}

class PromoteInputView : public TipBase {
public:
    static constexpr const char* NAME = "PromoteInputView";
    static constexpr const char* kLayout = "ccs/guild/GuildInputView.json";
    static constexpr const char* kConfirmTip = "app/views/activity/NewPackageEnSureTip";
    static constexpr size_t kMaxChars = 10;
    static constexpr int kTextTitle = 190004, kTextMax = 137013, kTextCancel = 137014, kTextOK = 137015;
    static constexpr int kTextEmpty = 137016, kTextNotPlain = 137017, kTextTooLong = 137018;
    static constexpr float kInputWidth = 445, kInputHeight = 35, kFontSize = 20;

    PromoteInputView(int64_t activityID, const std::string& placeholder);
    ~PromoteInputView() override;
    const char* kind() const override { return NAME; }

    // The typed code as it goes out (trimmed), and the text of the first test it fails
    // (0 when it passes).
    struct Check {
        std::string code;
        int refusal = 0;
    };
    static Check checkCode(std::string_view typed);

    void onOKClicked();
    int64_t activityID() const { return _activityID; }
    const std::shared_ptr<platform::ui::EditBox>& box() const { return _box; }

private:
    int64_t _activityID = 0;
    std::shared_ptr<platform::ui::EditBox> _box;
};
