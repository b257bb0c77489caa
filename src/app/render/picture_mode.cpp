#include "app/render/picture_mode.h"

#include "app/cli/picture_handoff.h"
#include "app/cli/run_cli.h"
#include "render/fonts.h"
#include "app/render/window_run.h"
#include "render/plot_image_save.h"

#include <QApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
/// Standard error belongs to the tool's own messages, which scripts read: Qt's notes about
/// the environment (no runtime directory, an offscreen platform without a window manager)
/// are left out. Critical and fatal messages still get through.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

/// The format asked for, else the save button's rule, and PNG when the name asks for it.
ImageFormat PictureFormat(const CliOptions& options) {
    switch (options.format) {
    case CliPictureFormat::Bmp:
        return ImageFormat::Bmp;
    case CliPictureFormat::Jpeg:
        return ImageFormat::Jpeg;
    case CliPictureFormat::Png:
        return ImageFormat::Png;
    case CliPictureFormat::ByName:
        break;
    }
    const QString name = QString::fromStdString(options.exportFile);
    if (QFileInfo(name).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return ImageFormat::Png;
    return SaveFormatForName(name);
}

void Fail(const QString& message) {
    std::fprintf(stderr, "lumeqa-cli: %s\n", message.toUtf8().constData());
}

int WritePicture(const QImage& picture, const CliOptions& options) {
    const ImageFormat format = PictureFormat(options);
    if (options.exportFile == kStandardStream) {
        const EncodedImage encoded = EncodeImage(picture, format);
        if (!encoded.ok()) {
            Fail(encoded.error);
            return kCliExitWriteFailed;
        }
        const auto size = static_cast<std::size_t>(encoded.bytes.size());
        if (std::fwrite(encoded.bytes.constData(), 1, size, stdout) != size ||
            std::fflush(stdout) != 0) {
            Fail(QStringLiteral("cannot write the picture to standard output: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno))));
            return kCliExitWriteFailed;
        }
        return kCliExitDone;
    }
    const FileSaveResult saved =
        SaveImage(picture, QString::fromStdString(options.exportFile), format);
    if (!saved.ok()) {
        Fail(saved.error);
        return kCliExitWriteFailed;
    }
    return kCliExitDone;
}
} // namespace

bool IsPictureModeCall(int argc, char** argv) {
    return argc >= 2 && std::strcmp(argv[1], kPictureModeFlag) == 0;
}

int RunPictureMode(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    const CliParse parse = ParseCliArguments(arguments);
    if (!parse.options || !CheckCliCombination(*parse.options).empty() ||
        parse.options->exportFile.empty()) {
        std::fprintf(stderr, "lumeqa: the picture mode is started by lumeqa-cli --export\n");
        return kCliExitBadInput;
    }
    qInstallMessageHandler(QuietQtMessages);
    // The window is built but never shown on a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    InstallFontSubstitutions();

    const WindowRun run = RunInWindow(*parse.options);
    if (run.error) {
        std::fprintf(stderr, "%s\n", run.error->c_str());
        return kCliExitBadInput;
    }
    return WritePicture(run.picture, *parse.options);
}
