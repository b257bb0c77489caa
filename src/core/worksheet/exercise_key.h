#pragma once
// An exercise as the program's other parts see it: the problem file it is written as, and its
// key, which is the one solve's answer with the steps (or the region's numbers) exactly as
// `lumeqa-cli --file EXERCISE <key arguments>` prints it.

#include "exercise_generator.h"
#include "model/problem_file.h"
#include "optimise/solve_problem.h"

#include <string>
#include <vector>

/// The exercise's problem file: its rows, its objective switched on, fractions shown, and the
/// grid on where the rows ask for whole numbers.
ProblemFile ExerciseProblemFile(const Exercise& exercise);

/// The options that make lumeqa-cli --file print the key: "--steps" with an objective,
/// "--region" for the region's own questions.
std::vector<std::string> KeyArguments(const Exercise& exercise);

/// The problem lumeqa-cli builds from the exercise's file and the key arguments.
Problem KeyProblem(const Exercise& exercise);

struct ExerciseKey {
    ProblemOutcome outcome;
    std::string text; ///< the text report, as lumeqa-cli writes it
};

ExerciseKey KeyOf(const Exercise& exercise);
