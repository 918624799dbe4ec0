#pragma once

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "SelectionTestSupport.h"

namespace lists_test {

// A window with the list under test and a text box to move the focus to.
struct Window {
    Window() {
        auto* layout = new QVBoxLayout(&root);
        layout->addWidget(elsewhere);
    }

    void Add(QWidget* list) { root.layout()->addWidget(list); }

    bool Show() {
        root.resize(300, 900);
        root.show();
        root.activateWindow();
        return QTest::qWaitForWindowActive(&root);
    }

    QWidget root;
    QLineEdit* elsewhere = new QLineEdit(&root);
};

inline QAction* ActionNamed(QMenu& menu, const QString& name) {
    for (QAction* action : menu.actions())
        if (action->objectName() == name) return action;
    return nullptr;
}

}  // namespace lists_test
