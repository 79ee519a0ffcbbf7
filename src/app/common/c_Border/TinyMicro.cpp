/*
 * Builds the frame on BorderFrame, with "lblTitle" for its title.
 */
#include "app/common/c_Border/TinyMicro.h"

namespace c_Border {

TinyMicro::TinyMicro() : BorderFrame("lblTitle", 2) {}

}  // namespace c_Border
