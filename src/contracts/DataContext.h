#pragma once

#include <QMetaType>
#include <QObject>
#include <QVariant>
#include <memory>

namespace Vantel::Controls::Contracts {

// The view model a window shows. Views built outside the service container
// (a grid inside an editor window) find their view model here.
using DataContextPtr = std::shared_ptr<QObject>;

// The data context of a window, kept as its dynamic property "DataContext".
// Setting it sends the window a QEvent::DynamicPropertyChange, so watchers
// follow a new view model through an event filter.
class DataContext {
public:
    static constexpr const char* PropertyName = "DataContext";

    static void Set(QObject* target, DataContextPtr viewModel) {
        target->setProperty(PropertyName, QVariant::fromValue(std::move(viewModel)));
    }

    static DataContextPtr Get(const QObject* target) {
        return target ? target->property(PropertyName).value<DataContextPtr>() : nullptr;
    }

    // The data context as one of its interfaces; null when it is none or not that.
    template <class T>
    static std::shared_ptr<T> As(const QObject* target) {
        return std::dynamic_pointer_cast<T>(Get(target));
    }
};

}  // namespace Vantel::Controls::Contracts

Q_DECLARE_METATYPE(Vantel::Controls::Contracts::DataContextPtr)
