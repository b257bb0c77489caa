// The help pages name every control a user can find: each button of the three tool panels
// by its hint, and each item of the pop-up menu by its caption.

#include "export/help_button.h"
#include "interact/panels.h"
#include "support/form_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QMenu>
#include <QRegularExpression>

namespace {
/// The text of every help page, one after the other.
QString AllHelpPages() {
    QString pages;
    const QDir folder(QStringLiteral(LUMEQA_HELP_CONTENT_DIR));
    for (const QString& name : folder.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile page(folder.filePath(name));
        if (page.open(QIODevice::ReadOnly))
            pages += QString::fromUtf8(page.readAll());
    }
    return pages;
}

/// A hint or caption as a page would name it: without the shortcut in brackets that a hint
/// ends with, and without the dots of a command that asks for more.
QString NameOf(QString text) {
    static const QRegularExpression shortcut(QStringLiteral("\\s*\\([^()]*\\)$"));
    text.remove(shortcut);
    while (text.endsWith(QChar(0x2026)))
        text.chop(1);
    return text.trimmed();
}

class HelpPages : public WindowFixture {};

TEST_F(HelpPages, NameEveryPanelButtonAndMenuItem) {
    const QString pages = AllHelpPages();
    ASSERT_FALSE(pages.isEmpty()) << "no help pages in " << LUMEQA_HELP_CONTENT_DIR;

    QStringList names;
    OnHelpButtonHover(*ws); // the help button's hint comes with the pointer
    for (bool listShown : {false, true}) {
        form->constraintPanel->setVisible(listShown);
        OnConstraintPanelButtonHover(*ws); // "打开函数列表" or "关闭函数列表"
        names << NameOf(form->constraintPanelButton->toolTip());
    }
    for (QWidget* panel : {static_cast<QWidget*>(form->operationPanel), static_cast<QWidget*>(form->zoomPanel),
                           static_cast<QWidget*>(form->scalePanel)})
        for (const QAbstractButton* button : panel->findChildren<QAbstractButton*>())
            if (!button->isHidden()) // not the tool bar's overflow arrow
                names << NameOf(button->toolTip());
    for (const QAction* action : form->panelMenu->actions())
        if (!action->isSeparator())
            names << NameOf(action->text());

    QStringList missing;
    for (const QString& name : names) {
        EXPECT_FALSE(name.isEmpty()) << "a control without a name";
        if (!name.isEmpty() && !pages.contains(name))
            missing << name;
    }
    EXPECT_TRUE(missing.isEmpty()) << "named on no help page: "
                                   << missing.join(QStringLiteral(", ")).toStdString();
}
} // namespace
