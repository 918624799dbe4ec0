#pragma once

#include <memory>
#include <string>

#include "library/ObservableObject.h"
#include "records/Studies.h"

namespace Vantel::Controls::SwissEph::ViewModels {

// A study on screen: its identity and name, read from and written to the
// model, and the flags every study has.
class StudyViewModel : public Library::ObservableObject {
public:
    explicit StudyViewModel(std::shared_ptr<RecordGenerators::Studies::IStudy> study);
    ~StudyViewModel() override = default;

    const std::string& Id() const { return study_->Id(); }
    const std::string& Name() const { return study_->Name(); }
    void SetName(const std::string& value);

    bool IsDirty() const { return isDirty_; }
    void SetIsDirty(bool value) { SetProperty(isDirty_, value, "IsDirty"); }
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool value) { SetProperty(isLocked_, value, "IsLocked"); }
    bool IsParametersDefined() const { return isParametersDefined_; }
    void SetIsParametersDefined(bool value) { SetProperty(isParametersDefined_, value, "IsParametersDefined"); }

protected:
    // Writes a setting that lives in the model, framed by the changing and
    // changed notifications, only when it differs; returns whether it did.
    template <class V, class Read, class Write>
    bool WriteThrough(Read read, Write write, const V& value, std::string_view propertyName) {
        struct ModelSlot {
            Read& read;
            Write& write;
            bool operator==(const V& other) const { return read() == other; }
            ModelSlot& operator=(const V& other) {
                write(other);
                return *this;
            }
        } slot{read, write};
        return SetProperty(slot, value, propertyName);
    }

    // Only ever towards dirty: the workspace clears the flag when it saves.
    void MarkDirty() { SetIsDirty(true); }
    // For construction, when nobody listens yet.
    void InitializeIsLocked(bool value) { isLocked_ = value; }
    void InitializeIsParametersDefined(bool value) { isParametersDefined_ = value; }

private:
    std::shared_ptr<RecordGenerators::Studies::IStudy> study_;
    bool isDirty_ = false;
    bool isLocked_ = false;
    bool isParametersDefined_ = false;
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
