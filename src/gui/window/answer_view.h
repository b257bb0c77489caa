#pragma once
// The objective area's answer widgets, written from the session's AnswerDisplay. Each
// function changes the session and shows the change; the widgets are never read.

#include "window/answer_display.h"

struct Workspace;

void ShowValueCaption(Workspace& ws, const QString& text);
void ShowValueHint(Workspace& ws, const QString& hint);
void EnableValueCaption(Workspace& ws, bool enabled);
void RevealValueCaption(Workspace& ws, bool shown);

/// One line of the point caption, in pixels: its height while it holds one line.
inline constexpr int kPointCaptionHeight = 22;

/// The caption wraps, and the objective area grows to show all of it.
void ShowPointCaption(Workspace& ws, const QString& text);
void ShowPointHint(Workspace& ws, const QString& hint);
void EnablePointCaption(Workspace& ws, bool enabled);

/// The list of optimal points, the one chosen and the list's hint.
void ShowPointList(Workspace& ws, const QStringList& items, int index, const QString& hint);
void RevealPointList(Workspace& ws, bool shown);
/// The point at `index` of the list is the one chosen.
void ChoosePoint(Workspace& ws, int index);

void EnableOptimumCommands(Workspace& ws, bool minimum, bool maximum);
/// The solve buttons' caption colours (each only while its button is enabled).
void MarkSolveCommands(Workspace& ws, const QColor& real, const QColor& whole);
void ShowHandleHint(Workspace& ws, const QString& hint);

/// Shows `shown` whole: what undo and redo put back.
void ShowAnswerDisplay(Workspace& ws, const AnswerDisplay& shown);
