#pragma once
// Whether a point satisfies a row, decided exactly: the test's own reading of a row's meaning.

#include "model/exact_inequality.h"

inline bool RowHolds(const ExactInequality& q, const mpq_class& x, const mpq_class& y) {
    const mpq_class lhs = q.A * x + q.B * y;
    switch (q.relation) {
    case Relation::Less:
        return lhs < q.C;
    case Relation::LessEqual:
        return lhs <= q.C;
    case Relation::Greater:
        return lhs > q.C;
    case Relation::GreaterEqual:
        return lhs >= q.C;
    case Relation::Equal:
        return lhs == q.C;
    }
    return false;
}
