#pragma once
// The constraint panel: the list of inequalities and the commands that edit it.

#include <QString>

struct Workspace;

/// Creates Panel1 inside GroupBox1 with the list, its buttons, the colour swatch, the
/// note-font sample and the grid check box.
void SetupConstraintPanel(Workspace& ws);

/// Brings ListBox1's rows in step with the constraint list, keeping the current row.
void SyncConstraintListBox(Workspace& ws);

void Button3Click(Workspace& ws);      ///< add
void Button4Click(Workspace& ws);      ///< modify the current row
void Button1Click(Workspace& ws);      ///< delete the current row
void Button2Click(Workspace& ws);      ///< clear
void ListBox1MouseDown(Workspace& ws); ///< the swatch takes the current row's colour
void Label1Click(Workspace& ws);       ///< pick the line colour
void FontLabelClick(Workspace& ws);    ///< pick the text-note font
void CheckBox2Click(Workspace& ws);    ///< grid on or off
