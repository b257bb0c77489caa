// Feeds arbitrary bytes to the evaluator, the entry clean-up and both parsers, and checks the
// promises that hold for every input.

#include "model/evaluate_expression.h"
#include "model/inequality_parser.h"
#include "model/normalise_entry.h"
#include "model/parsed_row_cache.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{1.0, 0.0}, std::pair{-2.5, 1e300}}) {
        int code = 99;
        const double value = EvaluateExpression(text, code, x, y);
        Require(code == kEvalOk || code == kEvalMalformed || code == kEvalFailed);
        Require(code == kEvalOk ? std::isfinite(value) : value == 0.0);
    }

    const std::string entry = NormaliseEntry(text);
    Require(entry.size() <= text.size() + text.size() / 2 + 1);

    for (const std::string_view candidate : {text, std::string_view(entry)}) {
        constexpr int kUntouched = 99; // a membership text assigns nothing
        InequalityParse io;
        io.status = kUntouched;
        ParseInequality(candidate, 10, io);
        Require(io.status == kUntouched || io.status == kParseAccepted ||
                io.status == kParseNoRelationOrFailed || io.status == kParseMixedRelations ||
                io.status == kParseNoVariable || io.status == kParseMalformedSide ||
                io.status == kParseNotUtf8);
        if (io.status == kParseAccepted)
            Require(std::isfinite(io.A) && std::isfinite(io.B) && std::isfinite(io.C) &&
                    (io.A != 0 || io.B != 0));

        ParsedRowCache cache;
        InequalityParse cached;
        cached.status = kUntouched;
        cache.Parse(candidate, 10, cached);
        Require(cached.status == io.status && cached.normalised == io.normalised);

        SolveParse solve;
        ParseInequalityForSolve(candidate, solve);
        if (solve.status == kParseAccepted) {
            int code = 99;
            EvaluateExpression(solve.linearForm, code, 1, 1);
            Require(code != kEvalMalformed); // the rebuilt linear form is always well formed
        }
    }
    return 0;
}
