// Checks of what a technician can read in the main window's views, shared by the tests of its
// arrangements: the three parameter lists (device information, operating data, error view)
// show enough of every name and value, and a telegram log in sight shows telegram lines.
#pragma once

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <string>

#include "betriebform.h"
#include "errorform.h"
#include "konfigform.h"
#include "mainform.h"

struct ListView {
    const char* name;
    QTreeWidget* (*list)(TMAIN_Form&);
};
inline const ListView kListViews[] = {
    {"device information", [](TMAIN_Form& f) { return f.konfigForm()->list(); }},
    {"operating data", [](TMAIN_Form& f) { return f.betriebForm()->list(); }},
    {"error view", [](TMAIN_Form& f) { return f.errorForm()->ErrorList(); }},
};

inline int indentOf(const QTreeWidgetItem* it, int indentation) {
    int depth = 0;
    for (const QTreeWidgetItem* p = it->parent(); p; p = p->parent()) ++depth;
    return depth * indentation;
}

// Every text of the column shows at least min(chars, its length) of the characters one reads,
// as the cell draws it: the text cut to the room the column leaves it, with the ellipsis. The
// blanks a unit pads a value with take room in its right-aligned cell but show nothing, so they
// do not count (a name's blanks indent the error list's entries and count).
inline void expectColumnReadable(const QTreeWidget* list, int column, int chars,
                                 const std::string& what) {
    const QFontMetrics fm(list->font());
    const int width = list->columnWidth(column);
    // the cell's text keeps this margin on either side
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const auto readable = [column](QString t) {
        t.remove(QChar(0x2026));
        int blanks = 0;
        while (column == 1 && blanks < t.size() && t.at(blanks).isSpace()) ++blanks;
        return static_cast<int>(t.size()) - blanks;
    };
    for (QTreeWidgetItemIterator i(const_cast<QTreeWidget*>(list)); *i; ++i) {
        const QString text = (*i)->text(column);
        if (readable(text) == 0) continue;
        const int indent = column == 0 ? indentOf(*i, list->indentation()) : 0;
        const int room = width - indent - 2 * margin;
        const QString shown = fm.elidedText(text, Qt::ElideRight, room);
        EXPECT_GE(readable(shown), std::min(chars, readable(text)))
            << what << " column " << column << " \"" << text.toStdString() << "\" shown as \""
            << shown.toStdString() << "\" in " << width << " px";
    }
}

// Names show at least 12 characters.
inline void expectNamesReadable(const QTreeWidget* list, const std::string& what) {
    expectColumnReadable(list, 0, 12, what);
}

// The lists' names at least 12 characters and their values at least 8 (a value cut to a few
// reads as none); a telegram log in sight shows at least three telegram lines, not only its
// frame.
inline void expectViewsReadable(TMAIN_Form& f, const std::string& what) {
    for (const ListView& v : kListViews) {
        expectNamesReadable(v.list(f), what + " " + v.name);
        expectColumnReadable(v.list(f), 1, 8, what + " " + v.name);
    }
    const auto* log = f.findChild<QPlainTextEdit*>(QStringLiteral("PROT_Text"));
    ASSERT_TRUE(log);
    if (log->isVisible()) {
        EXPECT_GE(log->viewport()->height(), 3 * log->fontMetrics().lineSpacing())
            << what << ": telegram lines in sight";
    }
}
