// lumeqa-cli: the window's code run without a window, for worksheets, answer keys and
// scripts. See app/cli/run_cli.h.

#include "app/cli/run_cli.h"
#include "app/fonts.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace {
/// Standard error belongs to the tool's own messages, which scripts read: Qt's notes about
/// the environment (no runtime directory, an offscreen platform without a window manager)
/// are left out. Critical and fatal messages still get through.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

int main(int argc, char** argv) {
    // The arguments are taken before Qt sees them: Qt would otherwise claim some of them
    // (-style, -platform, ...) for itself.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));

    qInstallMessageHandler(QuietQtMessages);
    // The window is built but never shown on a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    InstallFontSubstitutions();

    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunCli(arguments, out, err);
}
