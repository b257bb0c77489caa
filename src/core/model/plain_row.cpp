#include "model/plain_row.h"

#include "model/expression_reader.h"
#include "model/wide_integer.h"

#include <cstdint>

namespace {

using expression_grammar::IsDigit;
using Wide = WideInteger;

constexpr int kMaxDigits = 18;        // a number's digits fit an int64
constexpr int kMaxFractionDigits = 9; // every term is counted in units of 10^-9
constexpr std::int64_t kUnitsPerOne = 1'000'000'000;
// At most 32 terms of under 10^27 units each: every sum stays far inside 128 bits.
constexpr int kMaxTerms = 32;

/// a·x + b·y + c of one side: in ones, or in units of 10^-9 once a decimal point is read.
struct SideSums {
    Wide a = 0;
    Wide b = 0;
    Wide c = 0;
};

// The signs the list stores for "<=" and ">=".
constexpr std::string_view kLessEqualSign = "\u2264";
constexpr std::string_view kGreaterEqualSign = "\u2265";
static_assert(kLessEqualSign.size() == kGreaterEqualSign.size());

class PlainRowScanner {
  public:
    explicit PlainRowScanner(std::string_view text) : text_(text) {}

    /// Reads side `side` (0 left, 1 right) up to a relation sign or the end; false when it is
    /// not a plain side.
    bool Side(int side) {
        SideSums& sums = sides_[side];
        bool first = true;
        for (;;) {
            bool negative = false;
            if (At('+') || At('-')) {
                negative = text_[pos_] == '-';
                ++pos_;
            } else if (!first) {
                return false;
            }
            if (!Term(sums, negative))
                return false;
            first = false;
            if (pos_ == text_.size() || AtRelation())
                return true;
        }
    }

    /// Reads the relation sign; false when none stands here.
    bool RelationSign(Relation& relation, std::size_t& signAt, std::size_t& signLength) {
        signAt = pos_;
        if (At('=')) {
            relation = Relation::Equal;
        } else if (At('<') || At('>')) {
            const bool less = text_[pos_] == '<';
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '=') {
                relation = less ? Relation::LessEqual : Relation::GreaterEqual;
                ++pos_;
            } else {
                relation = less ? Relation::Less : Relation::Greater;
            }
        } else if (AtText(kLessEqualSign) || AtText(kGreaterEqualSign)) {
            relation = AtText(kLessEqualSign) ? Relation::LessEqual : Relation::GreaterEqual;
            pos_ += kLessEqualSign.size() - 1;
        } else {
            return false;
        }
        ++pos_;
        signLength = pos_ - signAt;
        return true;
    }

    bool AtEnd() const { return pos_ == text_.size(); }
    bool UsesFractions() const { return fractions_; }
    const SideSums& Sums(int side) const { return sides_[side]; }

  private:
    bool At(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool AtText(std::string_view sign) const { return text_.substr(pos_).starts_with(sign); }
    bool AtRelation() const {
        return At('<') || At('>') || At('=') || AtText(kLessEqualSign) || AtText(kGreaterEqualSign);
    }

    /// A number, a variable, or a number times a variable, with its sign.
    bool Term(SideSums& sums, bool negative) {
        if (++terms_ > kMaxTerms)
            return false;
        Wide units = 1;
        bool number = false;
        if (IsDigit(Peek()) || At('.')) {
            if (!Number(units))
                return false;
            number = true;
        }
        Wide* sum = &sums.c;
        if (At('x') || At('y')) {
            sum = text_[pos_] == 'x' ? &sums.a : &sums.b;
            ++pos_;
        } else if (!number) {
            return false;
        }
        if (!number && fractions_)
            units = kUnitsPerOne;
        *sum += negative ? -units : units;
        return true;
    }

    /// Digits, with an optional point followed by at least one digit. A value in units of
    /// 10^-9 (and every sum so far rescaled to them) once a decimal point has been read.
    bool Number(Wide& units) {
        std::int64_t digits = 0;
        int count = 0, fractionDigits = 0;
        bool point = false;
        for (;; ++pos_) {
            if (IsDigit(Peek())) {
                if (++count > kMaxDigits)
                    return false;
                digits = digits * 10 + (text_[pos_] - '0');
                fractionDigits += point ? 1 : 0;
            } else if (At('.') && !point) {
                point = true;
            } else {
                break;
            }
        }
        if (count == 0 || (point && fractionDigits == 0) || fractionDigits > kMaxFractionDigits)
            return false;
        if (point && !fractions_)
            SwitchToFractionUnits();
        units = digits;
        if (fractions_)
            for (int k = fractionDigits; k < kMaxFractionDigits; ++k)
                units *= 10;
        return true;
    }

    void SwitchToFractionUnits() {
        fractions_ = true;
        for (SideSums& sums : sides_)
            for (Wide* sum : {&sums.a, &sums.b, &sums.c})
                *sum *= kUnitsPerOne;
    }

    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool fractions_ = false;
    int terms_ = 0;
    SideSums sides_[2];
};

void SetRational(mpq_class& out, Wide units, bool fractions) {
    SetWideInteger(out.get_num_mpz_t(), units);
    if (!fractions)
        return;
    mpz_set_si(out.get_den_mpz_t(), kUnitsPerOne);
    out.canonicalize();
}

/// What the scan found: the coefficients left minus right, the relation and its sign's place.
struct PlainScan {
    Wide a = 0, b = 0, c = 0;
    bool fractions = false;
    Relation relation = Relation::Equal;
    std::size_t signAt = 0;
    std::size_t signLength = 0;
};

std::optional<PlainScan> Scan(std::string_view text) {
    PlainRowScanner scanner(text);
    PlainScan scan;
    if (!scanner.Side(0) || !scanner.RelationSign(scan.relation, scan.signAt, scan.signLength) ||
        !scanner.Side(1) || !scanner.AtEnd())
        return std::nullopt;
    const SideSums& left = scanner.Sums(0);
    const SideSums& right = scanner.Sums(1);
    scan.a = left.a - right.a;
    scan.b = left.b - right.b;
    scan.c = right.c - left.c;
    if (scan.a == 0 && scan.b == 0)
        return std::nullopt;
    scan.fractions = scanner.UsesFractions();
    return scan;
}

/// The exact row, written into `row` where it is to stay: every GMP number made costs an
/// allocation, a moved one as well.
void SetExact(const PlainScan& scan, ExactInequality& row) {
    row.relation = scan.relation;
    SetRational(row.A, scan.a, scan.fractions);
    SetRational(row.B, scan.b, scan.fractions);
    SetRational(row.C, scan.c, scan.fractions);
}

} // namespace

bool AppendPlainRow(std::string_view typed, std::vector<EnteredRow>& rows) {
    const std::optional<PlainScan> scan = Scan(typed);
    if (!scan)
        return false;
    EnteredRow& row = rows.emplace_back();
    row.stored.reserve(typed.size() + 1);
    row.stored.append(typed.substr(0, scan->signAt));
    // "<=" and ">=" are stored as their one-character signs; every other character stays.
    row.stored.append(scan->signLength == 2 ? RelationText(scan->relation)
                                            : typed.substr(scan->signAt, scan->signLength));
    row.stored.append(typed.substr(scan->signAt + scan->signLength));
    SetExact(*scan, row.row.emplace());
    return true;
}

std::optional<ExactInequality> ReadPlainInequality(std::string_view text) {
    const std::optional<PlainScan> scan = Scan(text);
    if (!scan)
        return std::nullopt;
    std::optional<ExactInequality> row(std::in_place);
    SetExact(*scan, *row);
    return row;
}
