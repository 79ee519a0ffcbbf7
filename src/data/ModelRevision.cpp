/*
 * Keeps one process-wide counter that starts at 1 and rises with each bump.
 */
#include "data/ModelRevision.h"

namespace {
uint64_t g_revision = 1;
}

uint64_t ModelRevision::current() { return g_revision; }
void ModelRevision::bump() { ++g_revision; }
