/*
 * Builds the EOL cell dialog, with hex, decimal and binary fields for the address, the current
 * content and the new content, and hands wrappers of the fields plus a button switch to
 * EolCellService, which holds the logic. Field events come back through eventFilter: leaving a
 * field runs the service's check for that field number, and Return either reads or writes. leave
 * and write share m_inExit, so a check that moves the focus again does not run a second time.
 */
#include "eoladrform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "layout.h"
#include "qtcontrols.h"

TDS_EOL_ADR_Form::TDS_EOL_ADR_Form(MainEngine& engine, BusLayers& buses, ViewContext context,
                                   QWidget* parent)
    : QDialog(parent), m_ctx(std::move(context)), m_edits(11, nullptr) {
    setObjectName(QStringLiteral("DS_EOL_ADR_Form"));
    setWindowTitle(tr("EOL-Zelle"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    LAYOUT_SetTag(this, kFormTag);

    auto* group = new QGroupBox(tr(" EOL-Zelle "), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("hex"), group), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("dez"), group), 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("bin"), group), 0, 3, Qt::AlignCenter);
    const QString rowNames[] = {tr("Adresse"), tr("aktueller Inhalt"), tr("neuer Inhalt")};
    // Field numbers per row (hex, dec, bin) and their longest texts.
    const int numbers[3][3] = {{1, 3, 4}, {5, 6, 7}, {8, 9, 10}};
    const int lengths[3][3] = {{5, 6, 16}, {4, 6, 16}, {4, 6, 12}};
    const int widths[3] = {70, 70, 170};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(rowNames[r], group), r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            auto* e = new QLineEdit(group);
            const int n = numbers[r][c];
            e->setObjectName(QStringLiteral("Edit%1").arg(n));
            e->setMaxLength(lengths[r][c]);
            e->setAlignment(Qt::AlignRight);
            e->setMinimumWidth(widths[c]);
            // The current-content row only shows what a read brings, so it takes no focus and no
            // event filter.
            if (r == 1) {
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);  // skipped by the Tab key
            } else {
                e->installEventFilter(this);
            }
            grid->addWidget(e, r + 1, c + 1);
            m_edits[static_cast<size_t>(n)] = e;
        }
    }

    m_read = new QPushButton(tr("Lesen"), this);
    m_read->setObjectName(QStringLiteral("Button2"));
    // Both buttons stay disabled until the service calls enableButtons below.
    m_read->setEnabled(false);
    m_read->setAutoDefault(false);
    m_write = new QPushButton(tr("Schreiben"), this);
    m_write->setObjectName(QStringLiteral("Button3"));
    m_write->setEnabled(false);
    m_write->setAutoDefault(false);
    // A click leaves the focus in the field, so the write checks the entry itself and a wrong
    // one holds the write back (a field left by the click would be checked first, and the
    // write would then send the value the check put in).
    m_write->setFocusPolicy(Qt::TabFocus);
    auto* close = new QPushButton(tr("&Schließen"), this);
    close->setObjectName(QStringLiteral("Button1"));
    close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_read);
    buttons->addWidget(m_write);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    EolCellControls c;
    // The array is indexed by field number minus one; the null entry for number 2 skips the field
    // that does not exist, so nine wrappers are made.
    IEditControl** fields[] = {&c.Edit1, nullptr,  &c.Edit3, &c.Edit4, &c.Edit5,
                               &c.Edit6, &c.Edit7, &c.Edit8, &c.Edit9, &c.Edit10};
    for (int n = 1; n <= 10; ++n) {
        if (!fields[n - 1]) continue;
        m_wrappers.push_back(std::make_unique<QtLineEdit>(m_edits[static_cast<size_t>(n)]));
        *fields[n - 1] = m_wrappers.back().get();
    }
    c.enableButtons = [this](bool on) {
        m_read->setEnabled(on);
        m_write->setEnabled(on);
    };
    // The service keeps pointers into m_wrappers, and m_service is declared after m_wrappers, so
    // it is destroyed first.
    m_service = std::make_unique<EolCellService>(engine, buses, std::move(c));

    connect(m_read, &QPushButton::clicked, this, [this] { m_service->Button2Click(); });
    // focusWidget() is still the field the user typed in, and its number (0 for any other widget)
    // tells the service what to check before writing.
    connect(m_write, &QPushButton::clicked, this, [this] { write(focusWidget()); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] {
        if (m_ctx.showHelp) m_ctx.showHelp(kHelpContext);
    });
}

TDS_EOL_ADR_Form::~TDS_EOL_ADR_Form() = default;

QLineEdit* TDS_EOL_ADR_Form::edit(int number) const {
    // Number 2 is in range but its slot is null, so edit(2) returns nullptr, as numbers outside
    // 1..10 do.
    return number >= 1 && number <= 10 ? m_edits[static_cast<size_t>(number)] : nullptr;
}

int TDS_EOL_ADR_Form::fieldNumber(const QWidget* field) const {
    // The search also matches the null slots. For example, the current-content hex field sits in
    // slot 5 and yields 5, while a button yields end and so 0.
    const auto at = std::find(m_edits.begin(), m_edits.end(), field);
    return field && at != m_edits.end() ? static_cast<int>(at - m_edits.begin()) : 0;
}

void TDS_EOL_ADR_Form::leave(QLineEdit* field) {
    if (m_inExit) return;  // a box of the check takes the focus away once more
    // The flag is held only around the call, and write checks it too, so a write started while a
    // check runs is dropped.
    m_inExit = true;
    m_service->EditExit(fieldNumber(field));
    m_inExit = false;
}

void TDS_EOL_ADR_Form::write(const QWidget* field) {
    if (m_inExit) return;
    m_inExit = true;
    m_service->WriteEntered(fieldNumber(field));
    m_inExit = false;
}

bool TDS_EOL_ADR_Form::eventFilter(QObject* watched, QEvent* e) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    // While the dialog is hidden, FocusOut runs no check, so closing the window does not validate
    // a field.
    if (field && e->type() == QEvent::FocusOut && isVisible()) leave(field);
    if (field && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Fields 1, 3 and 4 form the address row; Return there checks the address and then
            // reads the cell, while Return in a new-content field writes.
            const bool address = field == m_edits[1] || field == m_edits[3] || field == m_edits[4];
            if (address) {
                leave(field);
                m_service->Button2Click();
            } else {
                write(field);
            }
            // The key is consumed, so the dialog's own Return handling never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TDS_EOL_ADR_Form::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The saved placement is restored only for shows the application asks for, not for spontaneous
    // ones from the window system.
    if (!e->spontaneous() && m_ctx.restoreForm) m_ctx.restoreForm(this, kFormTag);
}

void TDS_EOL_ADR_Form::hideEvent(QHideEvent* e) {
    if (!e->spontaneous() && m_ctx.saveForm) m_ctx.saveForm(this, kFormTag);
    QDialog::hideEvent(e);
}
