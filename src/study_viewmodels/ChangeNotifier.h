#pragma once

#include <QObject>

namespace Ulzo::StudyViewModels {

// One signal for a view that shows several properties of an object it knows
// only through an interface, and reads them all again on any change. The
// object owns it and raises it after each of its property signals.
class ChangeNotifier final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void Changed();
};

}  // namespace Ulzo::StudyViewModels
