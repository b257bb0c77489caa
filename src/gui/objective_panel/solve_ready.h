#pragma once
// When the solve commands may be given: an objective is switched on and typed, and the
// constraint list holds rows. The whole-number command also needs no accuracy chosen.

class TForm2;

/// CheckBox1 ticked, Edit1 not empty and the list not empty (the clear-all button enabled).
bool SolveReady(const TForm2& f);

/// "求最优整数解" is offered exactly when "求最优解" is and no accuracy is chosen: with no
/// objective set it must not solve, any more than the real command does.
bool WholeNumberSolveReady(const TForm2& f);
