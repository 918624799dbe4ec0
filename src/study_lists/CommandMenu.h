#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "objectmodel/Command.h"

class QAction;
class QMenu;

namespace Ulzo::StudyLists {

// The entries of a menu that run commands. Each entry takes its parameter
// when the menu opens, as a binding would, because the list state it reads
// (the highlight) is cleared once the menu closes, before the chosen entry
// runs; the entry's enabled state follows the command at that moment.
class CommandMenu final : public QObject {
    Q_OBJECT

public:
    explicit CommandMenu(QMenu* menu);

    // `command` gives the command of the moment (or null), `parameter` the
    // value it runs with.
    template <typename CommandSource, typename ParameterSource>
    QAction* Add(const QString& text, const QString& automationId, const QString& styleClass, CommandSource command,
                 ParameterSource parameter) {
        using Parameter = std::decay_t<std::invoke_result_t<ParameterSource&>>;
        auto captured = std::make_shared<Parameter>();
        return AddEntry(
            text, automationId, styleClass,
            [command, parameter, captured]() mutable {
                *captured = parameter();
                auto* target = command();
                return target && target->CanExecute(*captured);
            },
            [command, captured]() mutable {
                if (auto* target = command()) target->Execute(*captured);
            });
    }
    template <typename CommandSource>
    QAction* Add(const QString& text, const QString& automationId, const QString& styleClass, CommandSource command) {
        return AddEntry(
            text, automationId, styleClass,
            [command] {
                auto* target = command();
                return target && target->CanExecute();
            },
            [command] {
                if (auto* target = command()) target->Execute();
            });
    }
    // Reads every entry's parameter and enabled state now.
    void Capture();

private:
    struct Entry {
        QPointer<QAction> Action;
        std::function<bool()> Capture;
        std::function<void()> Run;
    };

    QAction* AddEntry(const QString& text, const QString& automationId, const QString& styleClass,
                      std::function<bool()> capture, std::function<void()> run);

    QMenu* menu_;
    std::vector<Entry> entries_;
};

// Menus read "&" as the mark of an access key; names are plain text.
QString PlainMenuText(const std::string& text);

}  // namespace Ulzo::StudyLists
