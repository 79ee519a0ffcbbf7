/*
 * Both accessors share one process-wide int, stored without a range check.
 */
#include "engine/DebugLevel.h"

namespace {
int g_level = 1;
}  // namespace

int DebugLevel::get() { return g_level; }

void DebugLevel::set(int level) { g_level = level; }
