/*
 * Gives BorderFrame its title label's name and outline width.
 */
#include "app/common/c_MiddleBorder.h"

c_MiddleBorder::c_MiddleBorder() : BorderFrame("lblTitle", 1) {}
