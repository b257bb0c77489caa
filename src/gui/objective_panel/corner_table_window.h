#pragma once
// The "角点表" window: the corner-point table of the last solve (optimise/corner_table.h),
// with "复制" for a worksheet and a click on a row putting the objective line through that
// point. A tool window over the main one, made when first opened; it follows every solve
// and every change of the decimal places or of "分数" while it is open.

#include "optimise/exact_solver.h"

class QPushButton;
class QTableWidget;
class QLabel;
struct Workspace;

/// True once an objective has been solved and until the objective is edited.
bool CornerTableAvailable(const Workspace& ws);

/// Enables the table's button (cornerTableButton) as CornerTableAvailable says; closes an open table
/// when it is no longer available.
void UpdateCornerTableCommand(Workspace& ws);

/// cornerTableButton and the menu item: opens the table (or brings it to the front), filled.
void OnCornerTableClicked(Workspace& ws);

/// Fills the table again when it is open.
void RefreshCornerTable(Workspace& ws);

/// A click on row `row` of the table's grid. A row of a point puts the objective line
/// through it; a section title does nothing.
void CornerTableCellClick(Workspace& ws, int row);

/// "复制": the table as tab-separated text on the clipboard.
void CopyCornerTable(Workspace& ws);

/// Puts the objective line and its handle through a point of the region, as a drag of the
/// handle to it would, and writes the line's texts with the exact value there.
void WriteCornerLineTexts(Workspace& ws, const ExactPoint& corner);
void PutObjectiveLineThrough(Workspace& ws, const ExactPoint& corner);

/// The window's parts, for the handlers and for tests.
struct CornerTableParts {
    QTableWidget* grid = nullptr;
    QLabel* notes = nullptr;
    QPushButton* copy = nullptr;
};
CornerTableParts CornerTablePartsOf(const Workspace& ws);
