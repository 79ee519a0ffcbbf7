#pragma once
// A clean slate of singletons for one test: every game singleton and platform cache is
// dropped when the scope opens and again when it closes, so no test sees what another
// left behind. A test may ask for a chosen set; they are made in the loader's order.
//
//     platform::test::SingletonScope singletons{&g_gameContext, &g_petManager};
//
// Open the scope before anything else that sets up files or search paths: opening it
// empties them.
#include <initializer_list>

namespace platform::test {

class SingletonScope {
public:
    SingletonScope();
    explicit SingletonScope(std::initializer_list<const void*> globals);
    ~SingletonScope();
    SingletonScope(const SingletonScope&) = delete;
    SingletonScope& operator=(const SingletonScope&) = delete;

    // Makes the globals (addresses of the g_ variables) in the loader's order; a global
    // the registry cannot make fails the running test.
    void create(std::initializer_list<const void*> globals);
};

}  // namespace platform::test
