/*
 * A modal transfer dialog with a caption label, a progress bar that shows no percentage text, and
 * a centred abort button. runModal sets the title, text and range, centres the dialog, and then
 * either runs the event loop or hands the shown dialog to runModalHook. During the transfer,
 * showPosition and showText update the bar and label, and endModal closes the dialog. The abort
 * button and the window's close both report to m_progress instead of closing the dialog, so the
 * transfer's outcome is held by m_progress alone.
 */
#include "tranzform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "layout.h"
#include "qtports.h"

TMAIN_Tranz_Form::TMAIN_Tranz_Form(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MAIN_Tranz_Form"));
    setWindowTitle(tr("Anwenderprogramm Übertragen"));
    // No minimise or maximise buttons, and no resizing by the frame on Windows.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    m_label = new QLabel(tr("Emfangen..."), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setTextVisible(false);
    m_bar->setMinimumWidth(360);
    m_abort = new QPushButton(tr("&Abbruch"), this);
    m_abort->setObjectName(QStringLiteral("Button1"));
    // Without a default-capable button, pressing Enter in the dialog does not abort the transfer.
    m_abort->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_abort);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->addLayout(buttons);
    // The dialog always takes its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This only marks the transfer as aborted; the dialog stays up until endModal is called.
    connect(m_abort, &QPushButton::clicked, this, [this] { m_progress.Abort(); });
}

void TMAIN_Tranz_Form::runModal(const ByteString& caption, const ByteString& text,
                                int32_t maximum) {
    setWindowTitle(toQ(caption));
    m_label->setText(toQ(text));
    // A maximum of 0 makes the range 0..0, which QProgressBar shows as a busy indicator.
    m_bar->setRange(0, maximum);
    m_bar->setValue(0);
    adjustSize();
    LAYOUT_CentreDialog(this);
    // A result set while the dialog was coming up ends it before it runs.
    if (m_progress.ModalResult() != TransferProgress::NoResult) return;
    // With a hook, no event loop runs here: the hook drives the visible dialog, which is hidden
    // again once the hook returns.
    if (runModalHook) {
        show();
        runModalHook(*this);
        hide();
    } else {
        UI_PrepareDialog(this);
        exec();
    }
}

void TMAIN_Tranz_Form::showPosition(int32_t position) {
    m_bar->setValue(position);
}

void TMAIN_Tranz_Form::showText(const ByteString& text) {
    m_label->setText(toQ(text));
}

void TMAIN_Tranz_Form::endModal() {
    // The result lives in progress(); the dialog only closes.
    if (isVisible() && !runModalHook) QDialog::done(0);
}

// Escape and the close button land here. QDialog::reject is not called, so the dialog does not
// close by itself.
void TMAIN_Tranz_Form::reject() {
    m_progress.CloseByFrame();
}
