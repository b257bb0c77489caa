/*
 * Checks how the window comes up: the plot scale picked from the screen width, the empty plot
 * before the first layout, and the position taken from the command line. Start prepares the
 * window, show() puts it up, and OnFirstLayoutTimer then draws the axes and shows the panels. The
 * tests call that last step directly instead of waiting for the timer, so they can look at the
 * window before and after it.
 */
#include "app/startup.h"
#include "window/shape_widget.h"
#include "support/form_fixture.h"

#include <QFrame>
#include <QGroupBox>
#include <QTimer>

class Startup : public WindowFixture {
protected:
    // Left empty so that the base set-up does not run: each test calls Start with its own screen
    // size and arguments.
    void SetUp() override {}
    bool PictureIsBlank() const {
        // Looks at every third pixel both ways. With the origin at (400, 300), row 300 is among
        // those read and column 400 is not, so a one-pixel horizontal axis is enough to be
        // noticed.
        for (int y = 0; y < 600; y += 3)
            for (int x = 0; x < 800; x += 3)
                if (Pixel(x, y) != 0xFFFFFFu) return false;
        return true;
    }
};

TEST_F(Startup, ScaleDependsOnTheScreenWidth) {
    Start({800, 600});
    EXPECT_EQ(ws->Transform.pixelsPerUnit, 40.0);
    // One pixel more than 800 is enough to change the scale from 40 to 50.
    Start({801, 600});
    EXPECT_EQ(ws->Transform.pixelsPerUnit, 50.0);
    EXPECT_EQ(ws->RestorePixelsPerUnit, 50.0);
    EXPECT_EQ(ws->UnitBasePixelsPerUnit, 50.0);
    EXPECT_EQ(ws->PlotBitmap.size(), QSize(801, 600));
    EXPECT_EQ(ws->PlotBitmap.format(), QImage::Format_RGB32);
}

TEST_F(Startup, NoAxesBeforeTheDeferredLayout) {
    Start();
    form->show();
    EXPECT_FALSE(ws->FirstSizing);
    EXPECT_TRUE(form->firstLayoutTimer->isActive());
    EXPECT_TRUE(PictureIsBlank());
    EXPECT_FALSE(form->scalePanel->isVisible());
    OnFirstLayoutTimer(*ws);
    EXPECT_FALSE(form->firstLayoutTimer->isActive());
    EXPECT_FALSE(PictureIsBlank());
    EXPECT_EQ(form->Width(), 800);
    EXPECT_EQ(form->Height(), 600);
    EXPECT_EQ(ws->Transform.originX, 400);
    EXPECT_EQ(ws->Transform.originY, 300);
    for (QWidget* panel : {static_cast<QWidget*>(form->scalePanel), static_cast<QWidget*>(form->zoomPanel),
                           static_cast<QWidget*>(form->operationPanel), static_cast<QWidget*>(form->constraintPanel)})
        EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(ProblemOf(*ws).rows.empty());
    EXPECT_TRUE(ProblemOf(*ws).notes.empty());
}

TEST_F(Startup, CommandLinePlacesTheWindow) {
    struct Case {
        const char* name;
        QStringList args;
        QPoint where; // (-1, -1): centred
        QString error;
    };
    // Left and top are judged separately. With two arguments the top is an empty text, hence '' in
    // the message, while left still becomes 10. "1O" ends in a letter, so left is refused and both
    // stay centred.
    const Case cases[] = {
        {"one argument", {"x"}, {-1, -1}, {}},
        {"three arguments", {"x", "10", "20"}, {10, 20}, {}},
        {"two arguments", {"x", "10"}, {10, -1}, "''"},
        {"bad left", {"x", "1O", "20"}, {-1, -1}, "'1O'"},
        {"bad top", {"x", "15", "abc"}, {15, -1}, "'abc'"},
        {"signed", {"x", "+5", "+7"}, {5, 7}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.asked.clear();
        Start({1920, 1080}, c.args);
        // Read before show(), as the reference for axes without a usable argument.
        const QPoint centred = form->pos();
        form->show();
        OnFirstLayoutTimer(*ws);
        // A centred window may shift by its frame once the platform has framed it.
        constexpr int kFrameSlack = 4;
        if (c.where.x() < 0)
            EXPECT_NEAR(form->x(), centred.x(), kFrameSlack);
        else
            EXPECT_EQ(form->x(), c.where.x());
        if (c.where.y() < 0)
            EXPECT_NEAR(form->y(), centred.y(), kFrameSlack);
        else
            EXPECT_EQ(form->y(), c.where.y());
        const auto messages = dialogs.Messages();
        if (c.error.isEmpty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].text.contains(c.error)) << messages[0].text.toStdString();
        }
        // Start-up carries on after a bad argument.
        EXPECT_FALSE(ws->AxesSuppressed);
        EXPECT_EQ(form->Width(), 800);
    }
}
