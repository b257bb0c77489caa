// Pictures pinned byte for byte: every case below is drawn through the window's own commands
// and its pixels are compared with a PNG file under render/pictures/. The files were written by
// this very test, so a change to how anything is drawn (lines, dashes, shading, axes, grid,
// notes, the objective line and its handle) shows up here as a changed pixel.
//
// To write the files again after a deliberate change of the drawing, run this test with
// LUMEQA_PICTURE_PINS_OUT set to a folder: each picture is written there instead of compared.

#include "window/main_window.h"
#include "support/window_commands.h"
#include "support/window_session.h"
#include "window/shape_widget.h"
#include "window/workspace.h"
#include "interact/drag_handles.h"
#include "interact/text_notes.h"
#include "interact/view_controls.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Draws a table of cases through a window session and compares each result with a stored PNG of
// the same name, or writes that PNG when the environment variable is set. Draw sets the view
// first, then adds rows, accuracy, grid and notes, then solves and shows an optimum, and drags the
// objective line last. That order matters: notes and drags turn world points into pixels with the
// current view, and a drag needs the objective line. Each case has its own session, so no state
// passes between pictures.
enum class Shown { None, Minimum, Maximum };

/// A note placed with the text tool at a world point.
struct PinNote {
    // In the units of the axes, not pixels; PixelOf converts them once the axis unit and zoom of
    // the case are set.
    double x, y;
    const char* text;
};

/// Where the objective handle is dragged to, in world units.
struct DragTo {
    double x, y;
};

struct PictureCase {
    // Serves both as the test's name and as the PNG's file name, so renaming a case means renaming
    // its picture.
    const char* name;
    std::vector<const char*> rows;
    int accuracy = 1;            ///< 1, 10 or 100
    // Null means that nothing is solved; `integer`, `decimals` and `shown` then have no effect,
    // because Draw reads them only for a case with an objective.
    const char* objective = nullptr;
    bool integer = false;
    int decimals = -1;           ///< -1: as at start-up
    // None leaves the picture as it is straight after the solve, without asking for an optimum.
    Shown shown = Shown::None;
    bool grid = false;
    int unit = 1;                ///< 1 or 10
    std::vector<PinNote> notes = {};
    // Empty means no drag. The drag comes after `shown`, so with both set the line starts from the
    // optimum and ends at this point.
    std::optional<DragTo> drag = {};
    int zoomIns = 0;
    // The size asked of the session, and also the exact size the finished picture must have.
    QSize size{800, 600};
};

// Shared by many cases, so that their pictures differ through the objective, the optimum, the drag
// or the view and not through the region.
const std::vector<const char*> kTextbook = {"x+2y<=8", "3x+2y<=11", "x>=0", "y>=0", "x-y<=2"};

std::vector<PictureCase> Cases() {
    // Designated initialisers must follow the order in which the fields are declared, and a field
    // left out keeps its default. The case unbounded_maximum shows the minimum, since x+y has no
    // maximum over x>=0, y>=0.
    return {
        {.name = "empty_plane", .rows = {}},
        {.name = "one_row", .rows = {"x+y<=3"}},
        {.name = "strict_rows", .rows = {"x+y<3", "x>-1", "y>-2"}},
        {.name = "equality_row", .rows = {"x-y=1", "x>=0", "x<=4"}},
        {.name = "vertical_and_horizontal", .rows = {"x<=2", "y>=-1", "x>=-3", "y<=4"}},
        {.name = "textbook_rows", .rows = kTextbook},
        {.name = "textbook_solved", .rows = kTextbook, .objective = "x+y"},
        {.name = "textbook_maximum", .rows = kTextbook, .objective = "x+y",
         .shown = Shown::Maximum},
        {.name = "textbook_minimum", .rows = kTextbook, .objective = "x-2y",
         .shown = Shown::Minimum},
        {.name = "textbook_decimals", .rows = kTextbook, .objective = "2x+3y", .decimals = 0,
         .shown = Shown::Maximum},
        {.name = "whole_numbers", .rows = {"2x+3y<=12", "x>=0", "y>=0", "x,y∈N"},
         .objective = "x+y", .integer = true, .shown = Shown::Maximum},
        {.name = "whole_numbers_minimum", .rows = {"x+y>=2.5", "x<=4", "y<=4", "x,y∈Z"},
         .objective = "x+2y", .integer = true, .shown = Shown::Minimum},
        {.name = "infeasible", .rows = {"x+y<=1", "x+y>=3"}, .objective = "x+y"},
        {.name = "unbounded_maximum", .rows = {"x>=0", "y>=0"}, .objective = "x+y",
         .shown = Shown::Minimum},
        {.name = "segment_optimum", .rows = {"x+y<=4", "x>=0", "y>=0"}, .objective = "x+y",
         .shown = Shown::Maximum},
        {.name = "single_point", .rows = {"x=1", "y=2"}, .objective = "x-y",
         .shown = Shown::Maximum},
        {.name = "strict_optimum_open", .rows = {"x+y<4", "x>0", "y>0"}, .objective = "x+y"},
        {.name = "accuracy_tenths", .rows = {"0.5x+y<=2.3", "x>=0", "y>=0"}, .accuracy = 10,
         .objective = "x+y", .shown = Shown::Maximum},
        {.name = "accuracy_hundredths", .rows = {"x+y<=1.25", "x>=0.05", "y>=0"},
         .accuracy = 100, .objective = "x-y", .shown = Shown::Maximum},
        {.name = "grid", .rows = {"x+2y<=6", "x>=0"}, .grid = true},
        {.name = "grid_solved", .rows = kTextbook, .objective = "x+y", .shown = Shown::Maximum,
         .grid = true},
        {.name = "unit_ten", .rows = {"x+y<=30", "x>=-20", "y>=-5"}, .unit = 10},
        {.name = "unit_ten_grid", .rows = {"2x+y<=40", "x>=0", "y>=0"}, .objective = "x+y",
         .shown = Shown::Maximum, .grid = true, .unit = 10},
        {.name = "notes", .rows = {"x+y<=3"}, .notes = {{1, 1, "可行域"}, {-4, 3, "A"}}},
        {.name = "notes_unit_ten", .rows = {"x+y<=30"}, .unit = 10,
         .notes = {{10, 10, "B"}, {-40, -20, "可行域外"}}},
        {.name = "dragged_objective", .rows = kTextbook, .objective = "x+y",
         .drag = DragTo{2, 1}},
        {.name = "dragged_after_maximum", .rows = kTextbook, .objective = "3x+y",
         .shown = Shown::Maximum, .drag = DragTo{-1, 2}},
        {.name = "objective_with_constant", .rows = kTextbook, .objective = "x+y+2",
         .shown = Shown::Maximum},
        {.name = "zoomed_in", .rows = kTextbook, .zoomIns = 2},
        {.name = "small_window", .rows = kTextbook, .objective = "x+y", .shown = Shown::Minimum,
         .size = {420, 300}},
        {.name = "large_window_steep", .rows = {"100x+y<=50", "x-100y<=3", "y>=-6"},
         .size = {1000, 700}},
    };
}

// The inverse direction of y is handled by subtracting, as screen rows count downwards. At 50
// pixels per unit (2,1) lies 100 right of the origin and 50 above it. The cast drops the fraction
// towards zero, so offsets of 2.5 and -2.5 pixels become 2 and -2.
QPoint PixelOf(const Workspace& ws, double x, double y) {
    return {ws.Transform.originX + static_cast<int>(x * ws.Transform.pixelsPerUnit),
            ws.Transform.originY - static_cast<int>(y * ws.Transform.pixelsPerUnit)};
}

/// Runs one case through the window as a user would and gives the picture the save button
/// would save.
QImage Draw(const PictureCase& c) {
    WindowSession session(c.size);
    Workspace& ws = session.ws();
    // Unit and zoom come before notes and drags, because PixelOf reads the transform as it stands;
    // changed later, they would leave those positions computed for another view.
    if (c.unit == 10) SetAxisUnit(ws, 10);
    for (int i = 0; i < c.zoomIns; ++i) OnZoomInClicked(ws);
    for (const char* row : c.rows) {
        // A row that is refused is reported by its text, and drawing goes on with the others.
        const auto error = session.AddConstraint(QString::fromUtf8(row));
        EXPECT_FALSE(error) << row;
    }
    // Chosen before solving, because a change of accuracy afterwards would withdraw the answer
    // from the picture.
    ChooseAccuracy(session, c.accuracy);
    if (c.grid) session.form().gridCheck->click();
    for (const PinNote& note : c.notes) {
        // The tool is chosen anew for each note, and the text is queued before the mouse press
        // that asks for it.
        OnTextToolClicked(ws);
        session.dialogs().inputAnswers.push_back(QString::fromUtf8(note.text));
        const QPoint at = PixelOf(ws, note.x, note.y);
        OnPlotMouseDown(ws, Qt::LeftButton, at.x(), at.y());
    }
    if (c.objective) {
        // Solving comes first, then the decimal places, then the optimum, so the optimum is asked
        // for with the number style already in force.
        const auto error = SolveFor(session, QString::fromUtf8(c.objective), c.integer);
        EXPECT_FALSE(error) << c.objective;
        if (c.decimals >= 0) ChooseDecimalPlaces(session, c.decimals);
        if (c.shown != Shown::None) ShowOptimum(session, c.shown == Shown::Maximum);
    }
    if (c.drag) {
        // Plays a whole drag in the order the window sees it: the move on the handle begins it,
        // the drag over the plot carries the line to the target, and the end finishes it before
        // the picture is taken.
        OnObjectiveHandleMouseMove(ws);
        const QPoint to = PixelOf(ws, c.drag->x, c.drag->y);
        EXPECT_TRUE(OnPlotDragOver(ws, session.form().objectiveHandle, to.x(), to.y()));
        OnObjectiveHandleEndDrag(ws);
    }
    // The same pixel format as the pinned picture is converted to, so that the comparison sees
    // colours and not storage.
    return session.Picture().convertToFormat(QImage::Format_RGB32);
}

class PinnedPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(PinnedPicture, IsDrawnExactlyAsPinned) {
    const PictureCase& c = GetParam();
    const QImage drawn = Draw(c);
    // Checked ahead of the branch below, so a picture of the wrong size is neither compared nor
    // written out as a new pin.
    ASSERT_EQ(drawn.size(), c.size);
    const QString fileName = QStringLiteral("%1.png").arg(QLatin1String(c.name));

    // An unset and an empty variable both mean comparing. When writing, a failed save fails the
    // test, and a successful one is marked as skipped so that it cannot be taken for a passed
    // comparison.
    if (const QByteArray out = qgetenv("LUMEQA_PICTURE_PINS_OUT"); !out.isEmpty()) {
        ASSERT_TRUE(drawn.save(QDir(QString::fromLocal8Bit(out)).filePath(fileName), "PNG"));
        GTEST_SKIP() << "written, not compared";
    }
    const QImage pinned = QImage(QDir(QStringLiteral(LUMEQA_PICTURE_PINS_DIR)).filePath(fileName))
                              .convertToFormat(QImage::Format_RGB32);
    // A file that is missing or cannot be read gives a null image, which stays null through the
    // conversion and is reported here by name.
    ASSERT_FALSE(pinned.isNull()) << "no pinned picture " << fileName.toStdString();
    // Needed before the loop, which reads both pictures at the same coordinates.
    ASSERT_EQ(pinned.size(), drawn.size());
    int differing = 0;
    QPoint first;
    // Goes row by row from the top. The counter is raised only where the colours differ, and since
    // its old value is tested, `first` is set at the first difference alone while the count runs
    // on to the end. The mask leaves out the top byte.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if ((drawn.pixel(x, y) & 0xFFFFFF) != (pinned.pixel(x, y) & 0xFFFFFF) &&
                differing++ == 0)
                first = {x, y};
    EXPECT_EQ(differing, 0) << "first differing pixel at " << first.x() << "," << first.y();
}

// Names each test after its case instead of its position, so a failure points to the PNG
// concerned. Names must be unique and made of letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<PictureCase>& tested) {
    return tested.param.name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PinnedPicture, testing::ValuesIn(Cases()), CaseName);

} // namespace
