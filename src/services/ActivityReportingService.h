#pragma once

#include <QObject>
#include <chrono>
#include <memory>
#include <string>

#include "services/IUiDispatcher.h"

namespace Ulzo::Services {

// The status line's text and whether the application is idle.
class IActivityReportingService : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::string ActivityText READ ActivityText NOTIFY ActivityTextChanged)
    Q_PROPERTY(bool IsIdle READ IsIdle NOTIFY IsIdleChanged)

public:
    virtual std::string ActivityText() const = 0;
    virtual void SetActivityText(const std::string& text) = 0;
    virtual bool IsIdle() const = 0;
    virtual void SetIsIdle(bool idle) = 0;

    // The start of a long activity: the text, and not idle.
    virtual void ActivityUnderway(const std::string& text) = 0;
    // The end of an activity: the closing text, idle, and "Ready" 1.5 s later
    // unless something newer was reported meanwhile.
    virtual void SetIdleState(const std::string& text) = 0;
    // A short message that gives way to "Ready" after 1.5 s unless another
    // text replaced it; the idle flag is left alone.
    virtual void TransientMessage(const std::string& text) = 0;

signals:
    void ActivityTextChanged();
    void IsIdleChanged();
};

// Any thread may report; the change signals (ActivityTextChanged,
// IsIdleChanged) are always emitted on the UI thread through the dispatcher, after the
// reporting call has returned. A revert to "Ready" compares only the text
// (and, after SetIdleState, the idle flag), not which call set it.
class ActivityReportingService final : public IActivityReportingService {
public:
    static constexpr const char* ReadyText = "Ready";
    static constexpr std::chrono::milliseconds RevertDelay{1500};

    explicit ActivityReportingService(std::shared_ptr<IUiDispatcher> dispatcher);

    std::string ActivityText() const override;
    void SetActivityText(const std::string& text) override;
    bool IsIdle() const override;
    void SetIsIdle(bool idle) override;

    void ActivityUnderway(const std::string& text) override;
    void SetIdleState(const std::string& text) override;
    void TransientMessage(const std::string& text) override;

private:
    struct State;
    // Posted actions hold it weakly: once the service is gone they do nothing.
    std::shared_ptr<State> state_;
};

}  // namespace Ulzo::Services
