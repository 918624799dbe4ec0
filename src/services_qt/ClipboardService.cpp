/*
 * Both setters ask the provider for the clipboard at each call instead of keeping the pointer, and
 * do nothing when it returns null.
 */
#include "services_qt/ClipboardService.h"

#include <QClipboard>
#include <QString>

#include "core/Exceptions.h"

namespace Ulzo::ServicesQt {

ClipboardService::ClipboardService(ClipboardProvider clipboardProvider)
    : clipboardProvider_(std::move(clipboardProvider)) {
    // Checked once here, because calling an empty std::function would throw std::bad_function_call
    // only at the first copy.
    if (!clipboardProvider_) throw Core::ArgumentException("clipboardProvider must not be null");
}

void ClipboardService::SetText(const std::string& text) {
    QClipboard* clipboard = clipboardProvider_();
    if (!clipboard) return;
    clipboard->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

void ClipboardService::SetPreparedText(QString text) {
    QClipboard* clipboard = clipboardProvider_();
    if (!clipboard) return;
    // The clipboard shares the text rather than copying it.
    clipboard->setText(std::move(text), QClipboard::Clipboard);
}

}  // namespace Ulzo::ServicesQt
