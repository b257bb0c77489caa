/*
 * Adds, modifies, deletes and recolours constraint rows through the panel's handlers, with dialog
 * answers queued beforehand. A typed text is normalised, may split into several rows, and is then
 * stored in the problem, shown in the list and, if it is an inequality, drawn as a line; rejected
 * input gives a message and leaves the rows as they were. The tests look at the stored rows, the
 * list, the parsed constraints and the picture, since an edit has to keep them in step.
 */
#include "constraint_panel/constraint_panel.h"
#include "colour.h"
#include "plot/redraw.h"
#include "support/form_fixture.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

class ConstraintPanel : public WindowFixture {
protected:
    // The handler opens the input dialog itself, so the answer has to be waiting before the call.
    void Add(const QString& text) {
        dialogs.inputAnswers.push_back(text);
        OnAddClicked(*ws);
    }
    // Reads the problem's rows, not the list widget, so the tests see what was stored.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& row : ProblemOf(*ws).rows) out.push_back(row.text);
        return out;
    }
    void Select(int row) { form->constraintList->setCurrentRow(row); }
    QImage Picture() const { return form->ShownPicture().copy(0, 0, 800, 600); }
};

TEST_F(ConstraintPanel, AddDrawsTheLineInTheSwatchColour) {
    Add("2x+3y<=1");
    ASSERT_EQ(Texts(), std::vector<std::string>{"2x+3y\u22641"});
    // Row colours hold blue in the high byte and red in the low one, so this is blue; Pixel()
    // gives red first, so the same blue reads 0x0000FF there.
    EXPECT_EQ(RowColourValue(ProblemOf(*ws).rows[0]), 0xFF0000);
    EXPECT_EQ(form->constraintList->count(), 1);
    EXPECT_EQ(form->constraintList->item(0)->text(), QStringLiteral("2x+3y≤1"));
    // 2x + 3y = 1 crosses the y axis at 1/3: pixel (400, 300 - 16.7).
    EXPECT_EQ(Pixel(400 + 1, 283), 0x0000FFu);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].caption, QStringLiteral("增加约束条件"));
    EXPECT_EQ(dialogs.asked[0].text,
              QStringLiteral("请输入二元一次不等式:") + QString(15, QChar(0x3000)) +
                  QStringLiteral("\n\r(注意:输入时\"≤\"用<=代替，\"≥\"用>=代替)"));
    for (QPushButton* b : {form->deleteButton, form->clearButton, form->modifyButton}) EXPECT_TRUE(b->isEnabled());
}

TEST_F(ConstraintPanel, TheSameTextAgainRecoloursTheRow) {
    Add("2x+3y<=1");
    ws->LineColour = 0x0000FF; // red
    // Case and spaces are dropped before comparing, so this matches the stored row and gives it
    // the new colour instead of adding a second one.
    Add(" 2X+3Y <= 1 ");
    ASSERT_EQ(Texts(), std::vector<std::string>{"2x+3y\u22641"});
    EXPECT_EQ(RowColourValue(ProblemOf(*ws).rows[0]), 0x0000FF);
}

TEST_F(ConstraintPanel, ABadTextShowsTheMessageAndChangesNothing) {
    const QImage before = Picture();
    Add("x+y");
    const auto messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              QStringLiteral("二元一次不等式x+y错误!缺少不等号（<、>、≤、≥）或等号。"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("表达式错误"));
    EXPECT_EQ(messages[0].icon, MessageIcon::None);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Picture(), before);
    // The refused text was the first input, so there is still nothing to clear.
    EXPECT_FALSE(form->clearButton->isEnabled());
}

TEST_F(ConstraintPanel, MembershipRows) {
    const QImage before = Picture();
    // The typed "(-" is read as the membership sign, and the row switches the grid on.
    Add("x,y(-n");
    EXPECT_EQ(Texts(), std::vector<std::string>{"x,y\u2208N"});
    EXPECT_TRUE(form->gridCheck->isChecked());
    EXPECT_TRUE(ProblemOf(*ws).grid);
    SetGridVisible(*ws, false); // nothing but the grid was drawn for the row
    RedrawPlot(*ws);
    EXPECT_EQ(Picture(), before);

    Add("x+(-y)≤3"); // a bracketed negative, not a membership sign
    EXPECT_EQ(Texts().back(), "x+(-y)\u22643");
    // Two rows are stored but one is parsed: a membership row has no line. Code that matches rows
    // to parsed constraints by index has to allow for this.
    ASSERT_EQ(ws->ParsedConstraints.size(), 1u);
    EXPECT_EQ(ws->ParsedConstraints[0].A, 1);
    EXPECT_EQ(ws->ParsedConstraints[0].B, -1);
    EXPECT_EQ(ws->ParsedConstraints[0].C, 3);
}

TEST_F(ConstraintPanel, RowsThatAreNotLinearAreRefused) {
    // `term` is the part the message quotes. It comes from the parsed form, so the implied
    // products of 2x(y+1) appear written out.
    const struct {
        const char* text;
        const char* term;
    } cases[] = {{"x*x+y<=4", "x*x"}, {"1/x+y>=1", "1/x"}, {"x*y<1", "x*y"}, {"2x(y+1)<1", "2*x*(y+1)"}};
    for (const auto& c : cases) {
        const char* text = c.text;
        SCOPED_TRACE(text);
        // Forgets the earlier cases' dialogs, so the count below covers this case alone.
        dialogs.asked.clear();
        Add(QString::fromUtf8(text));
        const auto messages = dialogs.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QStringLiteral("二元一次不等式") + QString::fromUtf8(text) +
                                        QStringLiteral("错误!含有不是一次的项“") +
                                        QString::fromUtf8(c.term) + QStringLiteral("”。"));
        EXPECT_EQ(messages[0].caption, QStringLiteral("表达式错误"));
        EXPECT_TRUE(Texts().empty());
    }
}

TEST_F(ConstraintPanel, DeleteToEmptyAndClearDisableTheCommands) {
    Add("x>=0");
    Add("y>=0");
    Select(0);
    OnDeleteClicked(*ws);
    EXPECT_EQ(Texts(), std::vector<std::string>{"y\u22650"});
    EXPECT_TRUE(form->deleteButton->isEnabled());
    // The remaining row has moved up to index 0 and is selected again before the second delete.
    Select(0);
    OnDeleteClicked(*ws);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(form->constraintList->count(), 0);
    for (QPushButton* b : {form->deleteButton, form->clearButton, form->modifyButton}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(form->addButton->isEnabled());
    EXPECT_TRUE(ws->Intersections.points.empty());

    Add("x+y<=4");
    Add("x>=0");
    // The lines x+y=4 and x=0 cross at (0, 4). Without this check the empty list after clearing
    // would prove nothing.
    EXPECT_FALSE(ws->Intersections.points.empty());
    OnClearClicked(*ws);
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(ws->Intersections.points.empty());
    for (QPushButton* b : {form->deleteButton, form->clearButton, form->modifyButton}) EXPECT_FALSE(b->isEnabled());
}

TEST_F(ConstraintPanel, DeleteWithoutSelectionKeepsTheRows) {
    Add("x>=0");
    form->constraintList->clearSelection();
    // clearSelection() leaves the current row in place, so it has to be unset separately.
    form->constraintList->setCurrentRow(-1);
    OnDeleteClicked(*ws);
    EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(ConstraintPanel, ModifyWithAPickedColourRecolours) {
    Add("x+y<=4");
    dialogs.colourAnswers.push_back(QColor(0, 128, 0));
    OnColourSwatchClicked(*ws);
    EXPECT_EQ(ws->LineColour, 0x008000);
    Select(0);
    // The text is unchanged, so what this edit alters is the colour picked above.
    dialogs.inputAnswers.push_back(QStringLiteral("x+y<=4"));
    OnModifyClicked(*ws);
    EXPECT_EQ(dialogs.asked.back().caption, QStringLiteral("修改约束条件"));
    // The dialog opens with the stored form of the row, not with what was typed.
    EXPECT_EQ(dialogs.asked.back().initial, QStringLiteral("x+y≤4"));
    ASSERT_EQ(ProblemOf(*ws).rows.size(), 1u);
    EXPECT_EQ(RowColourValue(ProblemOf(*ws).rows[0]), 0x008000);
    EXPECT_EQ(Pixel(400, 300 - 200 + 0), 0x008000u); // (0, 4)
}

TEST_F(ConstraintPanel, ModifyReplacesTheTextOrReportsTheError) {
    Add("x+y<=4");
    Select(0);
    dialogs.inputAnswers.push_back(QStringLiteral("x-y>=1"));
    OnModifyClicked(*ws);
    EXPECT_EQ(Texts(), std::vector<std::string>{"x-y\u22651"});
    Select(0);
    // A chain whose signs point in opposite directions is refused, and the row keeps its earlier
    // text.
    dialogs.inputAnswers.push_back(QStringLiteral("x<y>3"));
    OnModifyClicked(*ws);
    EXPECT_EQ(Texts(), std::vector<std::string>{"x-y\u22651"});
    EXPECT_EQ(dialogs.Messages().size(), 1u);
    // A chain is two inequalities: the row takes the first, the second is added.
    Select(0);
    dialogs.inputAnswers.push_back(QStringLiteral("0<=x<=2"));
    OnModifyClicked(*ws);
    // The first half, 0<=x, is stored turned round with the variable on the left, as x≥0.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"x\u22650", "x\u22642"}));
}

TEST_F(ConstraintPanel, ClickingARowShowsItsColour) {
    ws->LineColour = 0x00FF00;
    Add("x>=1");
    ws->LineColour = 0xFF0000;
    Add("x,y∈N");
    OnConstraintListMouseDown(*ws); // no current row yet
    EXPECT_EQ(ws->LineColour, 0xFF0000);
    Select(0);
    OnConstraintListMouseDown(*ws);
    EXPECT_EQ(ws->LineColour, 0x00FF00);
    ws->LineColour = 0x123456;
    Select(1);
    OnConstraintListMouseDown(*ws);
    // A membership row draws no line, so clicking it leaves the current colour alone, although the
    // row was added with another one.
    EXPECT_EQ(ws->LineColour, 0x123456);
}

TEST_F(ConstraintPanel, CancelledDialogsChangeNothing) {
    dialogs.inputAnswers.push_back(std::nullopt);
    OnAddClicked(*ws);
    EXPECT_TRUE(Texts().empty());
    OnColourSwatchClicked(*ws); // no answer queued: cancelled
    // Still the start-up blue, as nothing was picked.
    EXPECT_EQ(ws->LineColour, 0xFF0000);
}

TEST_F(ConstraintPanel, TypedFormsAreReadAsTheirPlainForms) {
    // Full-width characters, other forms of the signs and typographic minus signs are all reduced
    // to one spelling. Brackets are kept as typed, not multiplied out.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"x＜＝3", "x≤3"},
        {"２ｘ＋ｙ＞＝１", "2x+y≥1"},
        {"y≦−2", "y≤-2"},
        {"x–y≧1", "x-y≥1"},
        {"2(x+y)<=4", "2(x+y)≤4"},
        {"-3(x-2y)>=1", "-3(x-2y)≥1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Add(QString::fromUtf8(c.typed));
        EXPECT_TRUE(dialogs.Messages().empty());
        EXPECT_EQ(Texts().back(), c.stored);
    }
    // Each row has its line: the parse of every stored row was accepted.
    EXPECT_EQ(ws->ParsedConstraints.size(), std::size(cases));
}

TEST_F(ConstraintPanel, ShorthandAddsARowPerInequality) {
    // The full-width comma shares one inequality between both variables, giving x≥0 and y≥0. The
    // chain then gives x≥0 again and x≤3, which makes three rows in all.
    Add("x，y≥0");
    Add("0≤x≤3");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"x≥0", "y≥0", "x≤3"}))
        << "x≥0 from the chain is already a row: it is recoloured, not added twice";
    EXPECT_EQ(form->constraintList->count(), 3);
    ASSERT_EQ(ws->ParsedConstraints.size(), 3u);
    // Each piece is a row of its own: deleting one leaves the others.
    Select(1);
    OnDeleteClicked(*ws);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"x≥0", "x≤3"}));
    // A contradicting chain is added as written and leaves an empty region.
    Add("3≤y≤1");
    // The limits 3≤y and y≤1 exclude each other, yet both are kept as rows and no error stops the
    // add.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"x≥0", "x≤3", "y≥3", "y≤1"}));
}

TEST_F(ConstraintPanel, IntegerMembershipRowTurnsTheGridOn) {
    // As with N, the typed "(-" becomes the membership sign and the grid is switched on.
    Add("x,y(-z");
    EXPECT_EQ(Texts(), std::vector<std::string>{"x,y∈Z"});
    EXPECT_TRUE(form->gridCheck->isChecked());
}
