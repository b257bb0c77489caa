#pragma once
// The worksheet and its key as A4 PDFs, laid out from the worksheet's description by
// lumeqa-picture for lumeqa-cli --worksheet. The worksheet: a title, then each exercise
// numbered with its rows, objective and question, an empty grid (or the drawn rows) and room
// to work beside it. The key: each exercise's rows, its plot with the optimum shown, the
// answer and the steps, exactly the texts lumeqa-cli prints for the exercise's file.

#include "worksheet/worksheet_description.h"

#include <QByteArray>

#include <string>

/// The worksheet's PDF; `folder` holds the exercises' problem files.
QByteArray WorksheetPdf(const std::string& folder, const WorksheetDescription& description);

/// The key's PDF.
QByteArray AnswerKeyPdf(const std::string& folder, const WorksheetDescription& description);

/// Reads `folder`'s description and writes both PDFs beside it, never over a file that is
/// there already. Exit status as lumeqa-cli's; a message on standard error when it fails.
int WriteWorksheetPdfs(const std::string& folder);
