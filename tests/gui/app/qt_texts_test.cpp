// Qt's own dialogs and texts: Chinese, within the screen, and how long tooltips stay up.

#include "app/qt_dialogs.h"
#include "window/translation.h"
#include "interact/hover.h"
#include "interact/interact_limits.h"
#include "constraint_panel/constraint_panel.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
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

TEST(QtTranslation, FileDialogsNameFoldersAndColumnsInChinese) {
    QTranslator* translator = InstallQtTranslation(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr) << "qtbase_zh_CN.qm is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("课件")));
    // The model the file dialogs list files with.
    QFileSystemModel files;
    files.setRootPath(folder.path());
    const QString sub = QDir(folder.path()).filePath(QStringLiteral("课件"));
    QElapsedTimer clock;
    clock.start();
    while (!files.index(sub).isValid() && clock.elapsed() < 5000)
        QTest::qWait(20);
    const QModelIndex type = files.index(sub, 2);
    ASSERT_TRUE(type.isValid());
    EXPECT_EQ(files.data(type).toString(), QStringLiteral("文件夹"));
    EXPECT_EQ(files.headerData(3, Qt::Horizontal).toString(), QStringLiteral("修改日期"));
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

class HintDisplayTime : public WindowFixture {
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

TEST_F(HintDisplayTime, HintsStayFiveSecondsWhateverTheReadOutsSet) {
    using Shown = std::pair<QString, int>;
    EXPECT_EQ(ShowTooltip(form->addButton), Shown(QStringLiteral("增加一个二元一次不等式"), 5000));
    // A label without a hint: the request goes on to the constraint panel.
    EXPECT_EQ(ShowTooltip(form->colourCaption), Shown(QStringLiteral("可手工拖动"), 5000));

    for (const char* row : {"x+y<=4", "x-y>=2"}) { // crossing at (3, 1): pixel (550, 250)
        dialogs.inputAnswers.push_back(QString::fromUtf8(row));
        OnAddClicked(*ws);
    }
    // The read-outs' times are the plot's own; a control's hint keeps its five seconds.
    OnPlotMouseMove(*ws, 550, 250);
    EXPECT_EQ(ShowTooltip(form.get()).second, kPointTooltipMs);
    EXPECT_EQ(ShowTooltip(form->addButton).second, 5000);
    OnPlotMouseMove(*ws, 700, 550);
    EXPECT_EQ(ShowTooltip(form.get()).second, kLineTooltipMs);
    EXPECT_EQ(ShowTooltip(form->addButton).second, 5000);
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
