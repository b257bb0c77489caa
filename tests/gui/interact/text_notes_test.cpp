/*
 * Places text notes with the text tool and checks both what is stored in the problem and what
 * appears in the picture. Place() arms the tool, queues the dialog's answer and clicks the plot;
 * NotePixels() then finds a note's drawn pixels by comparing pictures with and without the notes.
 * The expected positions rest on the start-up view, with the origin at (400, 300) and 50 pixels
 * per unit.
 */
#include "interact/text_notes.h"

#include "interact/hover.h"
#include "interact/view_controls.h"
#include "interact_fixture.h"
#include "plot/redraw.h"

#include <QPushButton>

#include <optional>

class TextNotes : public InteractFixture {
protected:
    /// Places a note by the tool at the client pixel (x, y), answering the dialog with text.
    void Place(int x, int y, std::optional<QString> text) {
        // The answer must be queued before the click, because the click is what opens the dialog.
        // An empty optional stands for a cancelled dialog, an empty string for an accepted blank
        // text.
        OnTextToolClicked(*ws);
        dialogs.inputAnswers.push_back(std::move(text));
        OnPlotMouseDown(*ws, Qt::LeftButton, x, y);
    }

    /// Bounding box of the pixels the notes add to the picture.
    QRect NotePixels() {
        // Takes one picture with the notes, clears them, takes another and puts them back, so the
        // problem ends with the same notes. The second picture relies on EditProblem redrawing the
        // plot.
        RedrawPlot(*ws);
        const QImage with = ws->PlotBitmap.copy();
        const auto notes = ProblemOf(*ws).notes;
        EditProblem(*ws, [](ProblemFile& problem) { problem.notes.clear(); });
        const QImage without = ws->PlotBitmap.copy();
        EditProblem(*ws, [&](ProblemFile& problem) { problem.notes = notes; });
        // Starts as a null rectangle, which a union ignores, so the result stays empty when no
        // pixel differs.
        QRect box;
        for (int y = 0; y < form->height(); ++y)
            for (int x = 0; x < form->width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) box |= QRect(x, y, 1, 1);
        return box;
    }
};

TEST_F(TextNotes, ToolAsksOnceAndDisarms) {
    OnTextToolClicked(*ws);
    EXPECT_FALSE(form->textToolButton->isEnabled());
    EXPECT_EQ(form->cursor().shape(), Qt::IBeamCursor);
    dialogs.inputAnswers.push_back(QStringLiteral("A"));
    // The right button places a note as well. Pixel (500, 200) is 100 right of and 100 above the
    // origin, which at 50 pixels per unit is (2, 2).
    OnPlotMouseDown(*ws, Qt::RightButton, 500, 200);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("文字工具"));
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("请在文字框中输入内容：     "));
    EXPECT_EQ(dialogs.asked[0].initial, QStringLiteral("文字内容"));
    EXPECT_TRUE(form->textToolButton->isEnabled());
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
    ASSERT_EQ(ProblemOf(*ws).notes.size(), 1u);
    EXPECT_DOUBLE_EQ(ProblemOf(*ws).notes[0].x, 2);
    EXPECT_DOUBLE_EQ(ProblemOf(*ws).notes[0].y, 2);
    EXPECT_EQ(ProblemOf(*ws).notes[0].unit, 1);

    OnPlotMouseDown(*ws, Qt::LeftButton, 500, 200); // disarmed: nothing asked
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

TEST_F(TextNotes, CancelOnlyDisarms) {
    // Unlike the blank text in the next test, a cancelled dialog stores no note.
    Place(500, 200, std::nullopt);
    EXPECT_TRUE(ProblemOf(*ws).notes.empty());
    EXPECT_TRUE(form->textToolButton->isEnabled());
}

TEST_F(TextNotes, EmptyTextIsStoredAndDrawsNothing) {
    Place(500, 200, QString());
    ASSERT_EQ(ProblemOf(*ws).notes.size(), 1u);
    EXPECT_TRUE(NotePixels().isEmpty());
}

TEST_F(TextNotes, ProposesTheLastInequalitysEquation) {
    // The proposal comes from the last row, with its inequality sign turned into "=".
    SetRows({"x≥0", "2x+3y≤1"});
    OnPlotMouseMove(*ws, 700, 500);
    Place(500, 200, std::nullopt);
    EXPECT_EQ(dialogs.asked.back().initial, QStringLiteral("2x+3y=1"));
    // A membership row has no equation: the index lies past the equations.
    SetRows({"x≥0", "x,y∈N"});
    OnPlotMouseMove(*ws, 700, 500);
    Place(500, 200, std::nullopt);
    EXPECT_EQ(dialogs.asked.back().initial, QStringLiteral("文字内容"));
}

TEST_F(TextNotes, NoteKeepsItsGridPlaceWhenZoomed) {
    Place(ws->Transform.originX + 100, ws->Transform.originY - 100, QStringLiteral("II"));
    EXPECT_DOUBLE_EQ(ProblemOf(*ws).notes[0].x, 2);
    QRect box = NotePixels();
    EXPECT_GE(box.left(), ws->Transform.originX + 100);
    // A few pixels of slack, since the first inked column of the text need not lie exactly on the
    // note's x.
    EXPECT_LE(box.left(), ws->Transform.originX + 104);
    OnZoomInClicked(*ws); // grid step 60
    box = NotePixels();
    // The note stays at x = 2, so at 60 pixels per unit it moves from 100 to 120 pixels right of
    // the origin.
    EXPECT_GE(box.left(), ws->Transform.originX + 120);
    EXPECT_LE(box.left(), ws->Transform.originX + 124);
    // The text hangs down from its point: its top edge starts at the note's y or up to 10 pixels
    // below.
    EXPECT_GE(box.top(), ws->Transform.originY - 120);
    EXPECT_LE(box.top(), ws->Transform.originY - 110);
}

TEST_F(TextNotes, NoteShowsOnlyUnderItsUnit) {
    SetAxisUnit(*ws, 10);
    Place(ws->Transform.originX + 100, ws->Transform.originY - 100, QStringLiteral("II"));
    // A note records the axis unit it was placed under, and that decides when it is drawn.
    EXPECT_EQ(ProblemOf(*ws).notes[0].unit, 10);
    const QRect placed = NotePixels();
    EXPECT_FALSE(placed.isEmpty());
    SetAxisUnit(*ws, 1);
    EXPECT_TRUE(NotePixels().isEmpty());
    SetAxisUnit(*ws, 10);
    // The note was hidden, not dropped, under unit 1, so it comes back on exactly the same pixels.
    EXPECT_EQ(NotePixels(), placed);
}

TEST_F(TextNotes, TheTwoHundredAndFiftySixthNoteIsRefused) {
    EditProblem(*ws, [](ProblemFile& problem) {
        // Fills the list directly to capacity, so the one click below is the first to meet the
        // limit.
        for (int i = 0; i < kTextNoteCapacity; ++i)
            problem.notes.push_back({"n", 0, 0, 1, "", "#000000"});
    });
    OnTextToolClicked(*ws);
    dialogs.inputAnswers.push_back(QStringLiteral("one more"));
    OnPlotMouseDown(*ws, Qt::LeftButton, 500, 200);
    EXPECT_EQ(ProblemOf(*ws).notes.size(), static_cast<std::size_t>(kTextNoteCapacity));
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].caption, QStringLiteral("文字工具"));
    // A refused note still disarms the tool.
    EXPECT_TRUE(form->textToolButton->isEnabled());
}
