#include "printing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTextDocument>
#include <string_view>

#include "dialoghelpers.h"
#include "qtports.h"
#include "safefile.h"
#include "translate.h"

namespace {

// The largest size a printed text takes, and the smallest that is still readable.
constexpr qreal kMaxPointSize = 10.0;
constexpr qreal kMinPointSize = 5.0;
// A printed text document keeps 2 cm to the printable area on every side.
constexpr qreal kDocMarginPoints = 2.0 / 2.54 * 72.0;

// A PDF file is complete when its end-of-file mark closes it; a full disk cuts it off before.
bool pdfComplete(int fd) {
    char tail[64];
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) return false;
    const off_t from = std::max<off_t>(0, st.st_size - static_cast<off_t>(sizeof tail));
    const ssize_t n = ::pread(fd, tail, sizeof tail, from);
    return n > 0 &&
           std::string_view(tail, static_cast<size_t>(n)).find("%%EOF") != std::string_view::npos;
}

}  // namespace

void UI_ApplyPrintChoice(QPrinter& printer, const PrintChoice& choice) {
    if (!choice.pdfFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(toQ(choice.pdfFile));
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        if (!choice.printerName.empty()) printer.setPrinterName(toQ(choice.printerName));
    }
    printer.setCopyCount(std::max(1, choice.copies));
    printer.setPageOrientation(choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool UI_PrintPlainText(const PrintChoice& choice, const QString& text, const QString& title,
                       int columns, int* error) {
    QPrinter printer(QPrinter::HighResolution);
    UI_ApplyPrintChoice(printer, choice);
    printer.setDocName(title);
    printer.setCreator(title);

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(kMaxPointSize);
    // Shrink until the widest line fits between the margins the document keeps on the page.
    const qreal textWidth = printer.pageLayout().paintRectPoints().width() - 2 * kDocMarginPoints;
    const qreal lineWidth =
        QFontMetricsF(font, &printer).horizontalAdvance(QString(columns, QLatin1Char('-'))) * 72.0 /
        std::max(1, printer.logicalDpiX());
    if (lineWidth > textWidth && lineWidth > 0 && textWidth > 0)
        font.setPointSizeF(std::max(kMinPointSize, kMaxPointSize * textWidth / lineWidth * 0.98));

    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setPlainText(text);
    doc.setMetaInformation(QTextDocument::DocumentTitle, title);

    return UI_Print(
        printer, choice,
        [&] {
            // The text document prints without telling how it went; the outcome
            // is read from the printer and the file.
            doc.print(&printer);
            return true;
        },
        error);
}

bool UI_PrintPlainText(IUserInteraction& ui, const QString& text, const QString& title, int columns,
                       int helpContext) {
    const std::optional<PrintChoice> choice = ui.printDialog({fromQ(title), helpContext});
    if (!choice) return false;
    int error = 0;
    if (UI_PrintPlainText(*choice, text, title, columns, &error)) return true;
    UI_ReportPrintFailure(ui, *choice, error);
    return false;
}

bool UI_Print(QPrinter& printer, const PrintChoice& choice, const std::function<bool()>& paint,
              int* error) {
    if (error) *error = 0;
    if (choice.pdfFile.empty())
        return printer.isValid() && paint() && printer.printerState() != QPrinter::Error;
    // Printed into a temporary file beside the chosen one, which it replaces only when it is
    // complete: a full disk or a failed print leaves an old file as it was.
    return TOOL_ReplaceFile(
        choice.pdfFile,
        [&](int fd, const ByteString& tempName) {
            printer.setOutputFileName(toQ(tempName));
            const bool printed = paint() && printer.printerState() != QPrinter::Error;
            return printed && pdfComplete(fd) ? 0 : -1;
        },
        error);
}

void UI_ReportPrintFailure(IUserInteraction& ui, const PrintChoice& choice, int error) {
    const ByteString text =
        choice.pdfFile.empty()
            ? TR("Printing", "     Der Drucker konnte nicht geöffnet werden!     ")
            : TOOL_FileMessage(choice.pdfFile, TR("Printing", "konnte nicht erstellt werden!"),
                               TOOL_ErrorText(error));
    ui.messageBox(MsgKind::Error, text, MB_OK);
}
