#include "interact/text_notes.h"

#include "interact/view_controls.h"
#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/workspace.h"
#include "model/number_format.h"
#include "model/view.h"
#include "text_painter.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace {
/// The text the dialog proposes: the last listed inequality's line equation, normally.
QString ProposedNoteText(const Workspace& ws) {
    const auto& equations = ws.Intersections.boundaryEquations;
    const std::size_t rows = ws.ConstraintList.size();
    // Membership rows have no equation, so the index can lie past the list's end.
    if (rows == 0 || rows > equations.size()) return QStringLiteral("文字内容");
    return QString::fromStdString(equations[rows - 1]);
}
} // namespace

void OnTextToolClicked(Workspace& ws) {
    ws.Mode = InteractionMode::PlacingNote;
    ws.Window->textToolButton->setEnabled(false);
    ws.Window->setCursor(Qt::IBeamCursor);
}

void OnPlotMouseDown(Workspace& ws, Qt::MouseButton, int X, int Y) {
    MainWindow& form = *ws.Window;
    if (ws.Mode != InteractionMode::PlacingNote) return;
    form.setCursor(Qt::ArrowCursor);
    if (ws.TextNotes.size() >= static_cast<std::size_t>(kTextNoteCapacity)) {
        ws.dialogs->Message(QStringLiteral("文字注释已达%1条，不能再添加。").arg(kTextNoteCapacity),
                            QStringLiteral("文字工具"));
    } else if (const auto text = ws.dialogs->InputQuery(QStringLiteral("文字工具"),
                                                        QStringLiteral("请在文字框中输入内容：     "),
                                                        ProposedNoteText(ws))) {
        const NoteAppearance style = CurrentNoteAppearance(ws);
        DrawTextNote(ws, X - ws.Transform.originX, ws.Transform.originY - Y, style.font, style.colour, *text);
        const double step = GridStep(ws);
        ws.TextNotes.push_back({(X - ws.Transform.originX) / step, (ws.Transform.originY - Y) / step,
                                text->toStdString(), ws.AxisUnit});
    }
    ws.Mode = InteractionMode::Idle;
    form.textToolButton->setEnabled(true);
}

void DrawTextNote(Workspace& ws, int DX, int DY, const QFont& font, const QColor& colour,
                  const QString& text) {
    const View& view = ws.Transform;
    const PixelPoint at = OffsetToPixel(view, {DX, DY});
    DrawOpaqueText(ws.PlotBitmap, at.x, at.y, font, colour, text);
    ws.Window->update();
}
