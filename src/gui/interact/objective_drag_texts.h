#pragma once
// The texts that follow the objective line while its handle is dragged.

#include <QString>

struct Workspace;

/// Round(DecimalFactor · v) / DecimalFactor in the general number text.
QString RoundedText(const Workspace& ws, double v);

/// "通过点:(x,y)" for the handle's world position.
QString ThroughPointText(const Workspace& ws);
/// "直线: " objective "= " value: the line's equation with the value z - ObjectiveOffset.
QString LineEquationText(const Workspace& ws, double z);
/// "拖动目标函数" objective "=" value, then the through-point text.
QString ObjectiveHandleHint(const Workspace& ws, double z);
