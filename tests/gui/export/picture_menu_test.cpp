// "打印…" and "复制图形": the page the window prints and the picture it copies.

#include "export/picture_menu.h"

#include "window/main_window.h"
#include "support/window_commands.h"
#include "support/window_session.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Starts each test with an 800x600 window session and five constraint rows. The region they
// enclose has the corner (1.5, 3.25), where x+2y=8 meets 3x+2y=11.
class PictureMenu : public testing::Test {
  protected:
    PictureMenu() : session(QSize(800, 600)) {
        for (const char* row : {"x+2y<=8", "3x+2y<=11", "x>=0", "y>=0", "x-y<=2"})
            session.AddConstraint(QString::fromUtf8(row));
    }
    // Looks the action up by its object name and gives null when there is none.
    QAction* Item(const char* role) {
        return session.form().findChild<QAction*>(QString::fromLatin1(role));
    }

    WindowSession session;
};

TEST_F(PictureMenu, ItemsStandInThePopUpMenuWithTheirShortcuts) {
    QAction* print = Item("printAction");
    QAction* copy = Item("copyPictureAction");
    ASSERT_TRUE(print && copy);
    EXPECT_EQ(print->text(), QStringLiteral("打印…"));
    EXPECT_EQ(print->shortcut(), QKeySequence(QKeySequence::Print));
    EXPECT_EQ(copy->text(), QStringLiteral("复制图形"));
    EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    const QList<QAction*> menu = session.form().panelMenu->actions();
    // The two items are checked by their place relative to the save-as item, so entries added
    // further up do not break the test.
    const qsizetype saveAs = menu.indexOf(session.form().saveProblemAsAction);
    EXPECT_EQ(menu.indexOf(print), saveAs + 1);
    EXPECT_EQ(menu.indexOf(copy), saveAs + 2);
}

// For x+y the maximum lies at (1.5, 3.25): subtracting the first row from the second gives 2x=3,
// and the sum is 4.75, or 19/4. The minimum 0 lies at the origin.
TEST_F(PictureMenu, PageHoldsTheRowsTheObjectiveAndTheShownAnswer) {
    struct Case {
        const char* name;
        bool fractions;
        bool maximum;
        std::vector<std::string> answer;
    };
    const Case cases[] = {
        {"maximum in decimals", false, true, {"最大值 Zmax=4.75", "通过点:(1.5,3.25)"}},
        {"maximum in fractions", true, true, {"最大值 Zmax=19/4", "通过点:(3/2,13/4)"}},
        {"minimum", false, false, {"最小值 Zmin=0", "通过点:(0,0)"}},
    };
    ASSERT_FALSE(SolveFor(session, QStringLiteral("x+y"), false));
    // Solved but no optimum shown: no answer on the page yet.
    PrintPage page = PrintPageOf(session.ws());
    EXPECT_EQ(page.constraints, session.StoredRows());
    EXPECT_EQ(page.objective, "x+y");
    EXPECT_TRUE(page.answer.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A click toggles the box, so it is made only when the state differs from the one the row
        // needs. The rows share one session and could stand in another order.
        if (session.form().fractionsCheck->isChecked() != c.fractions) session.form().fractionsCheck->click();
        ASSERT_TRUE(ShowOptimum(session, c.maximum));
        // The page is a snapshot and has to be taken again after each change of optimum or number
        // format.
        page = PrintPageOf(session.ws());
        EXPECT_EQ(page.answer, c.answer);
    }
}

TEST_F(PictureMenu, PrintShowsTheDialogAndCancelPrintsNothing) {
    // With no answer queued the print dialog counts as cancelled. The dialog is still recorded,
    // but no page may follow.
    Item("printAction")->trigger();
    ASSERT_EQ(session.dialogs().asked.back().kind, QStringLiteral("print"));
    EXPECT_TRUE(session.dialogs().printedPages.empty());

    session.dialogs().printAnswers.push_back(true);
    Item("printAction")->trigger();
    ASSERT_EQ(session.dialogs().printedPages.size(), 1u);
    const QImage& sheet = session.dialogs().printedPages.front();
    // The plot, scaled to the width of the sheet, brings its lines, texts and dots.
    int inked = 0;
    // Counts the pixels that are not pure white. The threshold is far above what a few stray marks
    // would give, so a nearly blank sheet fails.
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (sheet.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
    EXPECT_GT(inked, 5000);
}

TEST_F(PictureMenu, CopyPutsThePlotOnTheClipboardAsImageAndSvg) {
    QClipboard* clipboard = QApplication::clipboard();
    // Emptied first, so a picture left by an earlier copy cannot satisfy the checks.
    clipboard->clear();
    Item("copyPictureAction")->trigger();
    const QMimeData* data = clipboard->mimeData();
    ASSERT_TRUE(data);
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(image.size(), session.form().size());
    // The clipboard may return the image in another pixel format, so both sides are converted to
    // one format before they are compared.
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32),
              session.Picture().convertToFormat(QImage::Format_RGB32));
    QSvgRenderer svg(data->data(QStringLiteral("image/svg+xml")));
    ASSERT_TRUE(svg.isValid());
    // The view box has the window's size, so one SVG unit corresponds to one window pixel.
    EXPECT_EQ(svg.viewBox().size(), session.form().size());
}

} // namespace
