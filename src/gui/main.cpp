#include "fonts.h"
#include "window/main_window.h"
#include "app/qt_dialogs.h"
#include "app/startup.h"
#include "window/tooltip_style.h"
#include "window/translation.h"
#include "window/workspace.h"

#include <QHashSeed>
#include <QApplication>
#include <QIcon>
#include <QScreen>

int main(int argc, char** argv) {
    UseChineseLocale();
    // Pictures are the same bytes in every run: Qt's PDF writer lists fonts in hash order.
    QHashSeed::setDeterministicGlobalSeed();
    QApplication app(argc, argv);
    // The installed desktop entry and icon theme name the window: docks and task bars match
    // the running window to its entry by this name, and its icon comes from the theme.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMEQA_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(LUMEQA_APP_ID)));
    app.setStyle(new TooltipStyle);
    InstallFontSubstitutions();
    InstallQtTranslation(app);

    Workspace ws;
    QtDialogs dialogs;
    ws.dialogs = &dialogs;
    ws.Arguments = app.arguments();
    ws.Arguments.removeFirst();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    ws.ScreenWidth = screen.width();
    ws.ScreenHeight = screen.height();

    MainWindow mainWindow(ws);
    dialogs.SetParent(&mainWindow);
    CreatePlotBitmap(ws);
    mainWindow.show();
    return app.exec();
}
