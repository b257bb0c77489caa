#include "plot/shading.h"

#include "app/form2.h"
#include "app/workspace.h"
#include "model/inequality_parser.h"
#include "model/view.h"
#include "optimise/point_test.h"
#include "plot/constraint_lines.h"

namespace {
constexpr int kLatticeStep = 2; // pixels between tested points, both ways
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kShadeBlue = 0xFF0000FF;
} // namespace

void RebuildParsedConstraints(Workspace& ws) {
    ws.ParsedConstraints.clear();
    for (const ConstraintRow& row : ws.ConstraintList) {
        if (IsMembershipText(row.text)) continue;
        InequalityParse parse;
        ws.ParseCache.Parse(row.text, ws.PrecisionFactor, parse);
        ws.ParsedConstraints.push_back(ToParsedConstraint(parse));
    }
}

void ShadeFeasibleRegion(Workspace& ws) {
    RebuildParsedConstraints(ws);
    if (ws.ParsedConstraints.empty()) return;
    const std::vector<ParsedConstraint> world =
        WithWorldConstants(ws.ParsedConstraints, ws.PrecisionFactor);

    const double P = ws.PixelsPerUnit;
    const View view{ws.OriginX, ws.OriginY, P};
    const int width = ws.Form2->Width(), height = ws.Form2->Height();
    QImage& bitmap = ws.PlotBitmap;
    const double step = kLatticeStep / P;
    const double xEnd = (width - ws.OriginX) / P;
    const double yStart = (ws.OriginY - height) / P;
    const double yEnd = ws.OriginY / P;
    // The world points advance by repeated addition, as the lattice is defined; their pixels
    // are the nearest integers, so the pattern keeps a two-pixel pitch from each edge.
    for (double x = -ws.OriginX / P; x <= xEnd; x += step) {
        for (double y = yStart; y <= yEnd; y += step) {
            const PixelPoint p = WorldToNearestPixel(view, x, y);
            if (p.x < 0 || p.y < 0 || p.x >= bitmap.width() || p.y >= bitmap.height()) continue;
            QRgb* line = reinterpret_cast<QRgb*>(bitmap.scanLine(p.y));
            if (line[p.x] != kWhite) continue;
            if (SatisfiesAllConstraints(world, x, y)) line[p.x] = kShadeBlue;
        }
    }
}
