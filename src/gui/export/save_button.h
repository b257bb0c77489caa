#pragma once
// The save button of the operation panel: saves the plot as a BMP, JPEG, PNG, SVG or PDF file.

struct Workspace;

/// Takes the part of PlotBitmap under Window's client area, asks for a file name through
/// the save dialog and writes the picture there, as BMP, JPEG, PNG, SVG or PDF by the name
/// (SaveFormatForName); SVG and PDF are drawn as vectors from the same problem and view.
/// Cancelling writes nothing; a failed save is reported in a message box naming the file and
/// the reason, and leaves an existing file as it was.
void OnSavePictureClicked(Workspace& ws);
