#pragma once
// "c_Border.TinyMicro": the frame of the text-input dialogs, which colour the title and
// hide or disable the close button.
#include "app/common/BorderFrame.h"

namespace c_Border {

class TinyMicro : public BorderFrame {
public:
    TinyMicro();
    using BorderFrame::setCloseEnabled;
    using BorderFrame::setCloseVisible;
    using BorderFrame::setTitleColor;
};

}  // namespace c_Border
