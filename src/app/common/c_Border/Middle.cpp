/*
 * Builds the frame on BorderFrame with "lblTitle" as its title part.
 */
#include "app/common/c_Border/Middle.h"

namespace c_Border {

Middle::Middle() : BorderFrame("lblTitle", 2) {}

}  // namespace c_Border
