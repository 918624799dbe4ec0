#pragma once

#include <QLocale>
#include <QMetaType>
#include <QVariant>
#include <stdexcept>
#include <string>

namespace Ulzo::Controls {

// Turns a view model's value into what a widget shows and, for two-way
// bindings, back. An empty QVariant stands for "no value".
class IValueConverter {
public:
    virtual ~IValueConverter() = default;
    virtual QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                             const QLocale& culture) const = 0;
    virtual QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                                 const QLocale& culture) const = 0;
};

// A direction the converter does not offer by design.
class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A direction no binding has needed yet.
class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A converter that only shows a value: a binding that tries to write one back
// is told, by the converter's name, that no way back has been needed yet.
class OneWayConverter : public IValueConverter {
public:
    QVariant ConvertBack(const QVariant&, QMetaType, const QVariant&, const QLocale&) const final {
        throw NotImplementedException(name_ + " does not convert back.");
    }

protected:
    explicit OneWayConverter(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

}  // namespace Ulzo::Controls
