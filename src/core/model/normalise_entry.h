#pragma once
// Clean-up of a constraint as typed, before it is parsed or stored.

#include <string>
#include <string_view>

/// ASCII letters to lower case, bytes 0-32 trimmed from both ends, then the typing
/// substitutes of the membership sign rewritten: "〔", "（", "Ｃ", "ｃ" become "(", every dash
/// of kMinusLookAlikes ("－", "−", "—", "ˉ", …) becomes "-", "(-" becomes "∈" where N, Z or R
/// follows (either case, ASCII or full width), "ｎ"/"Ｎ" become "N", "ｚ"/"Ｚ" become "Z", and
/// "∈n"/"∈z"/"∈r" become "∈N"/"∈Z"/"∈R". So "x,y(-n", "x,yＣ－n" and "x,y∈N" all give
/// "x,y∈N", "x,y(-z" gives "x,y∈Z", while "x+(-y)<=3" keeps its bracket.
/// Bytes that are not well-formed UTF-8 pass through unchanged; the parser rejects them.
std::string NormaliseEntry(std::string_view text);

/// The same clean-up with every rewrite table run whatever the text holds: the reference the
/// quick path for plain ASCII is checked against.
std::string NormaliseEntryByEveryPass(std::string_view text);
