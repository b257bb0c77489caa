// Feeds arbitrary bytes to the readers of a problem with a parameter: the first line is a
// condition (`--when`), the others rows with a parameter. The promises that hold for every
// input: a refused condition says why and an accepted one does not; a row read with its
// parameter gives, at every value tried, the row the add command reads from its text written
// back there; and the discussion of up to four such rows (and the condition asked of it)
// covers the values in increasing order or refuses with a message.

#include "model/constraint_entry.h"
#include "model/parameter_condition.h"
#include "optimise/condition_values.h"
#include "optimise/parametric_region.h"
#include "optimise/parametric_rows.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

/// Small enough for the discussion to stay quick: every number of the row fits in 32 bits.
bool Small(const ParametricRow& row) {
    for (const mpq_class* q :
         {&row.base.A, &row.base.B, &row.base.C, &row.rateA, &row.rateB, &row.rateC})
        if (mpz_sizeinbase(q->get_num_mpz_t(), 2) > 32 || mpz_sizeinbase(q->get_den_mpz_t(), 2) > 32)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const ParameterConditionReading condition = ReadParameterCondition(lines.front());
    Require(condition.condition.has_value() == condition.reason.empty());

    ParametricProblem problem;
    for (std::size_t i = 1; i < lines.size() && problem.rows.size() < 4; ++i) {
        const std::optional<char> letter = RowParameterLetter(lines[i]);
        if (!letter)
            continue;
        problem.letter = *letter;
        const std::optional<ParametricRow> row = ReadParametricRow(lines[i], *letter);
        if (!row)
            continue;
        for (const mpq_class& t : {mpq_class(0), mpq_class(1), mpq_class(-5, 2)}) {
            const InstanceRows written =
                RowsAtValue(std::vector<std::string>{std::string(lines[i])}, *letter, t);
            const ExactInequality at = row->At(t);
            if (written.error || written.rows.empty())
                continue;
            const EnteredConstraint back = EnterConstraint(written.rows.front());
            if (back.error)
                continue; // beyond what a row may hold once written out
            Require(back.rows.size() == 1 && back.rows[0].row);
            const ExactInequality& read = *back.rows[0].row;
            Require(read.A == at.A && read.B == at.B && read.C == at.C &&
                    read.relation == at.relation);
        }
        if (Small(*row) && (problem.rows.empty() || problem.letter == *letter))
            problem.rows.push_back(*row);
    }
    if (problem.rows.empty())
        return 0;
    const Discussion discussion = DiscussProblem(problem);
    if (discussion.refusal) {
        Require(!discussion.refusal->empty() && discussion.pieces.empty());
        return 0;
    }
    Require(!discussion.pieces.empty());
    Require(!discussion.pieces.front().from && !discussion.pieces.back().to);
    for (std::size_t i = 0; i + 1 < discussion.pieces.size(); ++i) {
        RealRoot to = *discussion.pieces[i].to, from = *discussion.pieces[i + 1].from;
        Require(Compare(to, from) == 0);
        Require(discussion.pieces[i].closedTo != discussion.pieces[i + 1].closedFrom);
    }
    if (condition.condition && condition.condition->kind <= ParameterCondition::Kind::Area) {
        const ConditionValues values = SolveCondition(problem, discussion, *condition.condition);
        Require(values.refusal.has_value() || values.values.size() <= 2 * discussion.pieces.size());
    }
    return 0;
}
