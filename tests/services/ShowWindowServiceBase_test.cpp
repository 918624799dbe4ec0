/*
 * Checks how a dialog service turns plain arguments into picker options and the picker's answer
 * into an optional path. A fake storage provider records the options and answers with what the
 * test has set, so no real dialog opens. The service gets its provider through a callback, which
 * lets a test take the window away after the service has been built.
 */
#include "services/ShowWindowServiceBase.h"

#include <gtest/gtest.h>

#include "core/Exceptions.h"

using namespace Ulzo::Services;

namespace {

class FakeStorageProvider final : public IStorageProvider {
public:
    // The answer of both pickers; a test sets it before it opens a dialog.
    std::vector<PickedFile> Picked;
    FilePickerOpenOptions LastOpen;
    FilePickerSaveOptions LastSave;

    QFuture<std::vector<PickedFile>> OpenFilePicker(const FilePickerOpenOptions& options) override {
        LastOpen = options;
        // A future that is already finished needs no event loop, so result() returns without
        // waiting.
        return QtFuture::makeReadyFuture(Picked);
    }
    QFuture<std::optional<PickedFile>> SaveFilePicker(const FilePickerSaveOptions& options) override {
        LastSave = options;
        // Saving yields one file at most: the first of Picked, or nullopt when there is none,
        // which is how a cancel looks here.
        if (Picked.empty()) return QtFuture::makeReadyFuture(std::optional<PickedFile>());
        return QtFuture::makeReadyFuture(std::optional<PickedFile>(Picked.front()));
    }
};

class ShowWindowServiceBaseTest : public testing::Test {
protected:
    // The fake pickers answer at once, so the answer is ready when the call returns.
    std::optional<std::string> Open() {
        return service
            .ShowOpenFileDialogAsync("Open Workspace", "Ulzo Workspace", {"*.ulzo"}, {"public.json"},
                                     {"application/json"})
            .result();
    }
    std::optional<std::string> Save() {
        return service
            .ShowSaveFileDialogAsync("Export Records", "Study", ".csv", "CSV Files", {"*.csv"},
                                     {"public.comma-separated-values-text"}, {"text/csv"})
            .result();
    }

    std::shared_ptr<FakeStorageProvider> provider = std::make_shared<FakeStorageProvider>();
    bool hasWindow = true;
    // Captures this and not the values, so a change of hasWindow made later in a test still
    // reaches the service.
    ShowWindowServiceBase service{[this]() -> std::shared_ptr<IStorageProvider> {
        return hasWindow ? provider : nullptr;
    }};
};

}  // namespace

TEST_F(ShowWindowServiceBaseTest, PickersReceiveOneFileTypeAndReturnTheLocalPath) {
    provider->Picked = {PickedFile{"/home/u/w.ulzo"}};
    EXPECT_EQ(Open(), "/home/u/w.ulzo");
    EXPECT_EQ(provider->LastOpen.Title, "Open Workspace");
    EXPECT_FALSE(provider->LastOpen.AllowMultiple);
    // The name, the patterns and the type lists are passed as separate arguments but arrive
    // together as one file type.
    ASSERT_EQ(provider->LastOpen.FileTypeFilter.size(), 1u);
    EXPECT_EQ(provider->LastOpen.FileTypeFilter[0].Name, "Ulzo Workspace");
    EXPECT_EQ(provider->LastOpen.FileTypeFilter[0].MimeTypes, std::vector<std::string>{"application/json"});

    EXPECT_EQ(Save(), "/home/u/w.ulzo");
    EXPECT_EQ(provider->LastSave.SuggestedFileName, "Study");
    EXPECT_EQ(provider->LastSave.DefaultExtension, ".csv");
    EXPECT_EQ(provider->LastSave.FileTypeChoices.at(0).Patterns, std::vector<std::string>{"*.csv"});
}

TEST_F(ShowWindowServiceBaseTest, NoWindowACancelOrAFileWithoutLocalPathGiveNothing) {
    provider->Picked = {};
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Save());
    provider->Picked = {PickedFile{std::nullopt}};
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Save());
    hasWindow = false;
    // A usable file is set on purpose, so only the missing provider can explain the absent result.
    provider->Picked = {PickedFile{"/x"}};
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Save());
    // A missing callback is refused at construction, whereas a callback that returns null is an
    // ordinary state that just gives no path.
    EXPECT_THROW(ShowWindowServiceBase(nullptr), Ulzo::Core::ArgumentException);
}
