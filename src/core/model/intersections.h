#pragma once
// The crossings of the boundary lines with each other and with the axes: the candidate corner
// points of the optimum search and the points the hover read-out names.
//
// A pure function of the constraint texts, the objective line, PrecisionFactor and the view,
// so the window fills an IntersectionInput from the workspace and keeps the returned table.

#include "model/view.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ParsedRowCache;

/// The objective line as it takes part: the equation `text` "=" (level - offset), parsed like
/// any constraint row. The text is needed, not just A and B, because the hover label shows it
/// and its constant must be parsed from the same text to give the same point.
struct ObjectiveLine {
    std::string text;  ///< ObjectiveText, as the user typed it
    double level = 0;  ///< ObjectiveLevel: A·x + B·y along the line
    double offset = 0; ///< ObjectiveOffset: the constant the objective text carries
};

struct IntersectionInput {
    std::vector<std::string_view> rows;     ///< constraint list texts, in list order
    std::optional<ObjectiveLine> objective; ///< set while the objective handle is shown
    int precisionFactor = 1;                ///< 1, 10 or 100
    View view;                              ///< for the pixel positions
};

struct IntersectionPoint {
    int pixelX = 0;            ///< pixels, Round(x·PixelsPerUnit + OriginX) (WorldToNearestPixel)
    int pixelY = 0;            ///< pixels, Round(OriginY − y·PixelsPerUnit)
    double X = 0;              ///< search coordinates: world x times PrecisionFactor
    double Y = 0;              ///< search coordinates
    bool lineCrossing = false; ///< two lines cross here (false: a line meets an axis)
    std::string label;         ///< hover text: the two equations, CR LF, the world point
};

struct IntersectionTable {
    /// One equation per row with a line (relation signs turned into "="), in list order,
    /// then the objective line's equation; empty when no row has a line.
    std::vector<std::string> boundaryEquations;
    /// All crossings of two lines by (i, j), then per line its y-axis and x-axis crossing.
    /// Equal points are not merged; the table grows as needed.
    std::vector<IntersectionPoint> points;
};

/// Recomputes the table. Every row is parsed once per run; with a cache, parses also carry
/// over between runs. The results are the same either way.
IntersectionTable FindIntersections(const IntersectionInput& input,
                                    ParsedRowCache* cache = nullptr);

/// The same, written into `table` (the workspace's), reusing its storage: a redraw that
/// recomputes a table of the same size allocates nothing.
void FindIntersections(const IntersectionInput& input, IntersectionTable& table,
                       ParsedRowCache* cache = nullptr);

/// The objective's equation: text "=" the general number text of level − offset.
std::string ObjectiveEquation(const ObjectiveLine& objective);

/// The rows that have a line (no "∈") with "<", ">", "≤", "≥" each turned into "=", and the
/// objective's equation last when given. (The hover read-out builds the list this way even
/// with no row; FindIntersections leaves it empty then.)
std::vector<std::string> BoundaryEquationsOf(std::span<const std::string_view> rows,
                                             const std::optional<ObjectiveLine>& objective);
