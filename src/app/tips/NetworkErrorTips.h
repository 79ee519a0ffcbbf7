#pragma once
// The network-error dialog: a text and one or two buttons, as many as texts are given.
// A button only answers with its number; the callback closes the dialog and acts, so a
// retry can keep the dialog up until the request is sent again.
#include <functional>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"

class NetworkErrorTips : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/NetworkErrorTips.json";
    static constexpr float kPairOffset = 100;

    using Callback = std::function<void(int button)>;
    NetworkErrorTips(Callback callback, const std::string& text, const std::vector<std::string>& buttonTexts);
    const char* kind() const override { return "NetworkErrorTips"; }
};
