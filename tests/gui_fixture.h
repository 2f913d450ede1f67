#pragma once

#include "gui/panels/panel_context.h"
#include "gui/store/period_selectors.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace fixture {

// A control of a window by its object name; a missing one ends the test program with its
// name instead of crashing on a null pointer.
template <class T> T* find(QObject& w, const QString& name) {
    T* child = w.findChild<T*>(name);
    if (!child)
        qFatal("missing %s", qPrintable(name));
    return child;
}

// The panel's menu item of that object name; the test stops when there is none.
template <class P> QAction* menuItem(P& panel, const char* name) {
    for (QAction* action : panel.menuActions())
        if (action->objectName() == QLatin1String(name))
            return action;
    qFatal("missing menu item %s", name);
}

// Runs `act` on the modal dialog that `open` brings up. A check that fails inside `act`
// returns early; the dialog is then closed, so the test fails instead of waiting forever.
inline void withModalDialog(const std::function<void()>& open,
                            const std::function<void(QDialog&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no dialog came up");
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    open();
}

// One panel tried alone: the context the main window would hand it, over a data home.
template <class P> struct PanelHarness {
    explicit PanelHarness(const QString& home) : context(pentad::app::DataPaths(home), nullptr) {
        context.store().open(context.paths().drawsFile, nullptr);
        panel = std::make_unique<P>(context, nullptr);
        context.selectors().fill(context.store().periodTextsOldestFirst());
    }
    pentad::gui::PanelContext context;
    std::unique_ptr<P> panel;
};

} // namespace fixture
