#include "app/cli/run_cli.h"

#include "app/cli/cli_options.h"
#include "app/cli/cli_report.h"
#include "app/cli/cli_session.h"
#include "export/plot_image_save.h"

#include <QFileInfo>
#include <QTextStream>

namespace {
/// The export rule of the save button, and PNG when the name asks for it.
ImageFormat ExportFormatForName(const QString& fileName) {
    if (QFileInfo(fileName).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return ImageFormat::Png;
    return SaveFormatForName(fileName);
}
} // namespace

int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const CliParse parse = ParseCliArguments(arguments);
    if (parse.helpRequested) {
        out << CliUsage();
        return kCliExitDone;
    }
    if (!parse.options) {
        err << "lumeqa-cli: " << parse.error << '\n' << CliUsage();
        return kCliExitBadInput;
    }
    const CliOptions& options = *parse.options;

    CliSession session(options.size);
    for (const QString& constraint : options.constraints) {
        if (const auto error = session.AddConstraint(constraint)) {
            err << *error << '\n';
            return kCliExitBadInput;
        }
    }

    CliReport report;
    report.integer = options.integer;
    report.precisionFactor = session.ws().PrecisionFactor;
    report.constraints = session.ConstraintTexts();

    if (!options.exportFile.isEmpty()) {
        const QImage picture = session.Picture();
        const FileSaveResult saved =
            SaveImage(picture, options.exportFile, ExportFormatForName(options.exportFile));
        if (!saved.ok()) {
            err << "lumeqa-cli: " << saved.error << '\n';
            return kCliExitWriteFailed;
        }
    }

    if (options.json)
        WriteCliJson(report, out);
    else
        WriteCliText(report, out);
    return kCliExitDone;
}
