// The text-note style: chosen in one dialog step (face, size, style and colour), shown by
// the sample and used for every note.

#include "app/note_font_dialog.h"
#include "interact/text_notes.h"
#include "constraint_panel/constraint_panel.h"
#include "plot/redraw.h"
#include "text_painter.h"
#include "support/form_fixture.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

namespace {
QFont Font(const char* family, int pixels, bool bold, bool italic) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
} // namespace

class NoteStyle : public WindowFixture {
  protected:
    /// Places a note with the text tool at the client pixel (x, y).
    void PlaceNote(int x, int y, const QString& text) {
        OnTextToolClicked(*ws);
        dialogs.inputAnswers.push_back(text);
        OnPlotMouseDown(*ws, Qt::LeftButton, x, y);
    }

    /// The text as written with `font` and `colour` on white, top-left at (x, y), in a
    /// picture of PlotBitmap's kind.
    QImage Reference(int x, int y, const QFont& font, const QColor& colour, const QString& text) {
        QImage image(ws->PlotBitmap.size(), ws->PlotBitmap.format());
        image.setDotsPerMeterX(ws->PlotBitmap.dotsPerMeterX());
        image.setDotsPerMeterY(ws->PlotBitmap.dotsPerMeterY());
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(x, y + painter.fontMetrics().ascent(), text);
        return image;
    }
};

TEST_F(NoteStyle, TheDialogOpensAtTheSampleAndItsChoiceWritesEveryNote) {
    const QFont chosen = Font("DejaVu Serif", 22, true, true);
    const QColor ink(200, 0, 40);
    dialogs.fontAnswers.push_back(NoteFont{chosen, ink});
    FontLabelClick(*ws);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, QStringLiteral("font"));
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("宋体"));
    EXPECT_EQ(dialogs.asked[0].initial, QColor(Qt::black).name());

    const QRect area(600, 400, 120, 40); // right of and below the origin, off the axes
    PlaceNote(area.left(), area.top(), QStringLiteral("Ab"));
    RedrawPlot(*ws);
    const QImage expected = Reference(area.left(), area.top(), chosen, ink, QStringLiteral("Ab"));
    EXPECT_EQ(ws->PlotBitmap.copy(area), expected.copy(area));
    bool solid = false; // glyph strokes carry the colour itself, not only its antialiased edges
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            solid |= Pixel(x, y) == (ink.rgb() & 0xFFFFFFu);
    EXPECT_TRUE(solid);

    // The sample shows the note exactly: its text cell holds the pixels of the note's cell.
    QLabel& sample = *form->FontLabel;
    const QRect cell = OpaqueTextCell(ws->PlotBitmap, 0, 0, chosen, sample.text());
    const int top = (sample.height() - cell.height()) / 2;
    const QImage shown = sample.grab().toImage().convertToFormat(QImage::Format_RGB32);
    PlaceNote(area.left(), area.top(), sample.text());
    const QRect visible = cell.translated(0, top) & sample.rect(); // a large face is cut off
    ASSERT_FALSE(visible.isEmpty());
    EXPECT_EQ(shown.copy(visible),
              ws->PlotBitmap.copy(visible.translated(area.topLeft() - QPoint(0, top))));

    // The next time the dialog opens at the choice.
    FontLabelClick(*ws);
    EXPECT_EQ(dialogs.asked.back().text, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(dialogs.asked.back().initial, ink.name());
}

TEST(NoteFontDialog, OpensAtTheFontAndColourAndReturnsTheChoice) {
    // The default note font: 宋体 names an installed substitute that has no bold face file.
    const QFont song = Font("宋体", 16, true, false);
    NoteFontDialog dialog(song, QColor(0, 128, 0));
    EXPECT_EQ(dialog.FamilyBox()->currentFont().family(), QFontInfo(song).family());
    EXPECT_EQ(dialog.SizeBox()->value(), 16);
    EXPECT_TRUE(dialog.BoldBox()->isChecked());
    EXPECT_FALSE(dialog.ItalicBox()->isChecked());
    EXPECT_EQ(dialog.SelectedColour(), QColor(0, 128, 0));
    EXPECT_EQ(dialog.SelectedFont(), song) << "confirmed unchanged, the font stays as it was";

    dialog.FamilyBox()->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
    dialog.SizeBox()->setValue(22);
    dialog.BoldBox()->setChecked(false);
    dialog.ItalicBox()->setChecked(true);
    dialog.SetColour(Qt::blue);
    const QFont chosen = dialog.SelectedFont();
    EXPECT_EQ(chosen.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(chosen.pixelSize(), 22);
    EXPECT_FALSE(chosen.bold());
    EXPECT_TRUE(chosen.italic());
    EXPECT_EQ(dialog.SelectedColour(), QColor(Qt::blue));
}
