#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "MainWindowTestSupport.h"
#include "study_kind_views/StudyViewHost.h"
#include "study_views/RecordStatsView.h"

namespace {

// Notes the widgets told that their style changed, as a newly set style sheet
// or style tells every widget it reaches.
class RestyledWidgets final : public QObject {
public:
    RestyledWidgets() { qApp->installEventFilter(this); }
    ~RestyledWidgets() override { qApp->removeEventFilter(this); }

    bool Contains(const QWidget& widget) const { return std::ranges::find(widgets_, &widget) != widgets_.end(); }
    int Within(const QWidget& root) const {
        return static_cast<int>(std::ranges::count_if(widgets_, [&root](const QPointer<QWidget>& widget) {
            return widget && (widget == &root || root.isAncestorOf(widget));
        }));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::StyleChange && watched->isWidgetType())
            widgets_.push_back(static_cast<QWidget*>(watched));
        return false;
    }

private:
    std::vector<QPointer<QWidget>> widgets_;
};

// The text colour of the first field caption on screen in a study view.
QColor CaptionText(const QWidget& studyView) {
    for (const auto* label : studyView.findChildren<QLabel*>())
        if (label->isVisible() && label->property("class").toString().contains(QStringLiteral("regularLabel")))
            return label->palette().color(QPalette::WindowText);
    return {};
}

// The light theme's primary text at the captions' 95 %.
constexpr QRgb LightCaption = 0xF214181E;

}  // namespace

// A switch is a palette change: no style sheet or style is set again (either
// would restyle every widget, the window's own sheet was set twice), the study
// shown takes the new colours at once, and a study out of sight is left alone
// until it is shown.
TEST_F(MainWindowTest, ASwitchRestylesNoWidgetAndRecoloursAHiddenStudyWhenShown) {
    Start();
    AddGeocentricStudy();
    AddGeocentricStudy();
    QApplication::processEvents();
    auto* host = Find<Ulzo::StudyKindViews::StudyViewHost>("StudyContentControl");
    ASSERT_NE(host, nullptr);
    const QWidget* shown = host->CurrentView();
    const QWidget* hidden = host->ViewOf(Workspace().StudyViewModels()[0]);
    ASSERT_TRUE(shown && hidden && shown != hidden);
    const QString applicationSheet = qApp->styleSheet();
    const QString windowSheet = Window().styleSheet();
    const QStyle* style = QApplication::style();

    RestyledWidgets restyled;
    Action("ToggleThemeMenuItem")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(restyled.Contains(Window()));
    EXPECT_EQ(restyled.Within(*hidden), 0);
    EXPECT_EQ(qApp->styleSheet(), applicationSheet);
    EXPECT_EQ(Window().styleSheet(), windowSheet);
    EXPECT_EQ(QApplication::style(), style);
    EXPECT_EQ(CaptionText(*shown).rgba(), LightCaption);

    Workspace().SetSelectedStudyViewModel(Workspace().StudyViewModels()[0]);
    QApplication::processEvents();
    ASSERT_EQ(host->CurrentView(), hidden);
    EXPECT_EQ(CaptionText(*hidden).rgba(), LightCaption);
    // Its records strip's own sheet, left at the switch, is the light one now.
    const auto* strip = hidden->findChild<Ulzo::StudyViews::RecordStatsView*>();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->styleSheet().contains(QStringLiteral("color: #ff14181e")));
}
