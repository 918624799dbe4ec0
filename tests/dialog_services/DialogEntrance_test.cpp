/*
 * Two kinds of entrance run through the same steps, one after the other. Each is attached to a
 * child widget before its window shows, since the show starts the fade. The effect and the
 * animation are read while the fade still runs, and a second show then checks that nothing comes
 * back.
 */
#include "dialog_services/DialogEntrance.h"

#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTest>
#include <QWidget>

#include "controls/WidgetMarkers.h"

using namespace Ulzo::DialogServices;

// The content fades in from transparent with a cubic ease-out the first time
// its window shows, and is then drawn without the effect; showing the window
// again fades nothing.
TEST(DialogEntranceTest, TheContentFadesInOnceOverItsClasssDuration) {
    struct Case {
        void (*Attach)(QWidget*);
        const char* StyleClass;
        int Milliseconds;
    };
    const Case cases[] = {{DialogEntrance::Attach, "dialogEntrance", 150}, {AppEntrance::Attach, "appEntrance", 280}};
    for (const Case& c : cases) {
        QWidget window;
        auto* content = new QWidget(&window);
        c.Attach(content);
        EXPECT_TRUE(Ulzo::Controls::HasStyleClass(content, QString::fromLatin1(c.StyleClass)));
        window.show();
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(content->graphicsEffect());
        ASSERT_NE(effect, nullptr) << c.StyleClass;
        // No event loop has run since show(), so the animation still stands at its start value.
        EXPECT_EQ(effect->opacity(), 0.0);
        auto* animation = content->findChild<QPropertyAnimation*>();
        ASSERT_NE(animation, nullptr) << c.StyleClass;
        EXPECT_EQ(animation->duration(), c.Milliseconds);
        EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::OutCubic);
        // The wait ends as soon as the effect is gone; ten times the duration (1500 ms for 150)
        // only leaves room for a slow machine. The effect is deleted by then, so its pointer must
        // not be used below.
        EXPECT_TRUE(QTest::qWaitFor([&] { return content->graphicsEffect() == nullptr; }, c.Milliseconds * 10))
            << c.StyleClass;

        window.hide();
        window.show();
        EXPECT_EQ(content->graphicsEffect(), nullptr) << c.StyleClass;
    }
}
