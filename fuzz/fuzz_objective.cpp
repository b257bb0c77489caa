// Feeds arbitrary bytes to the objective reader and checks the promises that hold for every
// input: the linear reading is unchanged, an accepted objective of each kind is well formed,
// and a refusal always yields the objective's message.

#include "model/exact_inequality.h"
#include "model/objective_kind.h"
#include "model/refusal.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedObjective parsed = ParseObjective(text);
    const ExactObjectiveParse linear = ParseExactObjective(text);
    // What the linear reader accepts is read as it reads it.
    if (linear.status == 0) {
        Require(parsed.status == 0 && parsed.kind == ObjectiveKind::Linear);
        Require(parsed.a == linear.a && parsed.b == linear.b && parsed.constant == linear.constant);
    }
    if (parsed.status != 0) {
        const std::string message = ObjectiveRefusalMessage(parsed.refusal);
        Require(message.rfind("目标函数错误!", 0) == 0);
        return 0;
    }
    switch (parsed.kind) {
    case ObjectiveKind::Linear:
    case ObjectiveKind::Abs:
        Require(parsed.a != 0 || parsed.b != 0);
        break;
    case ObjectiveKind::Slope:
        Require(parsed.factor != 0);
        // Off the vertical line through the fixed point the value is defined.
        (void)parsed.RationalValue(parsed.p + 1, parsed.q);
        break;
    case ObjectiveKind::Distance:
        Require(!parsed.root || parsed.constant == 0);
        Require(parsed.RationalValue(parsed.p, parsed.q) == parsed.constant);
        break;
    }
    return 0;
}
