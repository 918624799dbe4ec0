#pragma once

#include <QObject>
#include <functional>

namespace Ulzo::Controls {

// An event filter made of a function, for classes that are not objects
// themselves (templates). It is a child of the watched object and goes with
// it; an owner that goes first detaches it.
class EventFilterFunction final : public QObject {
    Q_OBJECT

public:
    using Filter = std::function<bool(QObject* watched, QEvent* event)>;

    EventFilterFunction(QObject* watched, Filter filter);

    // Stops filtering at once and deletes the filter later, so an owner may
    // detach from inside its own handler.
    void Detach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Filter filter_;
};

}  // namespace Ulzo::Controls
