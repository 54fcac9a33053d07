// Printing of the program's texts: a confirmed choice of the main window's shared print dialog
// becomes a printer (or a PDF file), and plain text is laid out on its pages.
#pragma once

#include <QString>
#include <functional>

#include "ports.h"

class QPrinter;

// Points the printer at the chosen printer or PDF file, with copies and orientation.
void UI_ApplyPrintChoice(QPrinter& printer, const PrintChoice& choice);

// Prints plain text in a monospaced font small enough that lines of `columns` characters fit
// the page width, so columns of dotted lines stay aligned. The document carries `title`.
// false when it could not be printed (see UI_Print).
bool UI_PrintPlainText(const PrintChoice& choice, const QString& text, const QString& title,
                       int columns, int* error = nullptr);

// The shared print dialog, then the text printed as above; false when cancelled or failed.
// A failure is said in a box.
bool UI_PrintPlainText(IUserInteraction& ui, const QString& text, const QString& title, int columns,
                       int helpContext);

// Runs `paint` (which prints on `printer`, set up for the choice, and says whether it could)
// and checks the outcome. A PDF file is written whole or not at all, as TOOL_ReplaceFile
// writes files: false when the file could not be used (error 0) or the print did not come out
// complete (error: the reason, e.g. a full disk), and an old file is then as it was.
bool UI_Print(QPrinter& printer, const PrintChoice& choice, const std::function<bool()>& paint,
              int* error = nullptr);

// Says in a box that the chosen printer or PDF file could not be printed to, with the reason
// of a failed write (an errno value; 0: none).
void UI_ReportPrintFailure(IUserInteraction& ui, const PrintChoice& choice, int error = 0);
