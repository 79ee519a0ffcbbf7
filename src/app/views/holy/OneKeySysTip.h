#pragma once
// The one-key confirmation, "OneKeySysTip": a question with a confirm and a cancel button.
// Of type 1 (relic robbing, the only type in use) it asks whether to rob every missing
// fragment of the relic given by setInfo, and its confirm opens the one-key result tip
// "OneKeyHoly" on that relic. Options {txtOK, txtCancel, isOneBtn} rename the buttons or
// leave the confirm button alone in the middle.
#include <functional>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class RichLabel;

namespace holy {

class OneKeySysTip : public TipBase {
public:
    static constexpr const char* NAME = "OneKeySysTip";
    static constexpr const char* kLayout = "ccs/one_key_sys_tip.json";
    static constexpr int kTypeRobHoly = 1;
    static constexpr int kTextConfirm = 200058;
    static constexpr int kTextCancel = 200059;
    static constexpr int kTextAsk = 119004;
    static constexpr float kButtonFont = 24;

    OneKeySysTip(const platform::Json& options, int type, std::function<void()> onConfirm = {},
                 std::function<void()> onCancel = {});
    const char* kind() const override { return NAME; }

    void setTitle(const std::string& text);
    void setInfo(const platform::Json& row);
    // The robbing screen hands a line over; this tip shows none.
    void setTip(const std::string&) {}
    void onConfirm();
    void onCancel();

    const platform::Json& info() const { return *_row; }
    const std::shared_ptr<RichLabel>& question() const { return _question; }

private:
    int _type;
    std::function<void()> _confirm, _cancel;
    std::shared_ptr<platform::Json> _row;
    std::shared_ptr<RichLabel> _question;
    bool _useMpItems = true;
    bool _closed = false;
};

}  // namespace holy
