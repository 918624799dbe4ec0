#pragma once

#include <QObject>
#include <utility>

namespace Ulzo::ObjectModel {

// Assigns a view model's property and raises its change signal only when the
// value really differs (by ==), so a view never redraws, and a binding never
// writes back, for an assignment of the current value. Returns whether it did.
//
//     bool SetIsLocked(bool value) { return AssignProperty(this, isLocked_, value, &Study::IsLockedChanged); }
template <class Owner, class Signal, class Field, class Value>
bool AssignProperty(Owner* owner, Field& field, Value&& value, Signal changed) {
    if (field == value) return false;
    field = std::forward<Value>(value);
    emit(owner->*changed)();
    return true;
}

}  // namespace Ulzo::ObjectModel
