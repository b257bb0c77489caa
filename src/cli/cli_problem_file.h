#pragma once
// --file: a problem file's problem as the tool's options. The file gives the rows, the
// objective (when switched on), whole numbers (a row with "∈N"), the accuracy and the decimal
// places; what the command line gives itself wins, and its constraints follow the file's rows.

#include "cli_options.h"

#include <string>

/// Reads options.problemFile and fills in what the command line left open. The reader's
/// message (Chinese, naming the file) when the file cannot be used, or empty.
std::string ApplyProblemFile(CliOptions& options);
