/*
 * Checks handlers attached to a widget's events: tunnel handlers run before the widget, bubble
 * handlers after it, and a shared handled flag decides who else gets the event. A line edit inside
 * a key-logging parent is the target, so the tests can tell whether a key stopped at a handler, at
 * the box or went on to the parent. Keys are sent through Press, whose result says whether
 * anything accepted them.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "Vantel/Controls/Input/Primitives/RoutedEvents.h"

using namespace Vantel::Controls::Primitives;

namespace {

// Records the keys that reach it unhandled from its children.
class KeyLog final : public QWidget {
public:
    std::vector<int> Keys;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        Keys.push_back(event->key());
        // Logging a key must not count as handling it, so the event is passed on as unaccepted.
        event->ignore();
    }
};

TEST(RoutedEventsTest, BubbleHandlersRunAfterTheTargetAndSeeWhetherItHandledTheKey) {
    KeyLog parent;
    auto* box = new QLineEdit(&parent);
    std::vector<std::string> order;
    auto tunnel = RoutedEvents::AddHandler(*box, QEvent::KeyPress, RoutingStrategy::Tunnel, [&](QEvent&, bool&) {
        // The text is read at the moment of the call: "tunnel:" with nothing behind it proves that
        // the handler ran before the a was inserted.
        order.push_back("tunnel:" + box->text().toStdString());
    });
    auto unhandledOnly = RoutedEvents::AddHandler(*box, QEvent::KeyPress, RoutingStrategy::Bubble,
                                                  [&](QEvent&, bool&) { order.push_back("bubble"); });
    // The final true asks for handled events as well. The handler above lacks it and is therefore
    // skipped for the a, which the box handles, but runs for F5.
    auto everything = RoutedEvents::AddHandler(
        *box, QEvent::KeyPress, RoutingStrategy::Bubble,
        [&](QEvent&, bool& handled) { order.push_back(std::string("seen:") + (handled ? "handled" : "unhandled")); },
        true);

    InputTests::Press(*box, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(order, (std::vector<std::string>{"tunnel:", "seen:handled"})) << "the box inserted the a first";
    EXPECT_EQ(box->text(), QStringLiteral("a")) << "the box saw the key once";
    EXPECT_TRUE(parent.Keys.empty());

    order.clear();
    InputTests::Press(*box, Qt::Key_F5);
    EXPECT_EQ(order, (std::vector<std::string>{"tunnel:a", "bubble", "seen:unhandled"}));
    EXPECT_EQ(parent.Keys, std::vector<int>{Qt::Key_F5}) << "an unhandled key still reaches the parent";
}

TEST(RoutedEventsTest, ATunnelHandlerThatHandlesKeepsTheEventFromTheTargetAndDetachingRemovesIt) {
    KeyLog parent;
    auto* box = new QLineEdit(&parent);
    auto swallow = RoutedEvents::AddHandler(*box, QEvent::KeyPress, RoutingStrategy::Tunnel,
                                            [](QEvent&, bool& handled) { handled = true; });
    // Press reports true although the box never saw the key: setting the flag in the handler is
    // enough to mark the event as accepted.
    EXPECT_TRUE(InputTests::Press(*box, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(parent.Keys.empty());

    swallow.Detach();
    InputTests::Press(*box, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(box->text(), QStringLiteral("a"));
}

}  // namespace
