#pragma once

#include <QObject>

#include "objectmodel/PropertyChange.h"

namespace Ulzo::StudyViewModels {

// The change signals of an enumerated setting's dropdown. The facet itself is
// a template over the enumeration, which moc cannot take, so its signals live
// here; a listener reads the facet's getters.
class EnumChoiceFacetBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool OffersChoice READ OffersChoice NOTIFY OffersChoiceChanged)

public:
    // More than one value to choose from.
    virtual bool OffersChoice() const = 0;

signals:
    void ItemsChanged();
    void OffersChoiceChanged();
    void SelectedItemChanged();
    void NameChanged();
    void ValueChanged();
};

}  // namespace Ulzo::StudyViewModels
