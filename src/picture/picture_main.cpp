// lumeqa-picture: draws the picture lumeqa-cli --export asks for, and the worksheet and key
// PDFs of lumeqa-cli --worksheet. lumeqa-cli links no Qt and hands its options (or the
// worksheet's folder) over (app/cli/picture_handoff.h); this program links only QtGui and the
// renderer, so a picture costs no window. Exit status as lumeqa-cli's.

#include "picture_handoff.h"
#include "run_cli.h"
#include "picture_scene.h"
#include "fonts.h"
#include "plot_image_save.h"
#include "print_page.h"
#include "vector_picture.h"
#include "worksheet_pdf.h"

#include <QHashSeed>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {
/// Standard error belongs to the tool's own messages, which scripts read: Qt's notes about
/// the environment (no runtime directory, an offscreen platform without a window manager)
/// are left out. Critical and fatal messages still get through.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

/// The format asked for, else the save button's rule (PNG, SVG or PDF when the name asks).
ImageFormat PictureFormat(const CliOptions& options) {
    switch (options.format) {
    case CliPictureFormat::Bmp:
        return ImageFormat::Bmp;
    case CliPictureFormat::Jpeg:
        return ImageFormat::Jpeg;
    case CliPictureFormat::Png:
        return ImageFormat::Png;
    case CliPictureFormat::Svg:
        return ImageFormat::Svg;
    case CliPictureFormat::Pdf:
        return ImageFormat::Pdf;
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

/// The file's bytes: vector formats drawn from the scene, the others encoded from its raster.
EncodedImage EncodePicture(const PictureScene& scene, ImageFormat format, bool page) {
    if (page) {
        const PrintPage printed{PlotSceneOf(scene), scene.rows, scene.objective, scene.answer};
        QByteArray bytes = PrintPagePdf(printed);
        if (bytes.isEmpty()) return {{}, QStringLiteral("cannot start the PDF page")};
        return {bytes, {}};
    }
    if (IsVectorFormat(format)) return DrawVectorPicture(PlotSceneOf(scene), format);
    return EncodeImage(DrawScene(scene), format);
}

int WritePicture(const PictureScene& scene, const CliOptions& options) {
    const ImageFormat format = PictureFormat(options);
    const EncodedImage encoded = EncodePicture(scene, format, options.page);
    if (options.exportFile == kStandardStream) {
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
    const QString fileName = QString::fromStdString(options.exportFile);
    const FileSaveResult saved = encoded.ok()
                                     ? WriteFileSafely(fileName, encoded.bytes)
                                     : FileSaveResult{SaveErrorText(fileName, encoded.error)};
    if (!saved.ok()) {
        Fail(saved.error);
        return kCliExitWriteFailed;
    }
    return kCliExitDone;
}
} // namespace

int main(int argc, char** argv) {
    // Qt's PDF writer lists the fonts in hash order: a fixed seed makes the same picture
    // the same bytes in every run (and the same as the window's save button writes).
    QHashSeed::setDeterministicGlobalSeed();
    const bool worksheet = argc == 3 && std::strcmp(argv[1], kWorksheetModeFlag) == 0;
    std::optional<CliOptions> options;
    std::optional<PictureScene> scene;
    if (!worksheet) {
        const bool handedOver = argc >= 2 && std::strcmp(argv[1], kPictureModeFlag) == 0;
        const std::vector<std::string> arguments(argv + std::min(argc, 2), argv + argc);
        options = ParseCliArguments(arguments).options;
        if (!handedOver || !options || !CheckCliCombination(*options).empty() ||
            options->exportFile.empty()) {
            std::fprintf(stderr, "lumeqa-picture: started by lumeqa-cli --export or --worksheet\n");
            return kCliExitBadInput;
        }
        scene = SceneForOptions(*options);
        if (scene->error) {
            std::fprintf(stderr, "%s\n", scene->error->c_str());
            return kCliExitBadInput;
        }
    }
    qInstallMessageHandler(QuietQtMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    InstallFontSubstitutions();
    return worksheet ? WriteWorksheetPdfs(argv[2]) : WritePicture(*scene, *options);
}
