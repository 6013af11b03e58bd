#pragma once

#include <utility>

namespace tk {

// Runs an action when the scope ends, however it ends: by its last line, a return or an
// exception.
template <class Action>
class ScopeGuard {
public:
    explicit ScopeGuard(Action action) : action_(std::move(action)) {}
    ~ScopeGuard() { action_(); }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    Action action_;
};

}  // namespace tk
