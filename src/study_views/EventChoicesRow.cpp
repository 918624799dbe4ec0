/*
 * Shows a set of event choices as check boxes and an orb box, and reads them back. The widgets
 * hold the only copy of the state: Show writes an EventChoices into them and Choices builds a new
 * one from them. A user's edit emits ChoicesEdited without a payload, so the listener calls
 * Choices for the result. The first row is driven by a table that pairs each box with its field,
 * and the angle boxes are paired with the available angles by index.
 */
#include "study_views/EventChoicesRow.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "controls/WidgetMarkers.h"

namespace Ulzo::StudyViews {

namespace {

constexpr int ItemGap = 15;

// Adding the new layout to the outer one hands over its ownership, so callers may use the pointer
// but not delete it.
QHBoxLayout* Row(QVBoxLayout* rows) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ItemGap);
    rows->addLayout(row);
    return row;
}

// The kinds on the first row, each a box bound to one choice.
struct Kind {
    // Pointers to members rather than to objects, so that one static table serves every instance:
    // the constructor, Choices and Show each apply them to their own row and choices.
    QCheckBox* EventChoicesRow::* Box;
    bool EventLists::EventChoices::* Choice;
    QString Text;
    QString Name;
    QString Tip;
};

// The order here is the order on screen, left to right. A new kind needs a box member, a field in
// EventChoices and an entry here; the loops then create, read and show it.
const Kind Kinds[] = {
    {&EventChoicesRow::Stations, &EventLists::EventChoices::Stations, QStringLiteral("Stations"),
     QStringLiteral("StationsCheckBox"), QStringLiteral("Where a body turns retrograde or direct, and its retrograde spans")},
    {&EventChoicesRow::Shadows, &EventLists::EventChoices::Shadows, QStringLiteral("Shadows"),
     QStringLiteral("ShadowsCheckBox"), QStringLiteral("The pre- and post-shadow dates of each retrograde span")},
    {&EventChoicesRow::Ingresses, &EventLists::EventChoices::Ingresses, QStringLiteral("Ingresses"),
     QStringLiteral("IngressesCheckBox"), QStringLiteral("Where a body enters a sign")},
    {&EventChoicesRow::DeclinationZero, &EventLists::EventChoices::DeclinationZero, QStringLiteral("Declination 0"),
     QStringLiteral("DeclinationZeroCheckBox"), QStringLiteral("Where a body crosses the celestial equator")},
    {&EventChoicesRow::OutOfBounds, &EventLists::EventChoices::OutOfBounds, QStringLiteral("Out of bounds"),
     QStringLiteral("OutOfBoundsCheckBox"), QStringLiteral("Where a body's declination passes the Sun's greatest")},
    {&EventChoicesRow::LunarPhases, &EventLists::EventChoices::LunarPhases, QStringLiteral("Lunar phases"),
     QStringLiteral("LunarPhasesCheckBox"), QStringLiteral("New Moon, first quarter, Full Moon and last quarter")},
};

}  // namespace

EventChoicesRow::EventChoicesRow(QWidget* parent) : QWidget(parent) {
    Controls::SetAutomationId(this, QStringLiteral("EventChoicesRow"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);

    auto* kinds = Row(rows);
    for (const Kind& kind : Kinds) {
        this->*kind.Box = AddCheckBox(kind.Text, kind.Name, kind.Tip);
        kinds->addWidget(this->*kind.Box);
    }
    kinds->addStretch(1);

    auto* aspects = Row(rows);
    Aspects = AddCheckBox(QStringLiteral("Aspects at"), QStringLiteral("AspectsCheckBox"),
                          QStringLiteral("The exact instants of the ticked angles between every pair of bodies"));
    aspects->addWidget(Aspects);
    auto* angles = new QHBoxLayout;
    angles->setSpacing(8);
    // Boxes are added in the order of the available angles, because Choices and Show match the two
    // lists by index. An angle of 90 would give the text "90°" and the id "Angle90CheckBox".
    for (const double angle : Events::AvailableAspectAngles) {
        const QString degrees = QString::number(angle) + QChar(0x00B0);
        QCheckBox* box = AddCheckBox(degrees, QStringLiteral("Angle%1CheckBox").arg(angle),
                                     QStringLiteral("Aspects of %1").arg(degrees));
        Angles.push_back(box);
        angles->addWidget(box);
    }
    aspects->addLayout(angles);
    auto* orbCaption = new QLabel(QStringLiteral("Orb"), this);
    Controls::SetStyleClasses(orbCaption, QStringLiteral("regularLabel"));
    Orb = new QDoubleSpinBox(this);
    Controls::SetAutomationId(Orb, QStringLiteral("OrbBox"));
    Orb->setRange(0, 15);
    Orb->setSingleStep(0.5);
    Orb->setDecimals(1);
    Orb->setSuffix(QString(QChar(0x00B0)));
    Orb->setToolTip(
        QStringLiteral("Degrees either side of exact; from 0.1 the list also says where each aspect "
                       "enters and leaves its orb"));
    orbCaption->setBuddy(Orb);
    aspects->addWidget(orbCaption);
    aspects->addWidget(Orb);
    aspects->addStretch(1);
    connect(Orb, &QDoubleSpinBox::valueChanged, this, [this] { emit ChoicesEdited(); });
    // No box is ticked yet, so Shadows, the angles and the orb start disabled.
    EnableDependents();
}

QCheckBox* EventChoicesRow::AddCheckBox(const QString& text, const QString& name, const QString& tip) {
    auto* box = new QCheckBox(text, this);
    Controls::SetAutomationId(box, name);
    box->setToolTip(tip);
    // Dependents are updated before the signal, so a listener finds the row already consistent.
    // Both steps use boxes made later in the constructor, so no box may be toggled before it ends.
    connect(box, &QCheckBox::toggled, this, [this] {
        EnableDependents();
        emit ChoicesEdited();
    });
    return box;
}

// Disabling a box leaves its tick. Choices still reports Shadows as chosen while Stations is off,
// and the tick is there again when Stations comes back.
void EventChoicesRow::EnableDependents() {
    Shadows->setEnabled(Stations->isChecked());
    for (QCheckBox* angle : Angles) angle->setEnabled(Aspects->isChecked());
    if (Orb) Orb->setEnabled(Aspects->isChecked());
}

EventLists::EventChoices EventChoicesRow::Choices() const {
    EventLists::EventChoices choices;
    for (const Kind& kind : Kinds) choices.*kind.Choice = (this->*kind.Box)->isChecked();
    choices.Aspects = Aspects->isChecked();
    // Drops whatever angles a new EventChoices starts with, so that only the ticked ones are
    // listed.
    choices.AspectAngles.clear();
    for (std::size_t i = 0; i < Angles.size(); ++i)
        if (Angles[i]->isChecked()) choices.AspectAngles.push_back(Events::AvailableAspectAngles[i]);
    choices.Orb = Orb->value();
    return choices;
}

void EventChoicesRow::Show(const EventLists::EventChoices& choices) {
    // Silences ChoicesEdited for the whole call, so showing a study's choices is not taken for an
    // edit. The blockers restore the earlier state when they go out of scope.
    const QSignalBlocker blocker(this);
    // Blocking the box also keeps its toggled handler from running, which is why EnableDependents
    // is called once at the end.
    const auto set = [](QCheckBox* box, bool checked) {
        const QSignalBlocker boxBlocker(box);
        box->setChecked(checked);
    };
    for (const Kind& kind : Kinds) set(this->*kind.Box, choices.*kind.Choice);
    set(Aspects, choices.Aspects);
    // Angles are compared exactly as doubles. One that is not on offer ticks no box, and so is
    // absent from the next Choices.
    for (std::size_t i = 0; i < Angles.size(); ++i) {
        const double angle = Events::AvailableAspectAngles[i];
        set(Angles[i],
            std::find(choices.AspectAngles.begin(), choices.AspectAngles.end(), angle) != choices.AspectAngles.end());
    }
    const QSignalBlocker orbBlocker(Orb);
    // The spin box holds its value to 0 to 15 with one decimal, so an orb of 20 is shown, and read
    // back, as 15.
    Orb->setValue(choices.Orb);
    EnableDependents();
}

}  // namespace Ulzo::StudyViews
