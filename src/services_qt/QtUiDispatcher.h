#pragma once

#include <QObject>
#include <QPointer>

#include "services/AppServices/IUiDispatcher.h"

namespace Vantel::AppServices::Core {

// Posts to the thread of a context object (the application object by
// default) through its event loop. Actions posted after the context is gone
// are dropped.
class QtUiDispatcher final : public IUiDispatcher {
public:
    explicit QtUiDispatcher(QObject* context = nullptr);

    void Post(Action action) override;
    void PostDelayed(std::chrono::milliseconds delay, Action action) override;

private:
    QPointer<QObject> context_;
};

}  // namespace Vantel::AppServices::Core
