#include "window/keyboard.h"

#include "window/main_window.h"
#include "window/workspace.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {
/// "放大坐标系 (Ctrl+=)": the hint of a button followed by its shortcut as the menu shows it.
QString HintWithShortcut(const QString& hint, const QKeySequence& keys) {
    return QStringLiteral("%1 (%2)").arg(hint, keys.toString(QKeySequence::NativeText));
}

/// A pop-up menu item with shortcuts that also work while the menu is closed; it presses
/// `button`, so a disabled button's command stays unavailable.
QAction* AddButtonShortcut(MainWindow& form, QAction* before, const QString& caption,
                           const QList<QKeySequence>& keys, QPushButton* button) {
    auto* action = new QAction(caption, &form);
    action->setShortcuts(keys);
    action->setShortcutVisibleInContextMenu(true);
    form.panelMenu->insertAction(before, action);
    form.addAction(action);
    QObject::connect(action, &QAction::triggered, button, [button] { button->click(); });
    // A button whose hint comes with the pointer (help) names its key there itself.
    if (!button->toolTip().isEmpty())
        button->setToolTip(HintWithShortcut(button->toolTip(), keys.constFirst()));
    return action;
}
} // namespace

void SetupKeyboard(Workspace& ws) {
    MainWindow& form = *ws.Window;

    // Before "退出": the view and help commands with their keys.
    QAction* quit = form.quitAction;
    AddButtonShortcut(form, quit, QStringLiteral("放大坐标系"),
                      {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence::ZoomIn},
                      form.zoomInButton);
    AddButtonShortcut(form, quit, QStringLiteral("缩小坐标系"),
                      {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, // also the standard ZoomOut
                      form.zoomOutButton);
    AddButtonShortcut(form, quit, QStringLiteral("恢复坐标系"),
                      {QKeySequence(Qt::CTRL | Qt::Key_0)}, form.restoreViewButton);
    AddButtonShortcut(form, quit, QStringLiteral("帮助"), {QKeySequence::HelpContents},
                      form.helpButton);
    form.panelMenu->insertSeparator(quit);
    for (QAction* action : {form.openProblemAction, form.saveProblemAction, form.undoAction, form.redoAction})
        action->setShortcutVisibleInContextMenu(true);
    form.openProblemButton->setToolTip(HintWithShortcut(form.openProblemButton->toolTip(), QKeySequence::Open));
    form.saveProblemButton->setToolTip(HintWithShortcut(form.saveProblemButton->toolTip(), QKeySequence::Save));

    // Delete belongs to the list: in the objective box it still deletes characters.
    auto* remove = new QAction(QStringLiteral("删除"), form.constraintList);
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    form.constraintList->addAction(remove);
    QObject::connect(remove, &QAction::triggered, form.deleteButton, [&form] { form.deleteButton->click(); });

    QObject::connect(form.objectiveEdit, &QLineEdit::returnPressed, form.solveRealButton,
                     [&form] { form.solveRealButton->click(); });

    // Every panel button is a tab stop; Space presses the focused one.
    for (QWidget* panel : {static_cast<QWidget*>(form.operationPanel), static_cast<QWidget*>(form.zoomPanel),
                           static_cast<QWidget*>(form.scalePanel)}) {
        for (QPushButton* button : panel->findChildren<QPushButton*>())
            button->setFocusPolicy(Qt::TabFocus);
        for (QToolButton* button : panel->findChildren<QToolButton*>())
            button->setFocusPolicy(Qt::TabFocus);
    }
}
