#pragma once
// "l_Pop.PopSlogan": the slogan dialog of the popularity board, opened on the tips layer
// from the edit button of the player's own row. It starts with the present slogan (or the
// "write a slogan" text when there is none), refuses a slogan weighing above 30 (an ASCII
// character 1, a three-byte character 2) with the hint and stays open, and otherwise
// sends "RankSetRankNotice" with the slogan encoded for the URL (every byte but letters,
// digits, ".", "-" and the blank as %XX, then blanks as "+"). On the reply the board's
// own record takes the slogan as typed and the board is told; the dialog closes.
#include <functional>
#include <memory>
#include <string>

#include "app/common/c_Base.h"

namespace platform::ui {
class EditBox;
}

class PopSlogan : public c_Base {
public:
    static constexpr const char* NAME = "l_Pop.PopSlogan";
    static constexpr int kTextTitle = 106002, kTextHint = 111004, kTextCancel = 105082, kTextSave = 105081,
                         kTextEmptyNotice = 111003;
    static constexpr float kInputWidth = 380, kInputHeight = 22, kFontSize = 22;

    // Opens the dialog over the tips layer; `saved` runs after a saved slogan reached the
    // board's record. Null when it cannot open.
    static PopSlogan* open(const std::string& notice, std::function<void()> saved);

    void init() override;
    void setNotice(const std::string& notice, std::function<void()> saved);
    void onSave();
    void close();
    const std::shared_ptr<platform::ui::EditBox>& input() const { return _input; }

private:
    std::shared_ptr<platform::ui::EditBox> _input;
    std::function<void()> _saved;
};
