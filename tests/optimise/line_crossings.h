#pragma once
// Intersection entries for test and benchmark problems, laid out as the intersection table
// lists them: every crossing of two lines (by first, then second line), then each line's
// crossing with the y axis and with the x axis.

#include "model/parsed_constraint.h"
#include "optimise/optimum_search.h"

#include <span>
#include <vector>

inline std::vector<IntersectionForSearch> LineCrossingsOf(std::span<const ParsedConstraint> lines) {
    std::vector<IntersectionForSearch> entries;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const ParsedConstraint& p = lines[i];
            const ParsedConstraint& q = lines[j];
            if (p.A * q.B == q.A * p.B)
                continue;
            entries.push_back({(q.B * p.C - p.B * q.C) / (p.A * q.B - q.A * p.B),
                               (q.A * p.C - p.A * q.C) / (q.A * p.B - p.A * q.B), true});
        }
    for (const ParsedConstraint& line : lines) {
        if (line.B != 0)
            entries.push_back({0, line.C / line.B, false});
        if (line.A != 0)
            entries.push_back({line.C / line.A, 0, false});
    }
    return entries;
}
