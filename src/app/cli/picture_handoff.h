#pragma once
// lumeqa-cli links no Qt, so a picture is drawn by the window program: `lumeqa` started with
// kPictureModeFlag and the tool's own options runs the window hidden, as a user would drive
// it, and writes the picture. Its standard output and error are the tool's.

#include "app/cli/cli_options.h"

#include <ostream>
#include <string>

/// The first argument that puts `lumeqa` into the picture mode.
inline constexpr const char* kPictureModeFlag = "--lumeqa-cli-picture";

/// The window program beside the running executable ("lumeqa" in the same folder).
std::string WindowProgramBesideSelf();

/// Runs the window program's picture mode for `options` and waits for it. Its exit status
/// (0 written, 1 not written, 2 refused), or 1 after a message on `err` when it could not be
/// started.
int RenderPictureWith(const std::string& windowProgram, const CliOptions& options,
                      std::ostream& err);
