#pragma once

#include <QObject>

#include "library/INamedItem.h"

namespace Ulzo::StudySelection {

// A row of a check list. The selection commands and the list controls know
// rows only by this interface, and hear a row's tick through its signal.
class ISelectableItem : public QObject, public Library::INamedItem {
    Q_OBJECT
    Q_PROPERTY(bool IsSelected READ IsSelected WRITE SetIsSelected NOTIFY IsSelectedChanged)

public:
    virtual bool IsSelected() const = 0;
    virtual void SetIsSelected(bool value) = 0;

signals:
    void IsSelectedChanged();
};

}  // namespace Ulzo::StudySelection
