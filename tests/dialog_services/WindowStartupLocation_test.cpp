#include "dialog_services/WindowStartupLocation.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

using Ulzo::DialogServices::PlaceWindow;
using Ulzo::DialogServices::WindowStartupLocation;

namespace {

// A window whose content asks for 300 x 200.
struct Window {
    Window() {
        auto* layout = new QVBoxLayout(&widget);
        auto* content = new QWidget;
        content->setMinimumSize(300, 200);
        layout->addWidget(content);
    }
    QWidget widget;
};

}  // namespace

TEST(WindowStartupLocationTest, AWindowKeepsTheSizeItWasGivenAndIsCentred) {
    Window sized;
    sized.widget.resize(800, 500);
    PlaceWindow(&sized.widget, WindowStartupLocation::CenterScreen);
    EXPECT_EQ(sized.widget.size(), QSize(800, 500));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(sized.widget.frameGeometry().center().x() - screen.center().x()), 1);

    // Too small for its content: it grows as far as the content needs.
    Window small;
    small.widget.resize(100, 500);
    PlaceWindow(&small.widget, WindowStartupLocation::CenterScreen);
    EXPECT_GE(small.widget.width(), 300);
    EXPECT_EQ(small.widget.height(), 500);

    // Never sized: the content decides.
    Window unsized;
    PlaceWindow(&unsized.widget, WindowStartupLocation::CenterScreen);
    EXPECT_EQ(unsized.widget.size(), unsized.widget.sizeHint());
}
