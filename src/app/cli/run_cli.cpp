#include "app/cli/run_cli.h"

#include "app/cli/cli_options.h"
#include "app/cli/cli_report.h"
#include "app/cli/cli_session.h"
#include "app/cli/cli_solve.h"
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

    ChooseAccuracy(session, options.precisionFactor);

    CliReport report;
    report.integer = options.integer;
    QImage picture = session.Picture();
    if (options.objective) {
        if (const auto error = SolveFor(session, *options.objective, options.integer)) {
            err << *error << '\n';
            return kCliExitBadInput;
        }
        report.solved = true;
        report.sentence = ResultSentence(session);
        // Only what is shown depends on the decimal places, so they may follow the solve;
        // before it, an accuracy re-applied by the objective's edit would move them back.
        if (options.decimalPlaces) ChooseDecimalPlaces(session, *options.decimalPlaces);
        picture = session.Picture();
        // Both reports are read; the optimum to be shown is slid to last.
        const bool maximumLast = options.show != CliShow::Minimum;
        std::optional<CliOptimum>& first = maximumLast ? report.minimum : report.maximum;
        std::optional<CliOptimum>& last = maximumLast ? report.maximum : report.minimum;
        first = ShowOptimum(session, !maximumLast);
        last = ShowOptimum(session, maximumLast);
        if (options.show != CliShow::None && last) picture = session.Picture();
    }
    report.precisionFactor = session.ws().PrecisionFactor;
    report.constraints = session.ConstraintTexts();

    if (!options.exportFile.isEmpty()) {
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
