#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "objectmodel/PropertyChange.h"
#include "records/Studies.h"

namespace Ulzo::StudyViewModels {

// A study on screen: its identity and name, read from and written to the
// model, and the flags every study has, each a property with its change
// signal.
class StudyViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool IsDirty READ IsDirty WRITE SetIsDirty NOTIFY IsDirtyChanged)
    Q_PROPERTY(bool IsLocked READ IsLocked WRITE SetIsLocked NOTIFY IsLockedChanged)
    Q_PROPERTY(bool IsWorkspaceLocked READ IsWorkspaceLocked WRITE SetIsWorkspaceLocked NOTIFY IsWorkspaceLockedChanged)
    Q_PROPERTY(bool IsParametersDefined READ IsParametersDefined WRITE SetIsParametersDefined NOTIFY
                   IsParametersDefinedChanged)

public:
    explicit StudyViewModel(std::shared_ptr<Ulzo::Records::IStudy> study);
    ~StudyViewModel() override = default;

    const std::string& Id() const { return study_->Id(); }
    const std::string& Name() const { return study_->Name(); }
    void SetName(const std::string& value);

    bool IsDirty() const { return isDirty_; }
    void SetIsDirty(bool value);
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool value);
    bool IsParametersDefined() const { return isParametersDefined_; }
    void SetIsParametersDefined(bool value);
    // Whether the workspace holding the study is locked, while it is opened
    // or saved on a worker: the study's commands that change or read its
    // records wait meanwhile. Set by the workspace.
    bool IsWorkspaceLocked() const { return isWorkspaceLocked_; }
    void SetIsWorkspaceLocked(bool value);

signals:
    void NameChanged();
    void IsDirtyChanged();
    void IsLockedChanged();
    void IsWorkspaceLockedChanged();
    void IsParametersDefinedChanged();

protected:
    // Writes a setting that lives in the model, then raises its signal, only
    // when it differs; returns whether it did.
    template <class V, class Read, class Write, class Owner, class Signal>
    static bool WriteThrough(Read read, Write write, const V& value, Owner* owner, Signal changed) {
        if (read() == value) return false;
        write(value);
        emit(owner->*changed)();
        return true;
    }

    // Only ever towards dirty: the workspace clears the flag when it saves.
    void MarkDirty() { SetIsDirty(true); }
    // For construction, when nobody listens yet.
    void InitializeIsLocked(bool value) { isLocked_ = value; }
    void InitializeIsParametersDefined(bool value) { isParametersDefined_ = value; }

private:
    std::shared_ptr<Ulzo::Records::IStudy> study_;
    bool isDirty_ = false;
    bool isLocked_ = false;
    bool isWorkspaceLocked_ = false;
    bool isParametersDefined_ = false;
};

}  // namespace Ulzo::StudyViewModels
