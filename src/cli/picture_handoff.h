#pragma once
// lumeqa-cli links no Qt, so a picture is drawn by another program: `lumeqa-picture`, started
// with kPictureModeFlag and the tool's own options, draws it with the renderer alone and
// writes it. Its standard output and error are the tool's.

#include "cli_options.h"

#include <ostream>
#include <string>

/// The first argument of `lumeqa-picture`: it is started by lumeqa-cli only.
inline constexpr const char* kPictureModeFlag = "--lumeqa-cli-picture";

/// The first argument of `lumeqa-picture` when it lays out a worksheet's PDFs; the second is
/// the worksheet's folder, which holds its description (worksheet/worksheet_description.h).
inline constexpr const char* kWorksheetModeFlag = "--lumeqa-cli-worksheet";

/// The picture program of the running executable: "lumeqa-picture" in the same folder (the
/// build folder), else in the installed helpers' folder, found from the executable's folder by
/// the installed layout's relative path, so that a package unpacked anywhere uses its own.
std::string PictureProgramForSelf();

/// The picture program for an executable in `programFolder`, as PictureProgramForSelf.
std::string PictureProgramFor(const std::string& programFolder);

/// Runs the picture program for `options` and waits for it. Its exit status
/// (0 written, 1 not written, 2 refused), or 1 after a message on `err` when it could not be
/// started.
int RenderPictureWith(const std::string& pictureProgram, const CliOptions& options,
                      std::ostream& err);

/// Runs the picture program to write the worksheet and key PDFs of the worksheet described in
/// `folder`, and waits for it; exit status as RenderPictureWith.
int RenderWorksheetWith(const std::string& pictureProgram, const std::string& folder,
                        std::ostream& err);
