#pragma once

#include <QObject>

namespace Ulzo::DialogServices {

// Per-object state that a static behaviour hangs on a widget, in place of an
// attached property: a child object found by its name, destroyed with the host.
template <class State>
State* FindAttached(const QObject* host, const char* name) {
    if (!host) return nullptr;
    return host->findChild<State*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

template <class State, class... Args>
State& EnsureAttached(QObject* host, const char* name, Args&&... args) {
    if (State* state = FindAttached<State>(host, name)) return *state;
    auto* state = new State(host, std::forward<Args>(args)...);
    state->setObjectName(QString::fromLatin1(name));
    return *state;
}

}  // namespace Ulzo::DialogServices
