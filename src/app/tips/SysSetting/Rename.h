#pragma once
// The rename dialog: the cost, an input box filled with a random name once the dialog has
// opened, and the check before "ModifyRoleName" goes out (an empty name or the present
// one is refused without a request). The reply's role record brings the new name and
// diamonds; MODIFY_MSG.NAME tells the header and the information panel.
#include <cstdint>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"

namespace platform::ui {
class EditBox;
}

class Rename : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/sys/rename.json";
    static constexpr int kMaxLength = 10;

    Rename();
    const char* kind() const override { return "Rename"; }
    void showOver() override;

    // A name drawn from the random-name table: i, j and k in that order, each from 1 to
    // its count in row 0, cut to the rows the table has.
    static std::string randomName();
    // What the player typed; empty before the box is there. The check reads it.
    std::string updateRoleName() const;
    // Checks the typed name and sends it.
    void onOK();
    const std::shared_ptr<platform::ui::EditBox>& input() const { return _input; }

private:
    void close();

    std::shared_ptr<platform::ui::EditBox> _input;
};
