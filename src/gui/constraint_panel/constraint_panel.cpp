#include "constraint_panel/constraint_panel.h"

#include "window/answer_view.h"
#include "window/caption_colour.h"
#include "window/click_filter.h"
#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/problem_history.h"
#include "window/workspace.h"
#include "model/constraint_entry.h"
#include "model/membership.h"
#include "constraint_panel/constraint_list_box.h"
#include "constraint_panel/note_sample_label.h"
#include "colour.h"
#include "plot/constraint_lines.h"
#include "plot/intersections.h"
#include "plot/redraw.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace {
const QString kInputHint = QStringLiteral("(注意:输入时\"≤\"用<=代替，\"≥\"用>=代替)");
const QString kErrorCaption = QStringLiteral("表达式错误");

QString AddPrompt() {
    return QStringLiteral("请输入二元一次不等式:") + QString(15, QChar(0x3000)) +
           QStringLiteral("\n\r") + kInputHint;
}

QString ModifyPrompt() {
    return QStringLiteral("请输入二元一次不等式:\n\r") + kInputHint + QStringLiteral("    ") +
           QChar(0x3000);
}

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }


void ShowSwatch(Workspace& ws) {
    ws.Window->colourSwatch->setStyleSheet(
        QStringLiteral("background-color: %1;").arg(ColourFromValue(ws.LineColour).name()));
}


void SetListCommandsEnabled(Workspace& ws, bool enabled) {
    MainWindow& form = *ws.Window;
    form.deleteButton->setEnabled(enabled);
    form.clearButton->setEnabled(enabled);
    form.modifyButton->setEnabled(enabled);
    if (form.objectiveCheck) form.objectiveCheck->setEnabled(enabled);
}

/// The objective area once the list holds no rows.
void ResetObjectiveArea(Workspace& ws) {
    MainWindow& form = *ws.Window;
    if (!form.objectiveCheck) return;
    form.objectiveCheck->setChecked(false);
    RevealPointList(ws, false);
    ShowValueCaption(ws, QStringLiteral("直线") + QString::fromStdString(ws.ObjectiveEntry) + QStringLiteral("= 0"));
    ShowPointCaption(ws, QString());
}

/// No row selected and none current, as after a delete.
void ClearListSelection(QListWidget& list) {
    list.selectionModel()->clear();
}

void ShowRefusal(Workspace& ws, const ConstraintEntry& entry) {
    ws.dialogs->Message(QString::fromStdString(entry.Message()), kErrorCaption);
}

/// Asks for a row until it is accepted or the dialog is cancelled: a refused text is said
/// why and offered again, as typed, to be corrected.
std::optional<ConstraintEntry> AskForEntry(Workspace& ws, const QString& caption,
                                           const QString& prompt, QString text) {
    for (;;) {
        const std::optional<QString> entered = ws.dialogs->InputQuery(caption, prompt, text);
        if (!entered) return std::nullopt;
        ConstraintEntry entry = CheckConstraintEntry(ToUtf8(*entered), ws.PrecisionFactor);
        if (entry.accepted) return entry;
        ShowRefusal(ws, entry);
        text = *entered;
    }
}

bool RowIsListed(const Workspace& ws, const std::string& text) {
    return std::any_of(ws.ConstraintList.begin(), ws.ConstraintList.end(),
                       [&](const ConstraintRow& row) { return row.text == text; });
}

/// Stores one row of an accepted entry in the current line colour; a row asking for whole
/// numbers turns the grid on.
void StoreEntryRow(Workspace& ws, const EntryRow& row, bool membership) {
    if (membership && IsWhole(NumberSetOf(row.text)))
        CheckGridBox(ws);
    RecordConstraintRow(ws, row.text, ws.LineColour);
}

QPushButton* MakeButton(QWidget* parent, const char* caption, const char* hint, QRect geometry) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setToolTip(QString::fromUtf8(hint));
    button->setGeometry(geometry);
    return button;
}
} // namespace

void CheckGridBox(Workspace& ws) {
    if (!ws.GridVisible) SetGridVisible(ws, true);
}

void OnAddClicked(Workspace& ws) {
    const std::optional<ConstraintEntry> entry =
        AskForEntry(ws, QStringLiteral("增加约束条件"), AddPrompt(), {});
    if (entry) AddEntryRows(ws, *entry);
}

void AddEntryRows(Workspace& ws, const ConstraintEntry& entry) {
    // Shorthand ("x,y≥0", "0≤x≤3") adds one row per inequality, all in this one command.
    QStringList present;
    for (const EntryRow& row : entry.rows) {
        if (!entry.membership && RowIsListed(ws, row.text))
            present << QString::fromStdString(row.text);
        StoreEntryRow(ws, row, entry.membership);
    }
    RedrawPlot(ws);
    SetListCommandsEnabled(ws, true);
    // A row already listed is not added again; it only takes the swatch's colour.
    if (!present.isEmpty())
        ws.dialogs->Message(QStringLiteral("不等式") + present.join(QStringLiteral("、")) +
                                QStringLiteral("已经在列表中，没有再增加（只换成了当前的线条颜色）。"),
                            QStringLiteral("提示"), MessageIcon::Information);
}

void OnModifyClicked(Workspace& ws) {
    QListWidget& list = *ws.Window->constraintList;
    // Any selected row lets the command act; it edits the current row.
    const int i = list.currentRow();
    if (list.selectedItems().isEmpty() || i < 0 || i >= static_cast<int>(ws.ConstraintList.size()))
        return;
    const std::optional<ConstraintEntry> asked =
        AskForEntry(ws, QStringLiteral("修改约束条件"), ModifyPrompt(),
                    QString::fromStdString(ws.ConstraintList[static_cast<size_t>(i)].text));
    if (!asked) return;
    const ConstraintEntry& entry = *asked;
    // The row takes the entry's first inequality; shorthand adds the others as the add
    // command would.
    const EntryRow& first = entry.rows.front();
    ws.ConstraintList[static_cast<size_t>(i)].text = first.text;
    if (entry.membership) {
        if (IsWhole(NumberSetOf(first.text)))
            CheckGridBox(ws);
    } else {
        StoreEntryRow(ws, first, false);
    }
    for (std::size_t k = 1; k < entry.rows.size(); ++k)
        StoreEntryRow(ws, entry.rows[k], entry.membership);
    RedrawPlot(ws);
}

void OnDeleteClicked(Workspace& ws) {
    QListWidget& list = *ws.Window->constraintList;
    const int i = list.currentRow();
    if (!list.selectedItems().isEmpty() && i >= 0 &&
        i < static_cast<int>(ws.ConstraintList.size())) {
        ws.ConstraintList.erase(ws.ConstraintList.begin() + i);
        // Nothing stays selected: a second press must not delete the row that moved up.
        ClearListSelection(list);
    }
    if (ws.ConstraintList.empty()) {
        SetListCommandsEnabled(ws, false);
        ResetObjectiveArea(ws);
        // No line is left: neither the hover nor a later solve may see old crossings.
        ClearIntersections(ws);
    }
    RedrawPlot(ws);
}

void OnClearClicked(Workspace& ws) {
    MainWindow& form = *ws.Window;
    ws.ConstraintList.clear();
    ClearIntersections(ws);
    RedrawPlot(ws);
    SetListCommandsEnabled(ws, false);
    if (!form.objectiveCheck) return;
    for (QWidget* w : {static_cast<QWidget*>(form.confirmObjectiveButton), static_cast<QWidget*>(form.solveRealButton),
                       static_cast<QWidget*>(form.solveIntegerButton)})
        w->setEnabled(false);
    EnableOptimumCommands(ws, false, false);
    MarkSolveCommands(ws, Qt::black, Qt::black);
    EnablePointCaption(ws, false);
    ResetObjectiveArea(ws);
}

void OnConstraintListMouseDown(Workspace& ws) {
    const int i = ws.Window->constraintList->currentRow();
    if (i < 0 || i >= static_cast<int>(ws.ConstraintList.size())) return;
    const ConstraintRow& row = ws.ConstraintList[static_cast<size_t>(i)];
    if (IsMembershipText(row.text)) return;
    ws.LineColour = row.colour;
    ShowSwatch(ws);
}

void OnColourSwatchClicked(Workspace& ws) {
    // The dialog opens at the colour the swatch shows.
    const auto colour = ws.dialogs->PickColour(ColourFromValue(ws.LineColour));
    if (!colour) return;
    ws.LineColour = ValueFromColour(*colour);
    ShowSwatch(ws);
}

void SetNoteAppearance(Workspace& ws, const QFont& font, const QColor& colour) {
    ws.NoteFont = font;
    ws.NoteColour = colour;
    // The sample shows what every note is written with (interact/text_notes.cpp).
    QLabel& label = *ws.Window->FontLabel;
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

void FontLabelClick(Workspace& ws) {
    if (const auto chosen = ws.dialogs->PickNoteFont(ws.NoteFont, ws.NoteColour))
        SetNoteAppearance(ws, chosen->font, chosen->colour);
}

void SetGridVisible(Workspace& ws, bool visible) {
    ws.GridVisible = visible;
    {
        const QSignalBlocker block(ws.Window->gridCheck);
        ws.Window->gridCheck->setChecked(visible);
    }
    RedrawPlot(ws);
}

void SetupConstraintPanel(Workspace& ws) {
    MainWindow& form = *ws.Window;
    form.constraintListArea = new QFrame(form.constraintPanel);
    // Six rows of the list show at once, the common size of an exercise's system.
    form.constraintListArea->setGeometry(4, 22, 345, 182);
    form.constraintListArea->setFont(QFont(QStringLiteral("宋体")));

    form.constraintList = new ConstraintListBox(form.constraintListArea);
    form.constraintList->setGeometry(0, 0, 230, 152);
    form.constraintList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    form.constraintList->setToolTip(QStringLiteral("二元一次不等式（组）"));
    QFont listFont(QStringLiteral("Book Antiqua"));
    listFont.setPixelSize(21);
    listFont.setBold(true);
    listFont.setItalic(true);
    form.constraintList->setFont(listFont);
    form.constraintList->setStyleSheet(QStringLiteral("QListWidget { background: silver; }"));

    form.addButton = MakeButton(form.constraintListArea, "增加", "增加一个二元一次不等式", {238, 0, 50, 26});
    form.modifyButton = MakeButton(form.constraintListArea, "修改", "修改二元一次不等式", {292, 0, 50, 26});
    form.deleteButton = MakeButton(form.constraintListArea, "删除", "删除列表中指定的二元一次不等式", {238, 30, 50, 26});
    form.clearButton = MakeButton(form.constraintListArea, "清空", "清除所有的一个二元一次不等式", {292, 30, 50, 26});
    form.modifyButton->setEnabled(false);
    form.deleteButton->setEnabled(false);
    form.clearButton->setEnabled(false);

    form.colourCaption = new QLabel(QStringLiteral("线条颜色：   文字颜色：  "), form.constraintListArea);
    form.colourCaption->setGeometry(0, 158, 190, 20);
    form.colourSwatch = new QLabel(form.constraintListArea);
    form.colourSwatch->setGeometry(70, 160, 16, 16);
    form.colourSwatch->setToolTip(QStringLiteral("设置曲线色彩"));
    form.colourSwatch->setCursor(Qt::PointingHandCursor);
    form.FontLabel = new NoteSampleLabel(QStringLiteral("[样字]"), form.constraintListArea);
    // Clear of the colon that ends colourCaption: the sample paints its whole cell, as a note does.
    form.FontLabel->setGeometry(174, 156, 60, 24);
    form.FontLabel->setToolTip(QStringLiteral("设置文字色彩"));
    form.FontLabel->setCursor(Qt::PointingHandCursor);
    SetNoteAppearance(ws, ws.NoteFont, ws.NoteColour);
    form.gridCheck = new QCheckBox(QStringLiteral("显示网格"), form.constraintListArea);
    form.gridCheck->setGeometry(238, 64, 100, 22);
    ShowSwatch(ws);

    // Every change of the list, the grid and the note font is one undo step.
    QObject::connect(form.addButton, &QPushButton::clicked, &form, Recorded(ws, OnAddClicked));
    QObject::connect(form.modifyButton, &QPushButton::clicked, &form, Recorded(ws, OnModifyClicked));
    QObject::connect(form.deleteButton, &QPushButton::clicked, &form, Recorded(ws, OnDeleteClicked));
    QObject::connect(form.clearButton, &QPushButton::clicked, &form, Recorded(ws, OnClearClicked));
    // A press on a row makes it current first (itemPressed comes after); a press on the
    // empty part below the rows leaves the current row as it is.
    QObject::connect(form.constraintList, &QListWidget::itemPressed, &form, [&ws] { OnConstraintListMouseDown(ws); });
    OnPressBesideItems(form.constraintList, [&ws] { OnConstraintListMouseDown(ws); });
    QObject::connect(form.gridCheck, &QCheckBox::clicked, &form, [&ws](bool visible) {
        RecordChange(ws, [&ws, visible] { SetGridVisible(ws, visible); });
    });
    OnClick(form.colourSwatch, [&ws] { OnColourSwatchClicked(ws); });
    OnClick(form.FontLabel, Recorded(ws, FontLabelClick));
}
