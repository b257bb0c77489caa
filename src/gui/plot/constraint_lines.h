#pragma once
// Recording rows in the constraint list. Drawing them is the renderer's (render/).

#include "model/membership.h"
#include "model/row_kind.h"

#include <string>

struct Workspace;

/// Every row with this text takes the colour; when there is none, a row is appended.
void RecordConstraintRow(Workspace& ws, const std::string& text, int colour);

/// Gives every repeated line's text the colour of its first row, as recording the rows in
/// turn does (a problem file may list a row twice in two colours).
void UnifyRepeatedRowColours(Workspace& ws);
