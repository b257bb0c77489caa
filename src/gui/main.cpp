#include "fonts.h"
#include "window/form2.h"
#include "window/qt_dialogs.h"
#include "window/startup.h"
#include "window/tooltip_style.h"
#include "window/translation.h"
#include "window/workspace.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    UseChineseLocale();
    QApplication app(argc, argv);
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

    TForm2 form2(ws);
    dialogs.SetParent(&form2);
    MainFormCreate(ws);
    form2.show();
    return app.exec();
}
