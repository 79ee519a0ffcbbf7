#pragma once
// The clipboard of a headless desktop run: the text is kept in memory for the run.
#include "platform/device/Clipboard.h"

namespace platform {

class DesktopClipboard final : public Clipboard {
public:
    void setText(const std::string& text) override { _text = text; }
    std::string getText() const override { return _text; }

private:
    std::string _text;
};

}  // namespace platform
