#pragma once
// The one instance of a cache or manager that is reached by `getInstance()` and dropped by
// `destroyInstance()`: made on first use, gone when destroyed, made afresh on the next use
// (a restart of the game drops the caches and builds them again). The class keeps its
// constructor to itself and hands over how to make one:
//   `return LazyInstance<AnimationCache>::get([] { return new AnimationCache(); });`
#include <memory>

namespace platform {

template <class T>
class LazyInstance {
public:
    template <class Make>
    static T& get(Make make) {
        auto& made = slot();
        if (!made) made.reset(make());
        return *made;
    }
    static void destroy() { slot().reset(); }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> made;
        return made;
    }
};

}  // namespace platform
