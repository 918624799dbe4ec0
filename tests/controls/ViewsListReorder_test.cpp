/*
 * Tests reordering a list with Alt+arrow keys and by dragging, against a four-row model in a live
 * window. The reorder objects do not change the model themselves: they report a move as a pair of
 * rows to a callback, and the fixture records the pair and applies it. Drag tests pass in a
 * function that takes the place of the platform's drag loop and sends enter, move and drop events
 * directly, so a whole drag finishes inside the mouse move that starts it. What is then checked is
 * the recorded moves, the row order, the ghost widget and the log.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QTest>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "LogCapture.h"
#include "controls/ListBoxDragReorder.h"
#include "controls/ListBoxKeyboardReorder.h"
#include "controls/ThemeResources.h"

namespace {

using namespace Ulzo::Controls;

struct Study {
    QString Name;
};
using StudyPtr = std::shared_ptr<Study>;
using Move = std::pair<int, int>;

// A list of studies whose owner applies the moves it is told about.
class StudiesList : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Alpha", "Beta", "Gamma", "Delta"}) {
            auto study = std::make_shared<Study>(Study{name});
            auto* item = new QStandardItem(study->Name);
            // The shared pointer itself is kept under the user role, with the same type that the
            // reorder templates are instantiated with.
            item->setData(QVariant::fromValue(study), Qt::UserRole);
            model.appendRow(item);
        }
        listBox->setModel(&model);
        listBox->setGeometry(0, 0, 200, 300);
        overlay->setGeometry(0, 0, 300, 400);
        // The overlay is created after the list and covers it, so without this attribute it would
        // take pointer input meant for the rows.
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        window.resize(300, 400);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The target is the row's index after it has been taken out. Move (0, 2) on Alpha, Beta,
    // Gamma, Delta first leaves Beta, Gamma, Delta, and inserting at 2 gives Beta, Gamma, Alpha,
    // Delta.
    void ApplyMove(int from, int to) {
        moves.emplace_back(from, to);
        const auto row = model.takeRow(from);
        model.insertRow(to, row);
    }
    QString NameAt(int row) const { return model.item(row)->text(); }
    // In viewport coordinates, which is what the mouse and drag events sent to the viewport
    // expect.
    QPoint CentreOf(int row) const { return listBox->visualRect(model.index(row, 0)).center(); }
    void Select(int row) { listBox->setCurrentIndex(model.index(row, 0)); }

    QWidget window;
    QListView* listBox = new QListView(&window);
    QWidget* overlay = new QWidget(&window);
    QStandardItemModel model;
    std::vector<Move> moves;
};

using KeyboardReorderTest = StudiesList;

TEST_F(KeyboardReorderTest, AltArrowsMoveTheSelectedItemAndKeepItFocused) {
    ListBoxKeyboardReorder<StudyPtr> reorder(listBox, [this](int from, int to) { ApplyMove(from, to); });
    listBox->setFocus();
    Select(1);
    QTest::keyClick(listBox, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(moves, (std::vector<Move>{{1, 2}}));
    // The move itself was reported during the key press; selection and focus are checked only once
    // pending events have run.
    QApplication::processEvents();
    EXPECT_EQ(NameAt(2), "Beta");
    EXPECT_EQ(listBox->currentIndex().row(), 2);
    EXPECT_TRUE(listBox->hasFocus());

    // Nothing is reselected in between, so this moves Beta back only if the selection followed it
    // to row 2.
    QTest::keyClick(listBox, Qt::Key_Up, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(NameAt(1), "Beta");
    EXPECT_EQ(listBox->currentIndex().row(), 1);
}

TEST_F(KeyboardReorderTest, MovesPastEitherEndAreSwallowedWithoutAMove) {
    ListBoxKeyboardReorder<StudyPtr> reorder(listBox, [this](int from, int to) { ApplyMove(from, to); });
    listBox->setFocus();
    Select(0);
    QTest::keyClick(listBox, Qt::Key_Up, Qt::AltModifier);
    Select(3);
    QTest::keyClick(listBox, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(listBox->currentIndex().row(), 3);
    // An argument of 0 leads nowhere, and the result says that no move was made.
    EXPECT_FALSE(reorder.MoveSelectedItem(0));
}

TEST_F(KeyboardReorderTest, OtherArrowKeysKeepTheirUsualMeaning) {
    ListBoxKeyboardReorder<StudyPtr> reorder(listBox, [this](int from, int to) { ApplyMove(from, to); });
    listBox->setFocus();
    Select(1);
    QTest::keyClick(listBox, Qt::Key_Down);
    EXPECT_EQ(listBox->currentIndex().row(), 2);
    // Alt combined with Control does not count as the reorder shortcut, so no move is reported.
    QTest::keyClick(listBox, Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(moves.empty());
}

class DragReorderTest : public StudiesList {
protected:
    using Reorder = ListBoxDragReorder<StudyPtr>;

    // Plays the drag-and-drop: the pointer passes over the given rows' centres,
    // or the given points, then drops at the last.
    Reorder::DragStarter DropAt(std::vector<QPointF> path) {
        // The path is copied into the function because it runs after DropAt has returned. It must
        // hold at least one point, as the first and last are read without a check.
        return [this, path](QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions allowed) {
            ++dragsStarted;
            EXPECT_EQ(data->formats(), QStringList{QString::fromLatin1(Reorder::DragMimeType)})
                << "no text that another application would take";
            EXPECT_EQ(allowed, Qt::MoveAction);
            QDragEnterEvent enter(path.front().toPoint(), allowed, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(source, &enter);
            // Taken after the enter event and before the first move event, so it is the position
            // at which the ghost was first placed.
            if (reorder && reorder->Ghost()) ghostAtStart = reorder->Ghost()->pos();
            for (const QPointF& point : path) {
                QDragMoveEvent move(point.toPoint(), allowed, data.get(), Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(source, &move);
                // Overwritten at each point, so after the drag it tells how the last move event
                // was answered.
                acceptedMove = move.isAccepted() && move.dropAction() == Qt::MoveAction;
                if (reorder && reorder->Ghost()) ghostPositions.push_back(reorder->Ghost()->pos());
            }
            QDropEvent drop(path.back(), allowed, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(source, &drop);
        };
    }

    // A repeated call builds the new object before the assignment destroys the old one, so both
    // exist for a moment. Settings made on the old object, such as its logger, do not carry over.
    void Make(Reorder::DragStarter starter, Reorder::GhostContentFactory factory = DefaultGhost()) {
        reorder = std::make_unique<Reorder>(listBox, overlay, 248, std::move(factory),
                                            [this](int from, int to) { ApplyMove(from, to); }, std::move(starter));
    }

    static Reorder::GhostContentFactory DefaultGhost() {
        return [](const StudyPtr& study) { return new QLabel(study->Name); };
    }

    void Press(QPointF at, Qt::MouseButton button = Qt::LeftButton) {
        pressPoint = at;
        QMouseEvent press(QEvent::MouseButtonPress, at, listBox->viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(listBox->viewport(), &press);
    }
    // Offsets count from the press point, not from the previous move: MoveBy(4, 4) followed by
    // MoveBy(-4, -4) ends four units up and left of the press.
    void MoveBy(double dx, double dy, Qt::MouseButtons buttons = Qt::LeftButton) {
        const QPointF at = pressPoint + QPointF(dx, dy);
        QMouseEvent move(QEvent::MouseMove, at, listBox->viewport()->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(listBox->viewport(), &move);
    }
    // The default of 10 units sideways is beyond the drag threshold, so the drag starts and ends
    // within this call.
    void DragRow(int row, double dx = 10, double dy = 0) {
        Press(CentreOf(row));
        MoveBy(dx, dy);
    }

    // A member of the derived fixture, so it is destroyed before the window, list and model in the
    // base.
    std::unique_ptr<Reorder> reorder;
    QPointF pressPoint;
    // Counted by the functions DropAt makes; tests that pass their own function leave it at 0.
    int dragsStarted = 0;
    bool acceptedMove = false;
    std::vector<QPoint> ghostPositions;
    QPoint ghostAtStart;
};

TEST_F(DragReorderTest, ADragStartsOnlyBeyondFourUnits) {
    Make(DropAt({CentreOf(2)}));
    Press(CentreOf(0));
    // The diagonal distance here is about 5.7, yet no drag starts: the limit of 4 applies to each
    // axis separately, and exactly 4 is still within it.
    MoveBy(4, 4);
    MoveBy(-4, -4);
    EXPECT_EQ(dragsStarted, 0);
    MoveBy(4.5, 0);
    EXPECT_EQ(dragsStarted, 1);
    EXPECT_EQ(moves, (std::vector<Move>{{0, 2}}));
    EXPECT_EQ(NameAt(2), "Alpha");
}

TEST_F(DragReorderTest, DropsOnItselfReportNothingAndBelowTheLastMoveToTheEnd) {
    Make(DropAt({CentreOf(1)}));
    DragRow(1);
    EXPECT_TRUE(moves.empty());

    // Close to the viewport's bottom edge, below the four rows. The expected target is 3 and not
    // 4, because the dragged row no longer counts once it is taken out.
    const QPointF emptySpace(20, listBox->viewport()->height() - 5);
    Make(DropAt({emptySpace}));
    DragRow(0);
    EXPECT_EQ(moves, (std::vector<Move>{{0, 3}}));
    EXPECT_EQ(NameAt(3), "Alpha");
}

TEST_F(DragReorderTest, ARightButtonPressOrAReleaseBeforeTheThresholdStartsNothing) {
    Make(DropAt({CentreOf(2)}));
    Press(CentreOf(0), Qt::RightButton);
    MoveBy(20, 20, Qt::RightButton);
    Press(CentreOf(0));
    QMouseEvent release(QEvent::MouseButtonRelease, pressPoint, listBox->viewport()->mapToGlobal(pressPoint), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(listBox->viewport(), &release);
    // The move still claims a held left button, so what prevents the drag is that the release made
    // the list forget the press.
    MoveBy(20, 20);
    EXPECT_EQ(dragsStarted, 0);
}

TEST_F(DragReorderTest, TheGhostFollowsThePointerAfterTheFirstDragOverAndGoesAway) {
    Make(DropAt({CentreOf(1), CentreOf(2), CentreOf(3)}));
    DragRow(0);
    ASSERT_EQ(ghostPositions.size(), 3u);
    EXPECT_EQ(ghostPositions[0], ghostAtStart);  // the first drag-over leaves it where the drag began
    EXPECT_NE(ghostPositions[1], ghostPositions[0]);
    EXPECT_NE(ghostPositions[2], ghostPositions[1]);
    EXPECT_TRUE(acceptedMove);
    EXPECT_EQ(reorder->Ghost(), nullptr);
    EXPECT_FALSE(reorder->IsDragging());
    // A label is a QFrame too, so ghost content left behind in the overlay would be counted as
    // well.
    EXPECT_EQ(overlay->findChildren<QFrame*>().size(), 0);
}

TEST_F(DragReorderTest, GhostTakesItsWidthAndTheThemeBackgroundOrNone) {
    QString styleDuringDrag;
    int widthDuringDrag = 0;
    // Looks at the ghost while the drag is running and sends no drop, so the rows keep their order
    // and row 0 can be dragged again.
    auto inspect = [&](QWidget*, std::unique_ptr<QMimeData>, Qt::DropActions) {
        ASSERT_NE(reorder->Ghost(), nullptr);
        styleDuringDrag = reorder->Ghost()->styleSheet();
        widthDuringDrag = reorder->Ghost()->width();
    };
    Make(inspect);
    DragRow(0);
    EXPECT_EQ(widthDuringDrag, 248);
    EXPECT_TRUE(styleDuringDrag.isEmpty());

    ThemeResources::Instance().SetLookup([](const QString& key) -> std::optional<QColor> {
        if (key == "DragGhostBackgroundColor") return QColor::fromRgba(0xFFD3D8DF);
        return std::nullopt;
    });
    // Uses the same reorder object as the first drag, which shows that the colour is looked up for
    // each drag and not kept from construction.
    DragRow(0);
    // The theme instance is shared by the whole process, so the lookup is cleared before later
    // tests can see it.
    ThemeResources::Instance().SetLookup({});
    EXPECT_TRUE(styleDuringDrag.contains("#ffd3d8df"));
}

TEST_F(DragReorderTest, WithoutGhostContentTheDropStillWorks) {
    Make(DropAt({CentreOf(1), CentreOf(2)}), [](const StudyPtr&) -> QWidget* { return nullptr; });
    DragRow(0);
    EXPECT_TRUE(ghostPositions.empty());
    EXPECT_EQ(moves, (std::vector<Move>{{0, 2}}));
}

TEST_F(DragReorderTest, DragOverWithoutADragOfOursIsRefused) {
    Make(DropAt({CentreOf(1)}));
    QMimeData data;
    data.setText("elsewhere");
    QDragEnterEvent enter(CentreOf(1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listBox->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(CentreOf(1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listBox->viewport(), &drop);
    EXPECT_TRUE(moves.empty());
}

TEST_F(DragReorderTest, WhileADragRunsATextDragFromElsewhereIsRefused) {
    bool enterAccepted = true;
    Make([&](QWidget* source, std::unique_ptr<QMimeData>, Qt::DropActions allowed) {
        QMimeData foreign;
        // The text equals the reorder's own drag text, so a check on text alone would let this
        // foreign data in.
        foreign.setText(QString::fromLatin1(Reorder::DragText));
        QDragEnterEvent enter(CentreOf(2), allowed, &foreign, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(source, &enter);
        enterAccepted = enter.isAccepted();
        QDropEvent drop(CentreOf(2), allowed, &foreign, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(source, &drop);
    });
    DragRow(0);
    EXPECT_FALSE(enterAccepted);
    EXPECT_TRUE(moves.empty());
}

TEST_F(DragReorderTest, FailedDragsAreLoggedByKindAndCleanedUp) {
    const auto capture = LogCapture::Install();
    // The exception is thrown inside event delivery, so the reorder object has to catch it: the
    // platform kind becomes a warning, other exceptions an error.
    Make([](QWidget*, std::unique_ptr<QMimeData>, Qt::DropActions) { throw DragDropPlatformException("refused"); });
    reorder->SetLogger(Ulzo::Core::GetLogger("Ulzo.MainWindow"));
    DragRow(0);
    Make([](QWidget*, std::unique_ptr<QMimeData>, Qt::DropActions) { throw std::runtime_error("broken"); });
    reorder->SetLogger(Ulzo::Core::GetLogger("Ulzo.MainWindow"));
    DragRow(0);
    // Without a logger the failure is swallowed.
    Make([](QWidget*, std::unique_ptr<QMimeData>, Qt::DropActions) { throw std::runtime_error("quiet"); });
    DragRow(0);
    LogCapture::Uninstall();

    using Ulzo::Core::LogLevel;
    // One message per level also shows that the third drag, which had no logger, wrote nothing.
    EXPECT_EQ(capture->Messages(LogLevel::Warning),
              (std::vector<std::string>{"List reorder drag was aborted by the drag-drop subsystem"}));
    EXPECT_EQ(capture->Messages(LogLevel::Error), (std::vector<std::string>{"List reorder drag-and-drop failed"}));
    EXPECT_EQ(overlay->findChildren<QFrame*>().size(), 0);
    EXPECT_FALSE(reorder->IsDragging());
}

}  // namespace
