#pragma once
// lumeqa-cli --worksheet: the exercises generated in the core written into the --out folder as
// problem files and the worksheet's description, then the worksheet and key PDFs laid out by
// the picture program. Nothing already in the folder is overwritten: a name that is taken
// refuses the run before anything is written.

#include "cli_options.h"

#include <ostream>
#include <string>

/// Writes the worksheet `options` asks for (options.worksheet set); exit status as RunCli's.
/// `out` gets one line per file written, then the seed.
int WriteWorksheet(const CliOptions& options, std::ostream& out, std::ostream& err,
                   const std::string& pictureProgram);
