#pragma once
// A view made as the city makes it: through its own create when it has one, else through
// the screen base (which loads its layout and runs its init).
#include <concepts>
#include <memory>

#include "platform/ui/Screen.h"

template <class T>
std::shared_ptr<T> makeView() {
    if constexpr (requires { { T::create() } -> std::same_as<std::shared_ptr<T>>; })
        return T::create();
    else
        return platform::ui::create<T>();
}
