/*
 * Resets the singleton registry at both ends of a test's scope and makes chosen globals in
 * between.
 */
#include "support/SingletonScope.h"

#include <gtest/gtest.h>

#include "managers/SingletonRegistry.h"

namespace platform::test {

SingletonScope::SingletonScope() { SingletonRegistry::resetAll(); }

// Delegating first means the reset is done before anything is made.
SingletonScope::SingletonScope(std::initializer_list<const void*> globals) : SingletonScope() { create(globals); }

SingletonScope::~SingletonScope() { SingletonRegistry::resetAll(); }

void SingletonScope::create(std::initializer_list<const void*> globals) {
    EXPECT_TRUE(SingletonRegistry::create(globals)) << "a global asked for cannot be made by the registry";
}

}  // namespace platform::test
