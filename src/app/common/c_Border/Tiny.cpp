/*
 * Builds the frame on BorderFrame, naming "lblTitle" as title part.
 */
#include "app/common/c_Border/Tiny.h"

namespace c_Border {

Tiny::Tiny() : BorderFrame("lblTitle", 2) {}

}  // namespace c_Border
