#pragma once
// The one workspace every handler reads and writes. One instance lives for the program's
// run (see gui/main.cpp); tests make their own and reset it by making a new one.
//
// Coordinate spaces used throughout:
//   pixels        - integers on Window's client area, origin top-left, y downward;
//   world units   - reals of the mathematical plane, y upward;
//   grid steps    - world units / AxisUnit;
//   search coords - world units * PrecisionFactor.
// The one conversion between world units and pixels is in model/view.h.

#include "model/intersections.h"
#include "model/problem_document.h"
#include "model/parsed_constraint.h"
#include "model/parsed_row_cache.h"
#include "model/relation.h"
#include "model/view.h"
#include "optimise/decimal_settings.h"
#include "optimise/exact_solver.h"
#include "optimise/optimum_result.h"
#include "optimise/solve_problem.h"
#include "window/answer_display.h"
#include "window/intersection_inputs.h"
#include "window/solved_problem.h"
#include "colour.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class MainWindow;
class Dialogs;
class QUndoStack;

/// What a click on the plot does.
enum class InteractionMode {
    Idle,        ///< a click on the plot does nothing of its own; armed items drag
    PlacingNote, ///< the text tool is on: the next click on the plot asks for a note there
};

/// Which of the draggable items the pointer has armed for dragging.
struct DragArmedFlags {
    bool constraintPanel = false;
    bool scalePanel = false;
    bool zoomPanel = false;
    bool operationPanel = false;
    bool objectiveHandle = false; ///< objective handle
    bool originHandle = false; ///< origin handle
};

inline constexpr int kTextNoteCapacity = 255;

/// The note font before the user picks one: 宋体, 16 pixels, bold.
inline QFont DefaultNoteFont() {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}
/// Pause after each step of the objective sweep, in milliseconds. The window keeps painting
/// and answering meanwhile.
inline constexpr int kSweepPauseMs = 20;
/// How long a tooltip stays up from start-up until the hover read-outs set another time.
inline constexpr int kHintDisplayMs = 5000;

/// One line under the pointer's column: where it crosses the column and its equation.
struct LineHoverEntry {
    std::int64_t pixelY = 0; ///< pixels
    std::string text;        ///< the line's equation
};

/// Which result the objective labels show; a change between decimals and fractions writes it
/// again.
enum class ShownResult { None, Minimum, Maximum, Corner };

/// The lines under one pointer column, rebuilt on every pointer move over the plot.
struct LineHoverTable {
    int column = 0;                      ///< pixel x the table was built for
    std::vector<LineHoverEntry> entries; ///< at most kLineHoverCapacity (interact/interact_limits.h)
};

struct Workspace {
    // Windows and dialogs. Window is the visible main window; it is set by MainWindow itself.
    MainWindow* Window = nullptr;
    Dialogs* dialogs = nullptr;
    QStringList Arguments;         ///< command-line arguments after the program name

    // View and drawing state.
    QImage PlotBitmap;             ///< the complete picture, RGB32
    int ScreenWidth = 0;           ///< pixels, read at start-up
    int ScreenHeight = 0;
    /// The one world <-> pixel transform: where the world origin lies on the client area
    /// (pixels) and how many pixels a world unit is (model/view.h converts with it).
    View Transform;
    double RestorePixelsPerUnit = 50.0;
    double UnitBasePixelsPerUnit = 50.0;
    int AxisUnit = 1;              ///< 1, 10, 100, 1000 or 10000
    /// The accuracy the two accuracy buttons hold: in force (the problem's precision factor)
    /// while the accuracy box is checked, kept while it is not.
    Accuracy AccuracyChoice = Accuracy::Tenths;
    bool FirstSizing = true;
    bool AxesSuppressed = true;
    int PreResizeWidth = 0, PreResizeHeight = 0;
    int RequestedWidth = 0, RequestedHeight = 0;
    /// The origin handle's top-left pixel: where the user has put the origin. The handle widget
    /// is moved to it (MoveOriginHandle); the origin is derived from it at each redraw.
    QPoint OriginHandleAt;
    QPoint SettledOriginHandle;    ///< origin handle before the resize burst that originSettleTimer settles
    QPoint ScaledOriginHandle;     ///< where the latest resize step put the origin handle

    /// The problem: rows, objective, settings and notes. Changed only by the commands of
    /// window/problem_commands.h; the window follows each change (app/document_follower.h).
    ProblemDocument Document;

    int LineColour = 0xFF0000;         ///< colour of the next added or modified line (blue)

    /// Parses of stored rows, shared by the redraw, the shading and the intersection table.
    ParsedRowCache ParseCache;
    /// The constraints as parsed for point tests (membership rows left out), C in search
    /// coordinates; rebuilt at every redraw.
    std::vector<ParsedConstraint> ParsedConstraints;
    /// Crossing points of the plotted lines and the equations of those lines.
    IntersectionTable Intersections;
    IntersectionInputs IntersectionsFrom; ///< what Intersections was computed from
    bool IntersectionsValid = false;

    /// Every note is written in this one font and colour; the sample label shows them. A
    /// problem's notes bring theirs along; a new note is written with these.
    QFont NoteFont = DefaultNoteFont();
    QColor NoteColour = Qt::black;

    InteractionMode Mode = InteractionMode::Idle;
    /// A drag of the bare plot under way: where the pointer grabbed it and where the origin
    /// was then (interact/view_controls.h).
    std::optional<QPoint> PanGrab;
    QPoint PanStartOrigin;
    DragArmedFlags DragArmed;

    LineHoverTable LineHover;
    int TooltipDisplayMs = kHintDisplayMs; ///< how long any tooltip stays up; application-wide

    // Objective (drawn line: ObjectiveA·x + ObjectiveB·y = ObjectiveLevel).
    double ObjectiveA = 0, ObjectiveB = 0, ObjectiveLevel = 0;
    Relation ObjectiveRelation = Relation::Equal;
    std::string ObjectiveExpression;
    std::string ObjectiveText;
    double ObjectiveOffset = 0;
    /// The objective line and its handle are on the plot (the handle widget follows this).
    bool ObjectiveLineShown = false;
    /// The objective as last set up, read exactly: ObjectiveA, ObjectiveB and −ObjectiveOffset
    /// are the nearest doubles of its a, b and constant.
    ExactObjective ObjectiveExact;
    double ObjectiveHandleX = 0, ObjectiveHandleY = 0; ///< world units
    /// The objective handle's top-left pixel; the widget is moved there (MoveObjectiveHandleTo).
    QPoint ObjectiveHandleAt;
    int ObjectiveHandleLastX = 0, ObjectiveHandleLastY = 0;
    bool LatticeMode = false;

    // The latest solve: its doubles (in search coordinates, world units times PrecisionFactor;
    // point 1 of each list is the one the sweep goes to) are LastSolve.result.
    SolveOutcome LastSolve;
    /// LastSolve's exact answer (with the region's corners) stands for the objective shown:
    /// false until an objective has been solved, and again once the objective is edited.
    bool ExactResultCurrent = false;
    /// The problem the last accepted solve answered; the answer is retired once the problem
    /// differs (objective_panel/kept_answer.h).
    std::optional<SolvedProblem> AnswerSolvedFor;

    /// The last real solve of an objective with a parameter ("ax+y"): where the optima are for
    /// every value of it, a line each; empty when the answer on screen is no such table.
    std::vector<std::string> ParameterTable;

    /// What the objective area shows of the answer; its widgets are written from this.
    AnswerDisplay Answer;

    // How results are written and which one the labels show.
    ShownResult ResultShown = ShownResult::None;
    std::string ResultCaptionShown; ///< objectiveLineLabel's text as written; another text replaced it
    ExactPoint CornerShown;         ///< world units, for ShownResult::Corner

    // The problem file and the undo history.
    QUndoStack* History = nullptr; ///< undoable changes to the problem; owned by Window
    QString ProblemFileName;       ///< file the problem was opened from or saved to; empty: none

    /// A window a user sizes: it has a minimum size and keeps the origin in view when it
    /// shrinks. False for the hidden window that draws lumeqa-cli's pictures at any size.
    bool InteractiveWindow = true;

    // The objective sweep.
    int SweepPauseMs = kSweepPauseMs; ///< pause per step; tests shorten it
    bool SweepRunning = false;   ///< a sweep is under way; a second one is refused
};

/// The problem as it stands.
inline const ProblemFile& ProblemOf(const Workspace& ws) { return ws.Document.problem(); }

/// The constraint list's texts as stored, in list order: what a solve, the steps, the corner
/// table and the region's numbers read.
inline std::vector<std::string> StoredRowTexts(const Workspace& ws) {
    std::vector<std::string> rows;
    rows.reserve(ProblemOf(ws).rows.size());
    for (const ProblemRow& row : ProblemOf(ws).rows)
        rows.push_back(row.text);
    return rows;
}

/// Row constants and the search state are in world units times this: 1, 10 or 100.
inline int PrecisionFactorOf(const Workspace& ws) { return ProblemOf(ws).precisionFactor; }

/// 10^(decimal places shown in results).
inline int DecimalFactorOf(const Workspace& ws) {
    return DecimalFactorForPlaces(ProblemOf(ws).decimals);
}

/// A row's line colour as 0x00BBGGRR, the form the drawing takes.
inline int RowColourValue(const ProblemRow& row) {
    return ValueFromColour(QColor(QString::fromStdString(row.colour)));
}

