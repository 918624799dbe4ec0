/*
 * Checks that the layout one service remembers is found by the next, and that a file of another
 * shape counts as no layout. Restart builds a new service over the same data service and executor,
 * which plays the part of a new session.
 */
#include "services/WindowLayoutService.h"

#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "SettingsFileTestSupport.h"

using namespace Ulzo::Services;
using ServicesTest::ReadFile;
using ServicesTest::WriteFile;
namespace fs = std::filesystem;

namespace {

class WindowLayoutServiceTest : public ServicesTest::SettingsFileTest {
protected:
    // A new service over the same folder: what the next session finds.
    std::unique_ptr<WindowLayoutService> Restart() {
        return std::make_unique<WindowLayoutService>(dataService, executor);
    }

    fs::path file = dataHome / "Ulzo" / "WindowLayout.json";
};

}  // namespace

TEST_F(WindowLayoutServiceTest, TheLastLayoutOutlivesTheSession) {
    EXPECT_EQ(Restart()->Stored(), std::nullopt) << "nothing the first time";
    const WindowLayout last{-20, 35, 1440, 810, true, {300, 1125}};
    {
        // The service is destroyed at the end of this block, and by then the last layout has to be
        // on its way to disk, because the next Restart expects it.
        auto service = Restart();
        // Twenty quick changes, as when a window is dragged; only the one remembered after them
        // may survive.
        for (int i = 0; i < 20; ++i) service->Remember({i, i, 1200 + i, 600, false, {250, 935}});
        service->Remember(last);
    }
    EXPECT_EQ(Restart()->Stored(), last);
    // Pins the exact text: keys in alphabetical order, two-space indents, no newline at the end.
    // The negative X is kept as it is.
    EXPECT_EQ(ReadFile(file),
              "{\n  \"Height\": 810,\n  \"Maximized\": true,\n  \"SplitterSizes\": [\n    300,\n    1125\n  ],\n"
              "  \"Width\": 1440,\n  \"X\": -20,\n  \"Y\": 35\n}");

    // At exit the executor may be shut down first; the layout is still kept.
    auto service = Restart();
    executor->Shutdown();
    // This service is still alive when the next one reads, so the write cannot have been left to
    // its destructor.
    service->Remember({1, 2, 1300, 700, false, {}});
    EXPECT_EQ(Restart()->Stored(), (WindowLayout{1, 2, 1300, 700, false, {}}));
}

TEST_F(WindowLayoutServiceTest, AFileOfAnotherShapeGivesNoLayout) {
    // Each text departs from the expected shape in its own way. No value is converted: "1300" is
    // no number, 1.5 is not rounded, 1 is not true, and 99999999999 lies beyond the 2147483647 a
    // 32-bit int can hold.
    const char* const texts[] = {
        R"({"X": 1, "Y": 2, "Width": 1300, "Maximized": false, "SplitterSizes": []})",  // no height
        R"({"X": 1, "Y": 2, "Width": "1300", "Height": 700, "Maximized": false, "SplitterSizes": []})",
        R"({"X": 1.5, "Y": 2, "Width": 1300, "Height": 700, "Maximized": false, "SplitterSizes": []})",
        R"({"X": 1, "Y": 2, "Width": 99999999999, "Height": 700, "Maximized": false, "SplitterSizes": []})",
        R"({"X": 1, "Y": 2, "Width": 1300, "Height": 700, "Maximized": 1, "SplitterSizes": []})",
        R"({"X": 1, "Y": 2, "Width": 1300, "Height": 700, "Maximized": false, "SplitterSizes": [250, "x"]})",
        R"({"X": 1, "Y": 2, "Width": 1300, "Height": 700, "Maximized": false, "SplitterSizes": 250})",
        "[1, 2, 1300, 700]",
        "{\"X\": 1, \"Y\"",
        "",
    };
    // No service stores anything in this test, so the folder is made by hand.
    fs::create_directories(file.parent_path());
    for (const char* text : texts) {
        WriteFile(file, text);
        EXPECT_EQ(Restart()->Stored(), std::nullopt) << text;
    }
}
