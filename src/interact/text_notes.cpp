/*
 * Defines the note-drawing call as a no-op that leaves the workspace untouched.
 */
#include "interact/text_notes.h"

void DrawTextNotes(Workspace&) {}
