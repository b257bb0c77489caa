#pragma once
// The objective and result area (Panel2, the lower part of the constraint group box) and the
// decimal places and accuracy box (GroupBox2): their controls and the wiring of their events.
//
// Panel2 takes GroupBox1's rows from kPanel2Top down; the constraint list's Panel1 keeps the
// rows above.

struct Workspace;

/// Top of Panel2 inside GroupBox1 (353 x 289), in pixels; the list panel ends above it.
inline constexpr int kPanel2Top = 171;

/// Creates Panel2 with CheckBox1, Edit1, Button5 (never shown), BitBtn9, BitBtn11, Button6,
/// Button8, Labelcx, Label3 and ComboBox1, and connects their events. GroupBox1 must exist.
void SetupObjectivePanel(Workspace& ws);

/// Creates GroupBox2 with RadioButton1..7 and CheckBox3 and connects their events; connects
/// BitBtn12 (open/close and its hint) when the operation panel already has it.
void SetupDecimalPanel(Workspace& ws);

/// Connects BitBtn12 of the operation panel to GroupBox2 (click opens/closes it, the hint
/// follows). For an operation panel built after SetupDecimalPanel; connect only once.
void ConnectBitBtn12(Workspace& ws);
