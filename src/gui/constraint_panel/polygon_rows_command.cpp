/*
 * Turns typed polygon corners into constraint rows. Each round of the input loop sends the text
 * through RowsOfPolygon and then CheckConstraintEntry. Only an entry whose rows were all accepted
 * reaches AddTypedRows, so a refused corner list leaves the problem unchanged.
 */
#include "constraint_panel/polygon_rows_command.h"

#include "constraint_panel/constraint_panel.h"
#include "model/constraint_entry.h"
#include "optimise/polygon_rows.h"
#include "window/dialogs.h"
#include "window/workspace.h"

#include <QString>

#include <optional>

namespace {

const QString kCaption = QStringLiteral("由顶点生成约束");

QString Prompt() {
    return QStringLiteral("请按顺序输入凸多边形的顶点，如(0,0),(4,0),(0,3):\n\r"
                          "(某条边不属于区域时，把它两端顶点之间的逗号换成~，最后一条边在末尾加~)");
}

/// The polygon's rows as one entry, each read by the add command's rule; refused (with the
/// first refused row's message) when a row is beyond what the chosen accuracy can hold.
ConstraintEntry EntryOf(const PolygonRows& rows, int precisionFactor) {
    ConstraintEntry entry;
    entry.accepted = true;
    for (const std::string& text : rows.rows) {
        ConstraintEntry row = CheckConstraintEntry(text, precisionFactor);
        if (!row.accepted)
            return row;
        // One text can yield several rows, so all of them are appended, in order.
        entry.rows.insert(entry.rows.end(), row.rows.begin(), row.rows.end());
    }
    return entry;
}

} // namespace

void OnPolygonRowsClicked(Workspace& ws) {
    QString text;
    for (;;) {
        const std::optional<QString> entered = ws.dialogs->InputQuery(kCaption, Prompt(), text);
        if (!entered)
            return;
        const PolygonRows rows = RowsOfPolygon(entered->toUtf8().toStdString());
        // The error is tested first, so EntryOf only sees rows that RowsOfPolygon produced without
        // one.
        if (rows.error) {
            ws.dialogs->Message(QString::fromStdString(*rows.error), QStringLiteral("顶点错误"));
        } else if (const ConstraintEntry entry = EntryOf(rows, PrecisionFactorOf(ws));
                   !entry.accepted) {
            ws.dialogs->Message(QString::fromStdString(entry.Message()),
                                QStringLiteral("表达式错误"));
        } else {
            AddTypedRows(ws, entry);
            return;
        }
        // Reached only after a refusal; the next dialog opens with this text.
        text = *entered;
    }
}
