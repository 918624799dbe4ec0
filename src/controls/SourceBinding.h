#pragma once

#include <functional>
#include <utility>

namespace Ulzo::Controls {

// The two-way link between a control's value and the property of a view
// model it edits. The control writes every change of its value to the
// source; after a commit it may also read the source back, so a source that
// refuses a value (a study that cannot be without a start date) puts its own
// value back into the control.
template <class T>
class SourceBinding {
public:
    using Reader = std::function<T()>;
    using Writer = std::function<void(const T&)>;

    SourceBinding() = default;
    SourceBinding(Reader read, Writer write) : read_(std::move(read)), write_(std::move(write)) {}

    bool IsBound() const { return static_cast<bool>(read_); }

    // Not while the value comes from the source itself.
    void UpdateSource(const T& value) {
        if (write_ && !reading_) write_(value);
    }

    // Hands the source's value to `apply`, which sets it on the control
    // without the change being written back.
    template <class Apply>
    void UpdateTarget(Apply&& apply) {
        if (!read_) return;
        struct Guard {
            bool& flag;
            ~Guard() { flag = false; }
        } guard{reading_};
        reading_ = true;
        apply(read_());
    }

private:
    Reader read_;
    Writer write_;
    bool reading_ = false;
};

}  // namespace Ulzo::Controls
