// Feeds arbitrary bytes to the reader of a student's stated answer, and what it reads to the
// judgement, checking the promises that hold for every input: a reading is either refused
// with a quotable reason or well formed; written back in the canonical form it reads the
// same; and the judgement of any readable answer, against a real and a whole-number problem,
// is right exactly when it gives no reason, each reason with its sentence.

#include "model/stated_answer.h"
#include "model/utf8.h"
#include "optimise/answer_check.h"
#include "optimise/solve_problem.h"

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

/// A whole number the reader takes as one literal: within the range of a double.
bool Writable(const mpz_class& n) {
    static const mpz_class kLimit = [] {
        mpz_class limit;
        mpz_ui_pow_ui(limit.get_mpz_t(), 10, 300);
        return limit;
    }();
    return abs(n) < kLimit;
}
bool Writable(const mpq_class& q) {
    return Writable(q.get_num()) && Writable(q.get_den());
}

/// Every number of the reading can be written back as fractions the reader takes (a value
/// such as 1e-400, read from one literal, has a denominator no literal of its own holds).
bool Writable(const std::vector<StatedOptimum>& optima) {
    for (const StatedOptimum& o : optima) {
        if (!Writable(o.value.square))
            return false;
        for (const StatedPoint& p : o.points)
            if (!Writable(p.x) || !Writable(p.y))
                return false;
    }
    return true;
}

/// The reading written back in the grammar's plainest form.
std::string Canonical(const std::vector<StatedOptimum>& optima) {
    std::string text;
    for (const StatedOptimum& o : optima) {
        text += o.side == StatedSide::Maximum ? "max=" : "min=";
        if (o.place == StatedPlace::NoOptimum) {
            text += "none;";
            continue;
        }
        text += (o.value.negative ? "-sqrt(" : "sqrt(") + o.value.square.get_str() + ")";
        const auto point = [](const StatedPoint& p) {
            return "(" + p.x.get_str() + "," + p.y.get_str() + ")";
        };
        switch (o.place) {
        case StatedPlace::Points:
            text += " at ";
            for (std::size_t i = 0; i < o.points.size(); ++i)
                text += (i ? "," : "") + point(o.points[i]);
            break;
        case StatedPlace::Segment:
        case StatedPlace::Ray:
        case StatedPlace::Line:
            text += o.place == StatedPlace::Segment ? " on "
                    : o.place == StatedPlace::Ray   ? " on ray "
                                                    : " on line ";
            text += point(o.points[0]) + "-" + point(o.points[1]);
            break;
        default:
            break;
        }
        text += ';';
    }
    return text;
}

struct Judged {
    std::vector<std::string> rows;
    SolveOutcome solved;
    int precisionFactor;
};

Judged Solve(std::vector<std::string> rows, const char* objective, int precisionFactor) {
    Judged judged{std::move(rows), {}, precisionFactor};
    judged.solved =
        SolveStoredRows({judged.rows, objective, precisionFactor, WorldBox{}, nullptr, false});
    return judged;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const AnswerTextReading reading = ReadStatedAnswer(text);
    if (!reading.ok()) {
        Require(reading.optima.empty());
        Require(reading.detail.size() <= 40 && IsWellFormedUtf8(reading.detail));
        Require(!AnswerFaultText(reading).empty());
        Require(IsWellFormedUtf8(AnswerFaultTextChinese(reading)));
        return 0;
    }
    Require(!reading.optima.empty() && reading.optima.size() <= 2);
    if (reading.optima.size() == 2)
        Require(reading.optima[0].side != reading.optima[1].side);
    for (const StatedOptimum& o : reading.optima) {
        Require(o.value.square >= 0 && (!o.value.negative || o.value.square != 0));
        switch (o.place) {
        case StatedPlace::NoOptimum:
        case StatedPlace::Anywhere:
            Require(o.points.empty());
            break;
        case StatedPlace::Points:
            Require(!o.points.empty() && o.points.size() <= kMaxStatedPoints);
            break;
        default:
            Require(o.points.size() == 2 && !(o.points[0] == o.points[1]));
        }
    }
    if (Writable(reading.optima)) {
        const AnswerTextReading again = ReadStatedAnswer(Canonical(reading.optima));
        Require(again.ok() && again.optima == reading.optima);
    }

    static const Judged kProblems[] = {
        Solve({"x>=0", "y>=0", "x+y>=2", "x<3"}, "x+y", 1),
        Solve({"x+y<=3.5", "x>=0", "y>=0", "x,y\u2208Z"}, "x+y", 1),
        Solve({"y>=1", "y<=x"}, "(y-1)/(x-1)", 1),
        Solve({"x+y<=4", "x>=0", "y>=0"}, "sqrt((x-1)^2+(y-1)^2)", 10),
    };
    for (const Judged& problem : kProblems) {
        const AnswerVerdict verdict =
            CheckAnswer(problem.solved, {problem.rows, problem.precisionFactor}, reading.optima);
        Require(verdict.right == verdict.reasons.empty());
        const CheckAnswerReport report =
            ReportCheck(verdict, true, {100, problem.precisionFactor, false});
        for (const CheckReasonAnswer& reason : report.reasons)
            Require(!reason.name.empty() && IsWellFormedUtf8(reason.sentence));
    }
    return 0;
}
