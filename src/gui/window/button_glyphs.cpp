/*
 * Paints the button pictures in code on small transparent pixmaps and returns them as icons.
 * MakeButtonGlyph has one drawing branch per glyph, built from lines, shapes and the two helpers
 * for the magnifier and for centred text. MakeThemedButtonIcon puts the desktop theme's icon in
 * front of that drawing for a few glyphs, while MakeUnitGlyph draws only short texts.
 */
#include "window/button_glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace {
// Side of the square canvas in pixels. The coordinates in the drawings below are literal numbers
// chosen for 20, so changing this value alone would not scale them.
constexpr int kGlyphSize = 20;

QPixmap Canvas() {
    QPixmap pixmap(kGlyphSize, kGlyphSize);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn; the button's
    // background then shows around the glyph.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void Magnifier(QPainter& p) {
    p.setPen(QPen(QColor(30, 60, 140), 2));
    // The lens spans 2 to 13 both ways, so its centre is at 7.5, 7.5, where the zoom signs are
    // placed. The handle starts on its lower right rim.
    p.drawEllipse(QRectF(2, 2, 11, 11));
    p.setPen(QPen(QColor(120, 80, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 12.5), QPointF(17.5, 17.5));
}

void CentredText(QPainter& p, const QString& text, int pixelSize, QColor colour) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the text in proportion to the fixed canvas, whereas a point size
    // would vary with the screen's resolution.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, 0, kGlyphSize, kGlyphSize), Qt::AlignCenter, text);
}
} // namespace

QIcon MakeButtonGlyph(ButtonGlyph glyph) {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen dark(QColor(20, 20, 20), 2);
    switch (glyph) {
    case ButtonGlyph::ZoomOut:
    case ButtonGlyph::ZoomIn:
        Magnifier(p);
        // Magnifier leaves its thick brown handle pen set, so the pen is changed before the sign
        // is drawn.
        p.setPen(dark);
        p.drawLine(QPointF(5, 7.5), QPointF(10, 7.5));
        // Both zoom glyphs share the horizontal stroke; this vertical one, crossing it at the lens
        // centre, turns the minus into a plus.
        if (glyph == ButtonGlyph::ZoomIn) p.drawLine(QPointF(7.5, 5), QPointF(7.5, 10));
        break;
    case ButtonGlyph::Restore:
        CentredText(p, QStringLiteral("1:1"), 9, QColor(30, 60, 140));
        break;
    case ButtonGlyph::Reset:
        p.setPen(dark);
        p.drawLine(QPointF(3, 10), QPointF(17, 10));
        p.drawLine(QPointF(10, 3), QPointF(10, 17));
        p.setPen(QPen(Qt::red, 2));
        p.drawEllipse(QRectF(7, 7, 6, 6));
        break;
    case ButtonGlyph::SaveImage: // a framed picture: sky, sun and a hill, unlike the disk
        p.setPen(dark);
        p.setBrush(QColor(150, 200, 240));
        p.drawRect(QRectF(2, 3, 16, 14));
        // The frame keeps its dark outline, but the sun and the hill are filled without one.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 190, 40));
        p.drawEllipse(QRectF(11, 5, 4, 4));
        p.setBrush(QColor(60, 150, 60));
        p.drawPolygon(QPolygonF({QPointF(3, 16), QPointF(8, 9), QPointF(13, 16)}));
        break;
    case ButtonGlyph::OpenProblem: // an open folder
        p.setPen(dark);
        p.setBrush(QColor(230, 190, 80));
        p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(8, 5), QPointF(10, 7), QPointF(18, 7),
                                 QPointF(18, 16), QPointF(2, 16)}));
        break;
    case ButtonGlyph::SaveProblem: // a disk with a line of text on its label
        p.setPen(dark);
        p.setBrush(QColor(40, 140, 90));
        p.drawRect(QRectF(3, 3, 14, 14));
        // Only the brush changes here: the dark pen stays in use for the label's border and its
        // line of text.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 10, 10, 6));
        p.drawLine(QPointF(7, 13), QPointF(13, 13));
        break;
    case ButtonGlyph::Text:
        CentredText(p, QStringLiteral("A"), 15, QColor(20, 20, 20));
        break;
    case ButtonGlyph::List:
        p.setPen(dark);
        for (int y : {5, 10, 15}) p.drawLine(QPointF(4, y), QPointF(16, y));
        break;
    case ButtonGlyph::Help:
        CentredText(p, QStringLiteral("?"), 15, QColor(30, 60, 140));
        break;
    case ButtonGlyph::Decimals:
        CentredText(p, QStringLiteral(".00"), 9, QColor(20, 20, 20));
        break;
    case ButtonGlyph::CornerTable:
        // A small region with its corners marked.
        p.setPen(QPen(QColor(30, 60, 140), 1.5));
        p.setBrush(QColor(200, 215, 245));
        p.drawPolygon(QPolygonF({QPointF(3, 17), QPointF(16, 17), QPointF(13, 8), QPointF(6, 4)}));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::red);
        // These are the same four points as the polygon above, so a change to one list has to be
        // made in the other.
        for (const QPointF& c : {QPointF(3, 17), QPointF(16, 17), QPointF(13, 8), QPointF(6, 4)})
            p.drawEllipse(c, 2, 2);
        break;
    case ButtonGlyph::Steps:
        // Numbered lines of a worked solution.
        p.setPen(QPen(QColor(30, 60, 140), 1.5));
        for (int line = 0; line < 3; ++line) {
            // Gives y = 5, 10 and 15. The third line stops at 12 instead of 16, like the short
            // last line of a paragraph.
            const qreal y = 5 + 5 * line;
            p.drawPoint(QPointF(4, y));
            p.drawLine(QPointF(7, y), QPointF(line == 2 ? 12 : 16, y));
        }
        break;
    }
    return QIcon(pixmap);
}

QIcon MakeUnitGlyph(int index) {
    static const char* const kTexts[] = {"1", "10", "100", "1k", "10k"};
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The index is clamped to the table, so -1 draws "1" and 7 draws "10k". The first two texts
    // are short enough for 11 pixels; the longer ones use 8 to fit the canvas.
    CentredText(p, QString::fromLatin1(kTexts[qBound(0, index, 4)]), index < 2 ? 11 : 8,
                QColor(20, 20, 20));
    return QIcon(pixmap);
}

QIcon MakeThemedButtonIcon(ButtonGlyph glyph) {
    // Standard freedesktop icon names, as desktop themes provide them; the drawn glyph where the
    // desktop's theme has none.
    const char* name = nullptr;
    switch (glyph) {
    case ButtonGlyph::SaveImage:
        name = "image-x-generic";
        break;
    case ButtonGlyph::OpenProblem:
        name = "document-open";
        break;
    case ButtonGlyph::SaveProblem:
        name = "document-save";
        break;
    case ButtonGlyph::Help:
        name = "help-contents";
        break;
    default:
        break;
    }
    // Drawn in every case, because it serves both as the fallback handed to fromTheme and as the
    // result for glyphs without a theme name.
    const QIcon drawn = MakeButtonGlyph(glyph);
    return name ? QIcon::fromTheme(QString::fromLatin1(name), drawn) : drawn;
}
