#pragma once

#include <QObject>
#include <QPointer>
#include <any>
#include <functional>
#include <vector>

#include "library/ICommand.h"

class QAction;
class QMenu;

namespace Vantel::Controls::SwissEph {

// The entries of a menu that run commands. Each entry takes its parameter
// when the menu opens, as a binding would, because the list state it reads
// (the highlight) is cleared once the menu closes, before the chosen entry
// runs; the entry's enabled state follows the command at that moment.
class CommandMenu final : public QObject {
    Q_OBJECT

public:
    using CommandOf = std::function<Library::Commands::ICommand*()>;
    using ParameterOf = std::function<std::any()>;

    explicit CommandMenu(QMenu* menu);

    QAction* Add(const QString& text, const QString& automationId, const QString& styleClass, CommandOf command,
                 ParameterOf parameter = {});
    // Reads every entry's parameter and enabled state now.
    void Capture();

private:
    struct Entry {
        QPointer<QAction> Action;
        CommandOf Command;
        ParameterOf Parameter;
        std::any Captured;
    };

    QMenu* menu_;
    std::vector<Entry> entries_;
};

// Menus read "&" as the mark of an access key; names are plain text.
QString PlainMenuText(const std::string& text);

}  // namespace Vantel::Controls::SwissEph
