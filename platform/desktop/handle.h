#pragma once

#include <memory>

namespace crossword {

template <auto release>
struct Releaser {
    template <typename Object>
    void operator()(Object* object) const {
        release(object);
    }
};

// Owns an object of a C library and gives it back through `release`.
template <typename Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;

} // namespace crossword
