/*
 * One dialog serves three menu commands by switching between two modes: remark entry (OK only,
 * smaller, editable) and report view (Print and Close, read-only). Opening a report reads a file
 * into the text area and shows it. Saving and printing first ask for a remark, then build the
 * report into the text area, which is then written or printed. The text area holds LF line ends,
 * and the file holds CR LF, converted in setReportText and reportText. showModal goes through
 * runModal when it is set, so the flows can run without a real modal loop.
 */
#include "zusamfass.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QtMath>

#include "dialoghelpers.h"
#include "layout.h"
#include "printing.h"
#include "qtports.h"
#include "settingslanguage.h"

namespace {

// The report view's minimum size; ZUSAM_AskRemark lowers it to kRemarkSize while the remark is
// entered and sets it back afterwards.
const QSize kMinimumSize(750, 300);
const QSize kRemarkSize(400, 300);
// The report's widest line: its rules.
constexpr int kReportColumns = 100;

// Marked for the translation tools under the form's context and translated where it is used,
// through tr(kFilter).
const char kFilter[] = QT_TRANSLATE_NOOP("TZUSAMFASS_Form", "Textdatei  (*.txt)|*.TXT");

// Drops only a CR that is directly followed by LF; a lone CR stays, so "a\r\nb\r" becomes
// "a\nb\r".
ByteString crLfToLf(const ByteString& text) {
    ByteString out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out.push_back(text[i]);
    return out;
}

// Puts a CR before every LF, so "a\nb" becomes "a\r\nb"; the reserve allows one line end per 16
// characters, and more only makes the string grow.
ByteString lfToCrLf(const ByteString& text) {
    ByteString out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

}  // namespace

TZUSAMFASS_Form::TZUSAMFASS_Form(Context context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_ctx(std::move(context)) {
    setObjectName(QStringLiteral("ZUSAMFASS_Form"));
    setWindowTitle(tr("Zusammenfassung anzeigen"));
    setMinimumSize(kMinimumSize);
    setModal(true);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setTabChangesFocus(false);
    // The dotted item lines line up only in a font of one width.
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    // Each button closes the dialog with its own result through done(). With autoDefault off, no
    // button becomes the default, so Enter stays in the text area.
    auto button = [this](const QString& name, const QString& caption, int result) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        return b;
    };
    m_print = button(QStringLiteral("DruckenButton"), tr("&Drucken"), ResultYes);
    // Close and OK both give ResultOk; only the mode decides which of them is visible.
    m_close = button(QStringLiteral("SchliessenButton"), tr("&Schließen"), ResultOk);
    m_ok = button(QStringLiteral("OkButton"), tr("&OK"), ResultOk);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_print);
    buttons->addWidget(m_close);
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    // Does nothing while m_helpContext is 0, that is, before opening or printing has set it.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] {
        if (m_helpContext > 0 && m_ctx.showHelp) m_ctx.showHelp(m_helpContext);
    });

    // Wide enough for the report's widest lines, its rules, where the screen allows.
    const int textWidth =
        QFontMetrics(m_text->font()).horizontalAdvance(QString(kReportColumns, QLatin1Char('-')));
    const QMargins margins = layout->contentsMargins();
    int width = textWidth + margins.left() + margins.right() + 2 * m_text->frameWidth() +
                m_text->verticalScrollBar()->sizeHint().width() +
                2 * qCeil(m_text->document()->documentMargin()) + 8;
    // The width is capped at the primary screen's free width, then raised to at least the minimum
    // width.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        width = std::min(width, s->availableGeometry().width());
    resize(std::max(width, kMinimumSize.width()), 450);
}

// Returns a reference, so an assignment writes straight into the settings' name when Context
// supplies one.
ByteString& TZUSAMFASS_Form::fileName() {
    return m_ctx.summaryFileName ? *m_ctx.summaryFileName : m_ownFileName;
}

const ByteString& TZUSAMFASS_Form::summaryFileName() const {
    return m_ctx.summaryFileName ? *m_ctx.summaryFileName : m_ownFileName;
}

ByteString TZUSAMFASS_Form::reportText() const {
    return lfToCrLf(fromQ(m_text->toPlainText()));
}

void TZUSAMFASS_Form::setReportText(const ByteString& text) {
    m_text->setPlainText(toQ(crLfToLf(text)));
}

int TZUSAMFASS_Form::showModal() {
    if (runModal) return runModal(*this);
    UI_PrepareDialog(this);
    return exec();
}

// ---- the three commands ----------------------------------------------------------------

void TZUSAMFASS_Form::ZUSAM_OpenReport() {
    if (!m_ctx.ui) return;
    m_helpContext = kOpenHelpContext;
    TResult chosen;
    TOOL_OpenFileDialog(*m_ctx.ui, fromQ(tr("Reportdatei öffnen")), fromQ(tr(kFilter)), 1, true,
                        fileName(), kOpenHelpContext, chosen);
    // The chosen name is stored whatever the outcome, so the next dialog starts from it.
    fileName() = chosen.Text;
    if (chosen.Invalid) return;
    ByteString report;
    if (ByteString reason; !ZUSAM_ReadReport(chosen.Text, report, &reason)) {
        m_ctx.ui->messageBox(MsgKind::Error, TOOL_FileMessage(chosen.Text, RS_NotOpened(), reason),
                             MB_OK);
        return;
    }
    setReportText(report);
    setWindowTitle(tr("Zusammenfassung anzeigen"));
    m_print->show();
    m_close->show();
    m_ok->hide();
    LAYOUT_CentreDialog(this);
    m_text->setReadOnly(true);
    // Only "&Drucken" (ResultYes) prints the shown report; Close just ends the view.
    if (showModal() == ResultYes) ZUSAM_Print();
}

void TZUSAMFASS_Form::ZUSAM_SaveReport() {
    if (!m_ctx.ui) return;
    TResult chosen;
    TOOL_SaveFileDialog(*m_ctx.ui, fromQ(tr("Reportdatei sichern")), fromQ(tr(kFilter)), 1, true,
                        fileName(), kSaveHelpContext, chosen);
    fileName() = chosen.Text;
    // A cancelled remark leaves the old file untouched, because nothing has been built or written
    // yet.
    if (chosen.Invalid || !ZUSAM_AskRemark()) return;
    ZUSAM_BuildReport();
    // The old report is replaced only by a completely written new one.
    if (int error = 0; !ZUSAM_WriteReport(chosen.Text, reportText(), &error))
        m_ctx.ui->messageBox(MsgKind::Error,
                             TOOL_FileMessage(chosen.Text, RS_NotCreated(), TOOL_ErrorText(error)),
                             MB_OK);
}

void TZUSAMFASS_Form::ZUSAM_PrintReport() {
    m_helpContext = kPrintHelpContext;
    if (!ZUSAM_AskRemark()) return;
    ZUSAM_BuildReport();
    ZUSAM_Print();
}

// ---- remark, report, print -------------------------------------------------------------

bool TZUSAMFASS_Form::ZUSAM_AskRemark() {
    Remark.clear();
    setWindowTitle(tr("Bemerkung"));
    m_print->hide();
    m_close->hide();
    m_ok->show();
    // The report view's size is restored after the remark. The minimum is lowered before resizing
    // because resize cannot go below it.
    const QSize remembered = size();
    setMinimumSize(kRemarkSize);
    resize(kRemarkSize);
    LAYOUT_CentreDialog(this);
    m_text->clear();
    m_text->setReadOnly(false);
    m_text->setFocus();
    const bool ok = showModal() == ResultOk;
    // Remark was cleared on entry, so a cancelled entry leaves it empty.
    if (ok) Remark = fromQ(m_text->toPlainText());
    setMinimumSize(kMinimumSize);
    resize(remembered);
    return ok;
}

void TZUSAMFASS_Form::ZUSAM_BuildReport() {
    const QDateTime now = m_ctx.now ? m_ctx.now() : QDateTime::currentDateTime();
    // Without a lists provider the report is built from empty lists.
    const DiagReportLists lists = m_ctx.lists ? m_ctx.lists() : DiagReportLists{};
    setReportText(::ZUSAM_BuildReport(Remark, lists, fromQ(LANG_DateText(now.date())),
                                      fromQ(LANG_TimeText(now.time()))));
}

void TZUSAMFASS_Form::ZUSAM_Print() {
    // Sends the stay-on-top window to the back before the shared print dialog opens.
    lower();
    if (!m_ctx.ui) return;
    // The report's rule width is passed so the printed page is laid out for 100 columns.
    UI_PrintPlainText(*m_ctx.ui, m_text->toPlainText(), QStringLiteral("Report"), kReportColumns,
                      m_helpContext);
}
