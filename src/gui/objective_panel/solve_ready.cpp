#include "objective_panel/solve_ready.h"

#include "window/form2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

bool SolveReady(const TForm2& f) {
    const bool listHasRows = f.Button2 && f.Button2->isEnabled();
    return !f.Edit1->text().isEmpty() && f.CheckBox1->isChecked() && listHasRows;
}

bool WholeNumberSolveReady(const TForm2& f) {
    return SolveReady(f) && !(f.CheckBox3 && f.CheckBox3->isChecked());
}
