/*
 * Builds the question sheet and the answer key of a worksheet folder as PDFs in memory and writes
 * each to a new file. WriteWorksheetPdfs reads the description once and passes it to WorksheetPdf
 * and AnswerKeyPdf, which lay the exercises out down a PageFlow. For each exercise they add up the
 * height of what must stay together, call Need once for it, then draw the text and the plot from
 * PlotOfExercise. Paragraph moves the flow by itself, but whatever is drawn straight through
 * painter() must be followed by an Advance.
 */
#include "worksheet_pdf.h"

#include "exercise_plot.h"
#include "page_flow.h"
#include "plot_renderer.h"
#include "print_page.h"
#include "run_cli.h"

#include <QBuffer>
#include <QFile>

#include <cstdio>

namespace {
constexpr int kTitlePoints = 16;
constexpr int kHeadingPoints = 12;
constexpr int kTextPoints = 11;
constexpr int kKeyPoints = 10;
constexpr int kStepsPoints = 9;
constexpr double kWorksheetPlotMillimetres = 62;
constexpr double kKeyPlotMillimetres = 55;
constexpr double kGapMillimetres = 4;
constexpr double kBlockGapMillimetres = 8;
constexpr double kIndentMillimetres = 6;
// In pixels of the plot, so the mark scales with it: on the key's 55 mm plot of 320 pixels the
// radius is about 0.86 mm.
constexpr double kMarkRadiusPixels = 5;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString InfoLine(const WorksheetDescription& description) {
    // The seed is free text and goes in last: arg fills the lowest marker left, so a "%2" inside a
    // seed put in earlier would be taken for one.
    return QStringLiteral("难度 第%1级　共%2题　种子 %3")
        .arg(description.level)
        .arg(description.exercises.size())
        .arg(Text(description.seed));
}

QString HeadingOf(const WorksheetEntry& entry) {
    return QStringLiteral("第%1题").arg(entry.number);
}

/// The plot scaled evenly into `target`, framed, and the key's optimum marked in red.
void DrawPlot(QPainter& painter, const QRectF& target, const ExercisePlot& plot) {
    const PlotScene& scene = plot.scene;
    painter.save();
    painter.translate(target.topLeft());
    // Taken from the width alone, which is enough because target and scene are both square. From
    // here on, coordinates are plot pixels, as PictureAt returns them.
    const double scale = target.width() / scene.size.width();
    painter.scale(scale, scale);
    const QRect picture(QPoint(0, 0), scene.size);
    // Keeps lines that run beyond the box from being drawn over the text around the plot.
    painter.setClipRect(picture);
    RenderPlot(painter, scene.size, scene.problem, scene.view, scene.overlay);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::red));
    for (const auto& point : plot.marked)
        painter.drawEllipse(PictureAt(scene, point), kMarkRadiusPixels, kMarkRadiusPixels);
    // The clip would cut off the outer half of the frame's line. A pen of width 0 stays one device
    // unit wide whatever the scale.
    painter.setClipping(false);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(picture);
    painter.restore();
}

/// The rows and the objective as the exercise states them, a line each.
QStringList StatementLines(const WorksheetEntry& entry) {
    QStringList lines = {QStringLiteral("约束条件：")};
    // The ideographic spaces serve as the indent, as these lines are measured and drawn at the
    // full page width.
    for (const std::string& row : entry.rows) lines << QStringLiteral("　　") + Text(row);
    if (entry.objective) lines << QStringLiteral("目标函数：z=") + Text(*entry.objective);
    return lines;
}

/// The rows and the objective in one line, as the key repeats them.
QString StatementText(const WorksheetEntry& entry) {
    QStringList rows;
    for (const std::string& row : entry.rows) rows << Text(row);
    QString text = QStringLiteral("约束条件：") + rows.join(QStringLiteral("，"));
    if (entry.objective) text += QStringLiteral("；目标函数：z=") + Text(*entry.objective);
    return text;
}

void TitleOf(PageFlow& flow, const QString& title, const WorksheetDescription& description) {
    flow.Paragraph(title, PageFont(kTitlePoints, true), 0, Qt::AlignHCenter);
    flow.Paragraph(InfoLine(description), PageFont(kKeyPoints, false), 0, Qt::AlignHCenter);
    flow.Advance(flow.Millimetres(kGapMillimetres));
}

QByteArray Finished(PageFlow& flow, QByteArray& bytes) {
    // Ending the painter completes the PDF in the buffer, so it has to happen before the bytes are
    // copied out.
    flow.Finish();
    return bytes;
}

/// The key's text in two parts: what is answered (for a region question, what follows the
/// rows it repeats) and the steps after it.
struct KeyParts {
    QStringList answer;
    QStringList steps;
};

// Splits the key at its first empty line. With an objective, "a, b, empty, c" gives the answer a,
// b and the step c; without one, the answer is c alone, since a and b repeat the rows already
// printed.
KeyParts SplitKey(const WorksheetEntry& entry) {
    const QStringList lines = Text(entry.key).split(QLatin1Char('\n'));
    const qsizetype blank = lines.indexOf(QString());
    KeyParts parts;
    const QStringList head = lines.mid(0, blank);
    // indexOf gives -1 when no line is empty. mid(0, -1) above then takes the whole list, and
    // mid(0) here would take it a second time, hence the test.
    const QStringList tail = blank < 0 ? QStringList() : lines.mid(blank + 1);
    if (entry.objective) {
        parts.answer = head;
        parts.steps = tail;
    } else {
        parts.answer = tail;
    }
    // The answer loses its empty lines altogether, while the steps lose only those at the end and
    // keep the ones that separate them.
    parts.answer.removeAll(QString());
    while (!parts.steps.isEmpty() && parts.steps.back().isEmpty()) parts.steps.removeLast();
    return parts;
}
} // namespace

QByteArray WorksheetPdf(const std::string& folder, const WorksheetDescription& description) {
    // The order of declaration matters: buffer writes into bytes, pdf into buffer and flow into
    // pdf, so each must outlive the one after it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    PageFlow flow(pdf, QStringLiteral("线性规划练习"));
    if (!flow.ok()) return {};
    TitleOf(flow, QStringLiteral("线性规划练习"), description);
    flow.Paragraph(QStringLiteral("姓名：＿＿＿＿＿＿　班级：＿＿＿＿＿＿"), PageFont(kTextPoints, false),
                   0, Qt::AlignRight);
    flow.Advance(flow.Millimetres(kGapMillimetres));

    const QFont heading = PageFont(kHeadingPoints, true), text = PageFont(kTextPoints, false);
    const double plotSide = flow.Millimetres(kWorksheetPlotMillimetres);
    const double gap = flow.Millimetres(kGapMillimetres);
    const double indent = flow.Millimetres(kIndentMillimetres);
    const ExercisePlotShows shows = description.plots == WorksheetPlots::Lines
                                        ? ExercisePlotShows::Rows
                                        : ExercisePlotShows::EmptyGrid;
    for (const WorksheetEntry& entry : description.exercises) {
        const QStringList statement = StatementLines(entry);
        const QString question = Text(entry.question);
        // Each part is measured at the width it is drawn with below, the question less its indent.
        // A part added to the drawing must be added here too, or the plot can run off the page.
        double height = flow.TextHeight(HeadingOf(entry), heading, flow.Width()) +
                        flow.TextHeight(question, text, flow.Width() - indent) + gap + plotSide;
        for (const QString& line : statement) height += flow.TextHeight(line, text, flow.Width());
        flow.Need(height);
        flow.Paragraph(HeadingOf(entry), heading);
        for (const QString& line : statement) flow.Paragraph(line, text);
        flow.Paragraph(question, text, indent);
        flow.Advance(gap);
        const QRectF plotRect(flow.Left(), flow.Top(), plotSide, plotSide);
        DrawPlot(flow.painter(), plotRect, PlotOfExercise(folder, entry, shows));
        flow.painter().setFont(text);
        // The label is one short line, so the generous width does not matter; the space beside the
        // plot stays free for the student's working.
        flow.painter().drawText(QRectF(plotRect.right() + gap, plotRect.top(), flow.Width(), plotSide),
                                Qt::AlignLeft | Qt::AlignTop, QStringLiteral("解："));
        // The gap after the block is not in the reserved height. It may pass the bottom of the
        // page, and the next Need then starts a new one.
        flow.Advance(plotSide + flow.Millimetres(kBlockGapMillimetres));
    }
    return Finished(flow, bytes);
}

QByteArray AnswerKeyPdf(const std::string& folder, const WorksheetDescription& description) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    PageFlow flow(pdf, QStringLiteral("线性规划练习 答案"));
    if (!flow.ok()) return {};
    TitleOf(flow, QStringLiteral("线性规划练习 答案"), description);

    const QFont heading = PageFont(kHeadingPoints, true), text = PageFont(kKeyPoints, false),
                steps = PageFont(kStepsPoints, false);
    const double plotSide = flow.Millimetres(kKeyPlotMillimetres);
    const double gap = flow.Millimetres(kGapMillimetres);
    const double indent = flow.Millimetres(kIndentMillimetres);
    const double columnWidth = flow.Width() - plotSide - gap;
    for (const WorksheetEntry& entry : description.exercises) {
        const QString statement = StatementText(entry);
        const KeyParts key = SplitKey(entry);
        // Made before anything is measured, because its caption adds a line to the column.
        const ExercisePlot plot = PlotOfExercise(folder, entry, ExercisePlotShows::Answer);
        QStringList column = key.answer;
        if (!plot.markedCaption.empty())
            column << QStringLiteral("（图中红点：%1）").arg(Text(plot.markedCaption));
        double columnHeight = 0;
        for (const QString& line : column) columnHeight += flow.TextHeight(line, text, columnWidth);
        const double statementHeight = flow.TextHeight(statement, text, flow.Width());
        // Plot and column stand side by side, so the taller one counts. The steps are left out:
        // they are separate paragraphs and may run on to the next page.
        flow.Need(flow.TextHeight(HeadingOf(entry), heading, flow.Width()) + statementHeight + gap +
                  std::max(plotSide, columnHeight));
        flow.Paragraph(HeadingOf(entry), heading);
        flow.Paragraph(statement, text);
        flow.Advance(gap);
        const QRectF plotRect(flow.Left(), flow.Top(), plotSide, plotSide);
        DrawPlot(flow.painter(), plotRect, plot);
        // The column has its own cursor: Paragraph would move the flow, and might turn the page,
        // beside a plot already drawn.
        double y = flow.Top();
        flow.painter().setFont(text);
        for (const QString& line : column) {
            const double height = flow.TextHeight(line, text, columnWidth);
            flow.painter().drawText(QRectF(plotRect.right() + gap, y, columnWidth, height),
                                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line);
            y += height;
        }
        // flow.Top() is still the top of the plot here, so the difference is the column's height.
        // A column of 70 mm beside the 55 mm plot moves the flow by 74 mm.
        flow.Advance(std::max(plotSide, y - flow.Top()) + gap);
        // A step that begins with a space belongs under the line before it and is set in by 6 mm.
        for (const QString& line : key.steps)
            flow.Paragraph(line, steps, line.startsWith(QLatin1Char(' ')) ? indent : 0);
        flow.Advance(flow.Millimetres(kBlockGapMillimetres));
    }
    return Finished(flow, bytes);
}

namespace {
bool WriteNewFile(const QString& name, const QByteArray& bytes) {
    // Empty bytes mean the PDF could not be started; they are tested first, so no file is created
    // for them. The flush brings out write errors that buffering would otherwise hide until the
    // file is closed.
    QFile file(name);
    // NewOnly: a file that appeared since lumeqa-cli checked the folder is left alone.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "lumeqa-cli: cannot write %s: %s\n", qPrintable(name),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}
} // namespace

int WriteWorksheetPdfs(const std::string& folder) {
    const QString base = Text(folder) + QLatin1Char('/');
    QFile descriptionFile(base + Text(std::string(kWorksheetDescriptionName)));
    if (!descriptionFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "lumeqa-cli: cannot read %s\n", qPrintable(descriptionFile.fileName()));
        return kCliExitBadInput;
    }
    // One byte over the limit is read so that a file that is too long reaches the reader as too
    // long, not cut to an allowed length.
    const QByteArray bytes = descriptionFile.read(kWorksheetDescriptionMaxBytes + 1);
    const WorksheetDescriptionRead read =
        ReadWorksheetDescription(std::string_view(bytes.constData(), bytes.size()));
    if (!read.description) {
        std::fprintf(stderr, "lumeqa-cli: %s\n", read.error.c_str());
        return kCliExitBadInput;
    }
    // The key is built only after the worksheet has been written; if the key then fails, the
    // worksheet stays in the folder.
    if (!WriteNewFile(base + Text(std::string(kWorksheetPdfName)), WorksheetPdf(folder, *read.description)) ||
        !WriteNewFile(base + Text(std::string(kAnswerKeyPdfName)), AnswerKeyPdf(folder, *read.description)))
        return kCliExitWriteFailed;
    return kCliExitDone;
}
