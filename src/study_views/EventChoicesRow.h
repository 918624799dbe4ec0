#pragma once

#include <QWidget>
#include <vector>

#include "event_lists/EventChoices.h"

class QCheckBox;
class QDoubleSpinBox;

namespace Ulzo::StudyViews {

// The choice of events on a study's Events tab, in two compact rows: the
// kinds (stations with their shadows, ingresses with declination 0 and out of
// bounds, lunar phases), then the aspects with their angles and orb. Says
// each change with ChoicesEdited; Show sets it without a signal.
class EventChoicesRow final : public QWidget {
    Q_OBJECT
public:
    explicit EventChoicesRow(QWidget* parent = nullptr);

    EventLists::EventChoices Choices() const;
    void Show(const EventLists::EventChoices& choices);

    QCheckBox* Stations = nullptr;
    QCheckBox* Shadows = nullptr;
    QCheckBox* Ingresses = nullptr;
    QCheckBox* DeclinationZero = nullptr;
    QCheckBox* OutOfBounds = nullptr;
    QCheckBox* LunarPhases = nullptr;
    QCheckBox* Aspects = nullptr;
    // One per angle on offer, in Events::AvailableAspectAngles' order.
    std::vector<QCheckBox*> Angles;
    QDoubleSpinBox* Orb = nullptr;

signals:
    void ChoicesEdited();

private:
    QCheckBox* AddCheckBox(const QString& text, const QString& name, const QString& tip);
    // Shadows need stations, and angles and orb aspects.
    void EnableDependents();
};

}  // namespace Ulzo::StudyViews
