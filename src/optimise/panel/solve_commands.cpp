/*
 * Starts a solve without or with a whole-number row; both commands end up in Button5Click. The
 * difference lies in the constraint list: BitBtn9Click removes the rows containing "∈N", while
 * BitBtn11Click asks for one when none is there. Button5Click derives its lattice mode from those
 * rows, so the list must be settled before it runs.
 */
#include "optimise/panel/solve_commands.h"

#include "app/form2.h"
#include "app/workspace.h"
#include "optimise/panel/control_helpers.h"
#include "optimise/panel/optimum_command.h"
#include "plot/colour.h"
#include "plot/constraint_lines.h"
#include "plot/redraw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr const char* kWholeNumbers = "\u2208N";
constexpr const char* kWholeNumbersRow = "x,y\u2208N";
constexpr int kDefaultSwatchColour = 0xFF0000; // blue, as 0x00BBGGRR

bool AsksForWholeNumbers(const ConstraintRow& row) {
    return row.text.find(kWholeNumbers) != std::string::npos;
}

/// Shows the constraint list's texts in ListBox1 again after rows came or went here.
void ShowConstraintTexts(Workspace& ws) {
    QListWidget* list = ws.Form2->ListBox1;
    if (!list) return;
    list->clear();
    for (const ConstraintRow& row : ws.ConstraintList) list->addItem(ToQ(row.text));
}

int SwatchColour(const Workspace& ws) {
    const QLabel* swatch = ws.Form2->Label1;
    if (!swatch) return kDefaultSwatchColour;
    return ValueFromColour(swatch->palette().color(QPalette::Window));
}

/// The steps both commands begin with.
void PrepareSolve(Workspace& ws, QPushButton* pressed, QPushButton* other) {
    TForm2& f = *ws.Form2;
    // Only the letters A to Z are lowered; setting the text runs Edit1Change.
    QString text = f.Edit1->text();
    for (QChar& ch : text)
        if (ch >= u'A' && ch <= u'Z') ch = QChar(ch.unicode() + (u'a' - u'A'));
    // Must come before the colouring: Edit1Change paints both captions black, which would undo the
    // red one. A text such as "2x+y", with nothing to lower, is not set again.
    if (text != f.Edit1->text()) f.Edit1->setText(text);
    SetCaptionColour(pressed, Qt::red);
    SetCaptionColour(other, Qt::black);
    f.ComboBox1->clear();
    f.ComboBox1->hide();
    f.Label3->clear();
}
} // namespace

void BitBtn9Click(Workspace& ws) {
    PrepareSolve(ws, ws.Form2->BitBtn9, ws.Form2->BitBtn11);
    // Without this, a row left by BitBtn11Click would keep the search in lattice mode.
    std::erase_if(ws.ConstraintList, AsksForWholeNumbers);
    ShowConstraintTexts(ws);
    Button5Click(ws);
    RedrawPlot(ws);
}

void BitBtn11Click(Workspace& ws) {
    TForm2& f = *ws.Form2;
    PrepareSolve(ws, f.BitBtn11, f.BitBtn9);
    if (f.CheckBox2) f.CheckBox2->setChecked(true);
    // A repeated press finds the row already there and asks for no duplicate.
    if (std::none_of(ws.ConstraintList.begin(), ws.ConstraintList.end(), AsksForWholeNumbers)) {
        DrawConstraintLine(ws, kWholeNumbersRow, 0, 0, 0, Relation::Equal, -kNoXLimit,
                           kNoXLimit, SwatchColour(ws));
        ShowConstraintTexts(ws);
    }
    Button5Click(ws);
}
