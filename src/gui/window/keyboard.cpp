#include "window/keyboard.h"

#include "window/form2.h"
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
QAction* AddButtonShortcut(TForm2& form, QAction* before, const QString& caption,
                           const QList<QKeySequence>& keys, QPushButton* button) {
    auto* action = new QAction(caption, &form);
    action->setShortcuts(keys);
    action->setShortcutVisibleInContextMenu(true);
    form.PopupMenu1->insertAction(before, action);
    form.addAction(action);
    QObject::connect(action, &QAction::triggered, button, [button] { button->click(); });
    // A button whose hint comes with the pointer (help) names its key there itself.
    if (!button->toolTip().isEmpty())
        button->setToolTip(HintWithShortcut(button->toolTip(), keys.constFirst()));
    return action;
}
} // namespace

void SetupKeyboard(Workspace& ws) {
    TForm2& form = *ws.Form2;

    // Before "退出": the view and help commands with their keys.
    QAction* quit = form.N16;
    AddButtonShortcut(form, quit, QStringLiteral("放大坐标系"),
                      {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence::ZoomIn},
                      form.BitBtn8);
    AddButtonShortcut(form, quit, QStringLiteral("缩小坐标系"),
                      {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, // also the standard ZoomOut
                      form.BitBtn6);
    AddButtonShortcut(form, quit, QStringLiteral("恢复坐标系"),
                      {QKeySequence(Qt::CTRL | Qt::Key_0)}, form.BitBtn7);
    AddButtonShortcut(form, quit, QStringLiteral("帮助"), {QKeySequence::HelpContents},
                      form.BitBtn2);
    form.PopupMenu1->insertSeparator(quit);
    for (QAction* action : {form.NOpen, form.NSave, form.NUndo, form.NRedo})
        action->setShortcutVisibleInContextMenu(true);
    form.BitBtn13->setToolTip(HintWithShortcut(form.BitBtn13->toolTip(), QKeySequence::Open));
    form.BitBtn14->setToolTip(HintWithShortcut(form.BitBtn14->toolTip(), QKeySequence::Save));

    // Delete belongs to the list: in the objective box it still deletes characters.
    auto* remove = new QAction(QStringLiteral("删除"), form.ListBox1);
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    form.ListBox1->addAction(remove);
    QObject::connect(remove, &QAction::triggered, form.Button1, [&form] { form.Button1->click(); });

    QObject::connect(form.Edit1, &QLineEdit::returnPressed, form.BitBtn9,
                     [&form] { form.BitBtn9->click(); });

    // Every panel button is a tab stop; Space presses the focused one.
    for (QWidget* panel : {static_cast<QWidget*>(form.Panel5), static_cast<QWidget*>(form.Panel4),
                           static_cast<QWidget*>(form.Panel3)}) {
        for (QPushButton* button : panel->findChildren<QPushButton*>())
            button->setFocusPolicy(Qt::TabFocus);
        for (QToolButton* button : panel->findChildren<QToolButton*>())
            button->setFocusPolicy(Qt::TabFocus);
    }
}
