#pragma once
// The constraint panel: the list of inequalities and the commands that edit it.

#include <QColor>
#include <QFont>
#include <QString>

struct ConstraintEntry;
struct Workspace;

/// Creates constraintListArea inside constraintPanel with the list, its buttons, the colour swatch, the
/// note-font sample and the grid check box.
void SetupConstraintPanel(Workspace& ws);


void OnAddClicked(Workspace& ws);      ///< add
/// Adds the rows of an accepted entry in the swatch colour, as the add command does, in one
/// undo step: a row already listed only takes the colour, and a message names such rows.
void AddTypedRows(Workspace& ws, const ConstraintEntry& entry);
void OnModifyClicked(Workspace& ws);      ///< modify the current row
void OnDeleteClicked(Workspace& ws);      ///< delete the current row
void OnClearClicked(Workspace& ws);      ///< clear
void OnConstraintListMouseDown(Workspace& ws); ///< the swatch takes the current row's colour
void OnColourSwatchClicked(Workspace& ws);       ///< pick the line colour
void FontLabelClick(Workspace& ws);    ///< pick the text-note font
/// The one font and colour of the notes (Workspace::NoteFont), shown on the sample label.
void ShowNoteAppearance(Workspace& ws);
void SetGridVisible(Workspace& ws, bool visible); ///< grid on or off: one undo step
/// Shows the problem's rows: the list's commands follow whether there are any; with none, the
/// objective area's commands are withdrawn.
void ShowRowsState(Workspace& ws);
/// Shows the problem's grid switch on its check box.
void ShowGridState(Workspace& ws);
