#pragma once
// The notice editor, opened through the tip manager as "GuildInputView" with the notice's
// type (1 the guild's own notice, at most 40 characters; 2 the public one, at most 20) and
// the text its label showed. The label shows the text; while the box is being edited the
// text moves into the box and back into the label when editing ends. OK with the text it
// opened with closes the dialog; an empty text floats 116182 and one over the limit floats
// 116180, the dialog staying open, each OK checking again; any other text goes out
// encoded ("AllianceNotice") and the reply closes the dialog.
#include <cstddef>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"

namespace platform::ui {
class EditBox;
class Text;
}  // namespace platform::ui

class GuildInputView : public TipBase {
public:
    static constexpr const char* NAME = "GuildInputView";
    static constexpr const char* kLayout = "ccs/guild/GuildInputView.json";
    static constexpr int kTextInnerTitle = 116178, kTextOuterTitle = 116179, kTextLimit = 116180,
                         kTextCancel = 116162, kTextOK = 116181, kTextEmpty = 116182;
    static constexpr size_t kInnerMost = 40, kOuterMost = 20;

    GuildInputView(int type, const std::string& text);
    ~GuildInputView() override;
    const char* kind() const override { return "GuildInputView"; }

    int type() const { return _type; }
    size_t limit() const { return _type == 1 ? kInnerMost : kOuterMost; }
    std::string text() const;
    void onEditBegan();
    void onEditEnded();
    void onOK();
    const std::shared_ptr<platform::ui::EditBox>& box() const { return _box; }

private:
    int _type = 1;
    std::string _opened;
    std::shared_ptr<platform::ui::EditBox> _box;
    std::shared_ptr<platform::ui::Text> _label;
};
