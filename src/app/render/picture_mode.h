#pragma once
// The window program's picture mode, which lumeqa-cli starts for --export: the problem is run
// through the hidden window and its picture written to the file or to standard output.

/// True when the command line asks for the picture mode (first argument kPictureModeFlag).
bool IsPictureModeCall(int argc, char** argv);

/// Runs the picture mode with lumeqa-cli's options after the flag. Exit status as
/// lumeqa-cli's: 0 written, 1 not written, 2 refused.
int RunPictureMode(int argc, char** argv);
