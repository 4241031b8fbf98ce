#pragma once
// Callback shapes of the platform layer. An empty callback means "none given": every caller
// tests before calling.

#include <functional>
#include <string>

namespace Vorlix {

using Action = std::function<void()>;
template <class T>
using Action1 = std::function<void(T)>;
template <class T1, class T2>
using Action2 = std::function<void(T1, T2)>;
// The most common shape: a message or a result text.
using StringAction = Action1<const std::string&>;

}  // namespace Vorlix
