#pragma once
// The textbook's shorthand for several inequalities in one entry:
//   "x,y≥0" ("x，y≥0")  -> "x≥0", "y≥0"   (a list whose last item carries the relation)
//   "x≥0,y≥0"           -> "x≥0", "y≥0"   (a list of inequalities)
//   "0≤x≤3", "1<y<4"     -> "x≥0", "x≤3"; "y>1", "y<4"   (a chain, its signs all one way)
// Each piece is written the way a student writes it alone: a chain's first link with a
// constant on the left is turned round ("0≤x" as "x≥0"). A membership text ("x,y∈N") is no
// list: its comma names the variables.

#include <string>
#include <string_view>
#include <vector>

/// The inequality texts one entry stands for, each still to be parsed. `normalised` is the
/// entry after the parse normalisation (one-character signs, no blanks). A text that is no
/// shorthand, or that a parse will refuse anyway, comes back as the one piece.
std::vector<std::string> SplitShorthand(std::string_view normalised);
