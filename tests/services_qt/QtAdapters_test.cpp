/*
 * Checks the Qt adapters for dispatching, clipboard, documentation and file pickers against a
 * running QApplication. Posted actions and picker answers arrive through the event loop, so those
 * tests drive it with ProcessEventsUntil before they check. The clipboard and the desktop are
 * reached through functions passed in, which lets a test record the URLs opened or act as if there
 * were no window. The picker tests queue a timer before they ask for a dialog, so that it can
 * close or accept the dialog once it is up.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "services/ActivityReportingService.h"
#include "services_qt/ClipboardService.h"
#include "services_qt/DocumentHandlerService.h"
#include "services_qt/QtStorageProvider.h"
#include "services_qt/QtUiDispatcher.h"

using namespace Ulzo::Services;
using namespace Ulzo::ServicesQt;

namespace {

// Runs the event loop until the condition holds or the time is up.
bool ProcessEventsUntil(const std::function<bool()>& condition, int milliseconds = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The loop ends on success or on time, so the condition is asked again to tell which it was.
    return condition();
}

}  // namespace

TEST(QtUiDispatcherTest, ActionsPostedFromAnyThreadRunOnTheUiThreadInOrder) {
    QtUiDispatcher dispatcher;
    const auto uiThread = std::this_thread::get_id();
    std::vector<int> order;
    std::atomic<bool> offThread{false};
    // Joining the thread puts its posts ahead of the one made below, so 1 has to come before 2.
    // The delayed action is posted first of all but runs last, after its 50 ms. The vector needs
    // no lock because the actions all run on the UI thread.
    std::thread([&] {
        dispatcher.PostDelayed(std::chrono::milliseconds(50), [&] { order.push_back(3); });
        dispatcher.Post([&] {
            offThread = offThread || std::this_thread::get_id() != uiThread;
            order.push_back(1);
        });
    }).join();
    dispatcher.Post([&] { order.push_back(2); });
    // A post from the UI thread itself is queued as well and not run on the spot.
    EXPECT_TRUE(order.empty()) << "nothing runs before the event loop";
    EXPECT_TRUE(ProcessEventsUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(offThread);
}

TEST(QtUiDispatcherTest, ActivityReportsFromAPoolThreadReachTheViewOnTheUiThread) {
    ActivityReportingService service(std::make_shared<QtUiDispatcher>());
    const auto uiThread = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    // With no context object, connect calls the lambda directly in the thread that emits. The
    // recorded ids therefore show where the service raises its signals, not where Qt delivered
    // them.
    for (auto changed : {&ActivityReportingService::ActivityTextChanged, &ActivityReportingService::IsIdleChanged})
        QObject::connect(&service, changed, [&] { threads.push_back(std::this_thread::get_id()); });
    std::thread([&] { service.ActivityUnderway("Generating"); }).join();
    // One report raises two signals, the text and the idle state, hence two ids.
    EXPECT_TRUE(ProcessEventsUntil([&] { return threads.size() == 2; }));
    EXPECT_EQ(threads, (std::vector<std::thread::id>{uiThread, uiThread}));
}

TEST(ClipboardServiceTest, PutsPlainTextOnTheClipboardOrDoesNothingWithoutAWindow) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ClipboardService service([clipboard] { return clipboard; });
    // Tabs, CR LF line ends and the degree sign have to come back unchanged.
    service.SetText("Date Time\tSun\r\n2025-01-01\t280°");
    EXPECT_EQ(clipboard->text().toStdString(), "Date Time\tSun\r\n2025-01-01\t280°");

    // The clipboard is looked up through the function, which may answer null. The text set earlier
    // must then still be there.
    ClipboardService noWindow([]() -> QClipboard* { return nullptr; });
    EXPECT_NO_THROW(noWindow.SetText("ignored"));
    EXPECT_EQ(clipboard->text().toStdString(), "Date Time\tSun\r\n2025-01-01\t280°");
}

TEST(DocumentHandlerServiceTest, OpensTheDocumentationAddressThroughTheDesktop) {
    std::vector<QUrl> opened;
    bool succeeds = true;
    DocumentHandlerService service("https://docs.example.com/ulzo", [&](const QUrl& url) {
        opened.push_back(url);
        return succeeds;
    });
    service.OpenDocumentation();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString().toStdString(), "https://docs.example.com/ulzo");

    // The opener's false result is the only sign that the desktop refused, and the service turns
    // it into an exception.
    succeeds = false;
    EXPECT_THROW(service.OpenDocumentation(), Ulzo::Core::InvalidOperationException);
    // Addresses are judged at construction: plain http, a local file, a relative address and one
    // without a host are refused before anything can be opened.
    for (const char* address : {"http://docs.example.com/ulzo", "file:///etc/passwd", "ulzo", "https:///ulzo"})
        EXPECT_THROW(DocumentHandlerService(address, [](const QUrl&) { return true; }), Ulzo::Core::ArgumentException)
            << address;

    // A version without documentation opens nothing.
    opened.clear();
    // An empty address is accepted, unlike the malformed ones above. It means there is no
    // documentation, and the opener is never called.
    DocumentHandlerService none("", [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_FALSE(none.HasDocumentation());
    EXPECT_THROW(none.OpenDocumentation(), Ulzo::Core::InvalidOperationException);
    EXPECT_TRUE(opened.empty());
}

// Without a documentation site, Help > Documentation opens the manual that
// came with the executable: the installed layout's, else the build tree's.
TEST(DocumentHandlerServiceTest, WithoutASiteOpensTheManualInstalledWithTheExecutable) {
    namespace fs = std::filesystem;
    const auto root = fs::temp_directory_path() / "ulzo-manual-lookup";
    const auto bin = root / "bin";
    // Seen from the executable's folder, this is ../share/doc/ulzo/manual.
    const auto installed = root / "share" / "doc" / "ulzo" / "manual" / "index.html";
    const auto besideBuild = bin / "manual" / "index.html";
    // Built the same way for expectation and result, so both agree on how a path is written as a
    // URL.
    const auto fileUrl = [](const fs::path& page) {
        return QUrl::fromLocalFile(QString::fromStdString(page.string())).toString().toStdString();
    };
    const auto write = [](const fs::path& page) {
        fs::create_directories(page.parent_path());
        std::ofstream(page) << "<html></html>";
    };
    struct Case {
        const char* name;
        std::string site;
        std::vector<fs::path> pages;
        std::string opened;  // empty: no documentation
    };
    // The rows give the order of preference. The first installs a manual too and the second
    // provides both, so that the winner has something to win over.
    const std::vector<Case> cases = {
        {"a site wins", "https://docs.example.com/ulzo", {installed}, "https://docs.example.com/ulzo"},
        {"installed layout", "", {installed, besideBuild}, fileUrl(installed)},
        {"build tree", "", {besideBuild}, fileUrl(besideBuild)},
        {"neither", "", {}, ""},
    };
    for (const auto& c : cases) {
        // Pages left by an earlier pass, or by a run that broke off, would otherwise be found and
        // change the answer.
        fs::remove_all(root);
        fs::create_directories(bin);
        for (const auto& page : c.pages) write(page);
        std::vector<QUrl> opened;
        auto service = DocumentHandlerService::ForDeployment(c.site, bin, [&](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
        EXPECT_EQ(service.HasDocumentation(), !c.opened.empty()) << c.name;
        if (c.opened.empty()) {
            EXPECT_THROW(service.OpenDocumentation(), Ulzo::Core::InvalidOperationException) << c.name;
            EXPECT_TRUE(opened.empty()) << c.name;
            // There is nothing to open in this row, so the checks on the opened address do not
            // apply.
            continue;
        }
        service.OpenDocumentation();
        ASSERT_EQ(opened.size(), 1u) << c.name;
        EXPECT_EQ(opened[0].toString().toStdString(), c.opened) << c.name;
    }
    fs::remove_all(root);
}

TEST(QtStorageProviderTest, FileTypesBecomeNameFilters) {
    // Given patterns are used as they are, and "text/csv" adds nothing to the first filter.
    // Without patterns the media type supplies one: application/json becomes *.json.
    const auto filters = QtStorageProvider::NameFilters({{"CSV Files", {"*.csv"}, {}, {"text/csv"}},
                                                         {"Ulzo Workspace", {"*.ulzo", "*.json"}, {}, {}},
                                                         {"JSON", {}, {}, {"application/json"}}});
    EXPECT_EQ(filters.at(0).toStdString(), "CSV Files (*.csv)");
    EXPECT_EQ(filters.at(1).toStdString(), "Ulzo Workspace (*.ulzo *.json)");
    EXPECT_EQ(filters.at(2).toStdString(), "JSON (*.json)");
}

TEST(QtStorageProviderTest, ACancelledPickerGivesNothing) {
    QtStorageProvider provider(nullptr);
    // The timer fires inside the event loop, about 50 ms after the picker is asked for. If no
    // modal dialog is up by then, nothing is closed.
    const auto cancelSoon = [] {
        QTimer::singleShot(50, [] {
            if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
    };
    cancelSoon();
    auto opened = provider.OpenFilePicker({"Open Workspace", {{"Ulzo Workspace", {"*.ulzo"}, {}, {}}}, false});
    ASSERT_TRUE(ProcessEventsUntil([&] { return opened.isFinished(); }));
    // Cancelling still finishes the future with a result, an empty list here and an empty optional
    // for saving, so a caller can read result() either way.
    EXPECT_TRUE(opened.result().empty());
    cancelSoon();
    auto saved =
        provider.SaveFilePicker({"Save Workspace", "Study", ".ulzo", {{"Ulzo Workspace", {"*.ulzo"}, {}, {}}}});
    ASSERT_TRUE(ProcessEventsUntil([&] { return saved.isFinished(); }));
    EXPECT_FALSE(saved.result());
}

TEST(QtStorageProviderTest, ASuggestedNameBecomesAFileNameAndTheDialogOpensInTheLastFolderUsed) {
    // Characters a file name cannot hold become dashes, one for one, inside the name. At its ends
    // nothing of the kind stays: the closing "?" and the outer spaces vanish. A name with nothing
    // left becomes "Records".
    for (const auto& [suggested, expected] : std::vector<std::pair<QString, QString>>{
             {"Moon/Sun: 2000?", "Moon-Sun- 2000"}, {"a\\b*c\"d<e>f|g", "a-b-c-d-e-f-g"}, {"  Plain name  ", "Plain name"},
             {"...", "Records"}, {"", "Records"}, {"Line\nbreak", "Line-break"}})
        EXPECT_EQ(QtStorageProvider::SafeFileName(suggested), expected) << suggested.toStdString();

    // The export of a study named "Moon/Sun: 2000?" used to aim at a folder
    // "Moon" that does not exist.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Only the folder of this path matters; earlier.csv is never created. The call is static, so
    // the provider made after it picks the folder up.
    QtStorageProvider::RememberFolderOf(folder.filePath(QStringLiteral("earlier.csv")));
    QtStorageProvider provider(nullptr);
    QString shownFolder;
    QTimer::singleShot(50, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // Read before accepting, while the dialog is still open.
            shownFolder = dialog->directory().absolutePath();
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    auto answer =
        provider.SaveFilePicker({"Export Records", "Moon/Sun: 2000?", ".csv", {{"CSV Files", {"*.csv"}, {}, {}}}});
    ASSERT_TRUE(ProcessEventsUntil([&] { return answer.isFinished(); }));
    const auto picked = answer.result();
    ASSERT_TRUE(picked && picked->LocalPath);
    EXPECT_EQ(shownFolder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(QString::fromStdString(*picked->LocalPath), QDir(folder.path()).absoluteFilePath(QStringLiteral("Moon-Sun- 2000.csv")));
}
