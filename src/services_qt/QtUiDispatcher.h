#pragma once

#include <QObject>
#include <QPointer>

#include "services/IUiDispatcher.h"

namespace Ulzo::ServicesQt {

// Posts to the thread of a context object (the application object by
// default) through its event loop. Actions posted after the context is gone
// are dropped.
class QtUiDispatcher final : public Ulzo::Services::IUiDispatcher {
public:
    explicit QtUiDispatcher(QObject* context = nullptr);

    void Post(Action action) override;
    void PostDelayed(std::chrono::milliseconds delay, Action action) override;

private:
    QPointer<QObject> context_;
};

}  // namespace Ulzo::ServicesQt
