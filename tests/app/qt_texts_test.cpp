// Qt's own dialogs and texts: Chinese, within the screen, and how long tooltips stay up.

#include "app/qt_dialogs.h"
#include "app/translation.h"
#include "interact/hover.h"
#include "interact/interact_limits.h"
#include "model/panel/constraint_panel.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

#include <utility>

TEST(QtTranslation, StandardButtonsSpeakChinese) {
    QTranslator* translator = InstallQtTranslation(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr) << "qtbase_zh_CN.qm is not installed";
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

class HintDisplayTime : public FormFixture {
  protected:
    /// Asks `w` for its tooltip as the pointer resting over it does. Returns the text shown
    /// and how long the widget that showed it keeps it up.
    std::pair<QString, int> ShowTooltip(QWidget* w) {
        const QPoint at = w->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &help);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        for (QWidget* shower = w; shower; shower = shower->parentWidget())
            if (!shower->toolTip().isEmpty())
                return {text, shower->toolTipDuration()};
        return {text, 0};
    }
};

TEST_F(HintDisplayTime, HintsStayFiveSecondsUntilTheHoverSetsAnotherTime) {
    using Shown = std::pair<QString, int>;
    EXPECT_EQ(ShowTooltip(form->Button3), Shown(QStringLiteral("增加一个二元一次不等式"), 5000));
    // A label without a hint: the request goes on to the constraint panel.
    EXPECT_EQ(ShowTooltip(form->Label2), Shown(QStringLiteral("可手工拖动"), 5000));

    for (const char* row : {"x+y<=4", "x-y>=2"}) { // crossing at (3, 1): pixel (550, 250)
        dialogs.inputAnswers.push_back(QString::fromUtf8(row));
        Button3Click(*ws);
    }
    FormMouseMove(*ws, 550, 250);
    EXPECT_EQ(ShowTooltip(form->Button3).second, kPointTooltipMs);
    FormMouseMove(*ws, 700, 550);
    EXPECT_EQ(ShowTooltip(form->Button3).second, kLineTooltipMs);
}

TEST(InputDialog, StaysWithinTwoThirdsOfTheScreenForALongEntry) {
    QtDialogs dialogs;
    int width = 0;
    // Looks for the dialog until it shows. Should it never be found, every dialog open is
    // closed after a while, so that the test fails instead of waiting for an answer forever.
    constexpr int kTries = 200, kTryEveryMs = 10;
    int tries = 0;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* input = qobject_cast<QInputDialog*>(w); input && input->isVisible()) {
                width = input->width();
                input->reject();
                look.stop();
                return;
            }
        if (++tries < kTries)
            return;
        look.stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
                dialog->reject();
        ADD_FAILURE() << "the input dialog was not found";
    });
    look.start(kTryEveryMs);
    const auto answer = dialogs.InputQuery(
        QStringLiteral("修改约束条件"), QStringLiteral("请输入:"), QString(600, QLatin1Char('x')));
    EXPECT_FALSE(answer);
    EXPECT_GT(width, 0);
    EXPECT_LE(width, QGuiApplication::primaryScreen()->availableGeometry().width() * 2 / 3);
}
