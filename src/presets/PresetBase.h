/*
 * Holds a preset's name and default flag as Qt properties. Each setter passes its field and notify
 * signal to one helper, which is how bindings and the preset list model learn of a change. QObject
 * must stay the first base class, as moc requires.
 */
#pragma once

#include <QObject>
#include <string>

#include "objectmodel/PropertyChange.h"
#include "presets/IPreset.h"

namespace Ulzo::Presets {

// The name and default flag every preset kind has, observable.
class PresetBase : public QObject, public virtual Ulzo::Presets::IPreset {
    Q_OBJECT
    Q_PROPERTY(std::string Name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(bool IsDefault READ IsDefault WRITE SetIsDefault NOTIFY IsDefaultChanged)

public:
    const std::string& Name() const override { return name_; }
    void SetName(std::string name) override {
        ObjectModel::AssignProperty(this, name_, std::move(name), &PresetBase::NameChanged);
    }
    bool IsDefault() const override { return isDefault_; }
    void SetIsDefault(bool isDefault) override {
        ObjectModel::AssignProperty(this, isDefault_, isDefault, &PresetBase::IsDefaultChanged);
    }

signals:
    void NameChanged();
    void IsDefaultChanged();

protected:
    // Sets the field directly, without a signal, since nothing can be connected to an object still
    // being built.
    explicit PresetBase(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
    bool isDefault_ = false;
};

}  // namespace Ulzo::Presets
