/*
 * Checks that parsing rows through a `ParsedRowCache` gives what parsing them afresh gives, both
 * for single rows and for whole intersection tables. The same input goes through the direct call
 * and the cached call, and the two results are compared field by field. Each test starts with an
 * empty cache and repeats inputs where it wants hits, so the order of its calls matters.
 */
#include "model/intersections.h"
#include "model/model_limits.h"
#include "model/parsed_row_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Accepted and refused texts together, among them an empty one, one with a byte that is not UTF-8
// and one in full-width characters. They must stay distinct, because the size check below counts
// one entry for each.
const char* const kTexts[] = {
    "x+y\u22644", "2x+3y<=1", "x,y\u2208N",    "x+y",
    "x<y\u22643", "1<x<2",    "2(x+y)\u2264x", "1/(x-1)\u22642",
    "x<\xFF",     "",         "0x+0y\u22641",  "\uFF12\uFF58\uFF1C\uFF11",
};

void ExpectSameParse(const InequalityParse& a, const InequalityParse& b) {
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.normalised, b.normalised);
    EXPECT_EQ(a.relation, b.relation);
    EXPECT_DOUBLE_EQ(a.A, b.A);
    EXPECT_DOUBLE_EQ(a.B, b.B);
    EXPECT_DOUBLE_EQ(a.C, b.C);
}

void ExpectSameTable(const IntersectionTable& a, const IntersectionTable& b) {
    EXPECT_EQ(a.boundaryEquations, b.boundaryEquations);
    ASSERT_EQ(a.points.size(), b.points.size());
    for (std::size_t k = 0; k < a.points.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a.points[k].X, b.points[k].X);
        EXPECT_EQ(a.points[k].Y, b.points[k].Y);
        EXPECT_EQ(a.points[k].pixelX, b.points[k].pixelX);
        EXPECT_EQ(a.points[k].pixelY, b.points[k].pixelY);
        EXPECT_EQ(a.points[k].lineCrossing, b.points[k].lineCrossing);
        EXPECT_EQ(a.points[k].label, b.points[k].label);
    }
}

} // namespace

TEST(ParsedRowCache, CachedParseEqualsFreshParse) {
    ParsedRowCache cache;
    for (int round = 0; round < 2; ++round) { // first misses, then hits
        for (int pf : {1, 10, 100}) {
            for (const char* text : kTexts) {
                SCOPED_TRACE(std::string(text) + " pf " + std::to_string(pf));
                InequalityParse fresh, cached;
                fresh.A = cached.A = 5; // outputs a run does not reach must survive alike
                fresh.normalised = cached.normalised = "old";
                ParseInequality(text, pf, fresh);
                cache.Parse(text, pf, cached);
                ExpectSameParse(fresh, cached);
            }
        }
    }
    // 12 texts at 3 precision factors make 36 entries: the second round added none, and refused
    // texts are held too.
    EXPECT_EQ(cache.size(), std::size(kTexts) * 3);
}

TEST(ParsedRowCache, KeyedByPrecisionFactor) {
    ParsedRowCache cache;
    InequalityParse io;
    cache.Parse("x+y\u22641", 1, io);
    // The bound is scaled by the factor, 1 × 10 = 10 below, so an entry shared between factors
    // would return the wrong `C`.
    EXPECT_EQ(io.C, 1);
    cache.Parse("x+y\u22641", 10, io);
    EXPECT_EQ(io.C, 10);
}

TEST(ParsedRowCache, StaysBounded) {
    ParsedRowCache cache;
    InequalityParse io;
    // The loop includes the bound, so it offers one distinct row more than the cache may hold.
    for (std::size_t k = 0; k <= kMaxCachedRows; ++k)
        cache.Parse("x\u2264" + std::to_string(k), 1, io);
    EXPECT_LE(cache.size(), kMaxCachedRows);
    EXPECT_EQ(io.C, static_cast<double>(kMaxCachedRows));
}

TEST(ParsedRowCache, IntersectionTableIsTheSameWithAndWithoutTheCache) {
    const std::vector<std::string> rows{"x+y\u22644", "x-y\u22652", "x,y\u2208N", "x=3",
                                        "y>0.5",      "3x+2y<12",   "x-y\u22652"};
    ParsedRowCache cache;
    // The final 1 repeats the first factor, so it asks for rows parsed earlier after other factors
    // have come between.
    for (int pf : {1, 10, 100, 1}) {
        SCOPED_TRACE(pf);
        IntersectionInput in;
        in.rows.assign(rows.begin(), rows.end());
        in.precisionFactor = pf;
        in.view = View{317, 211, 37.5};
        in.objective = ObjectiveLine{"2x+y+3", 1.25, -3};
        ExpectSameTable(FindIntersections(in), FindIntersections(in, &cache));
    }
}
