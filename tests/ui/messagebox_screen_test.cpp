// Message boxes on the screen of the run: the longest texts the program shows, from its own
// texts in both languages and from the messages it builds with a path or a file name, come out
// whole in the box (long lines wrap inside it), and the box fits the screen.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QXmlStreamReader>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "boxuser.h"
#include "dialoghelpers.h"
#include "qtports.h"

namespace {

// Every source text and translation of the language module, with its line ends.
QStringList moduleTexts() {
    QFile file(QStringLiteral(CALVIX_TS_FILE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << CALVIX_TS_FILE;
    QStringList texts;
    QXmlStreamReader xml(&file);
    QString* current = nullptr;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement() && (name == u"source" || name == u"translation")) {
            text.clear();
            current = &text;
        } else if (xml.isStartElement() && name == u"byte" && current) {
            // "xd": a character by its number
            const auto value = xml.attributes().value(QStringLiteral("value"));
            *current += QChar(value.mid(1).toUInt(nullptr, 16));
        } else if (xml.isCharacters() && current) {
            *current += xml.text();
        } else if (xml.isEndElement() && (name == u"source" || name == u"translation")) {
            texts << text;
            current = nullptr;
        }
    }
    return texts;
}

// Whether every line of the label's text fits across it: unwrapped lines whole; wrapped ones
// word by word, unless the box had the label wrap anywhere (a name longer than a line).
bool fitsAcross(const QLabel& label) {
    const int width = label.contentsRect().width();
    const QFontMetrics fm = label.fontMetrics();
    if (!label.wordWrap()) {
        for (const QString& line : label.text().split('\n'))
            if (fm.horizontalAdvance(QString(line).remove('\r')) > width) return false;
        return true;
    }
    if (const auto* doc = label.findChild<QTextDocument*>()) {
        const QTextOption::WrapMode mode = doc->defaultTextOption().wrapMode();
        if (mode == QTextOption::WrapAnywhere || mode == QTextOption::WrapAtWordBoundaryOrAnywhere)
            return true;
    }
    // Blanks and line ends break a line, and so do breaks of no width.
    static const QRegularExpression breaks(QStringLiteral("[\\s\\x{200B}]+"));
    for (const QString& word : label.text().split(breaks))
        if (fm.horizontalAdvance(word) > width) return false;
    return true;
}

int longestLine(const QString& text) {
    int longest = 0;
    for (const QString& line : text.split('\n')) longest = std::max(longest, int(line.size()));
    return longest;
}

// The texts to try: the longest lines and the most lines of the module, and messages that
// carry a long path or name.
QStringList longestTexts() {
    QStringList all = moduleTexts();
    QStringList picked;
    std::sort(all.begin(), all.end(),
              [](const QString& a, const QString& b) { return longestLine(a) > longestLine(b); });
    picked << all.mid(0, 8);
    std::sort(all.begin(), all.end(),
              [](const QString& a, const QString& b) { return a.count('\n') > b.count('\n'); });
    picked << all.mid(0, 3);
    const QString folder = QStringLiteral("/home/werkstatt-service-fahrzeug-nummer-4711/") +
                           QStringLiteral(".config-der-diagnose-auf-dem-werkstattrechner");
    picked << QStringLiteral(
                  "     Die Einstellungsdatei %1/Naviron/TRELUN_10.conf kann nicht "
                  "verwendet werden (ungültiger Inhalt).     \r\n"
                  "     Das Programm startet mit den Grundeinstellungen.     ")
                  .arg(folder);
    picked << QStringLiteral(
                  "     Die Einstellungen konnten nicht in %1/Naviron/TRELUN_10.conf "
                  "gespeichert werden (Schreibfehler).     ")
                  .arg(folder);
    picked << toQ(
        TOOL_FileMessage(std::string(248, 'x') + ".prn", RS_NotCreated(), std::strerror(ENOSPC)));
    return picked;
}

TEST(MessageBoxOnTheScreen, TheLongestTextsComeOutWhole) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QtUserInteraction ui(nullptr);
    for (const QString& text : longestTexts()) {
        SCOPED_TRACE(text.left(80).toStdString());
        QRect box, label, frame;
        int needsHeight = 0;
        bool across = false;
        BoxUser user({[&](QMessageBox& b) {
            auto* l = b.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(l, nullptr);
            box = b.rect();
            frame = b.frameGeometry();
            label = l->contentsRect().translated(l->pos());
            needsHeight = l->heightForWidth(l->width());
            across = fitsAcross(*l);
            BoxUser::press(b, QMessageBox::Ok);
        }});
        ui.messageBox(MsgKind::Error, fromQ(text), MB_OK);
        ASSERT_EQ(user.stepsDone(), 1u);
        EXPECT_TRUE(box.contains(label)) << "the text reaches past the box";
        EXPECT_TRUE(across) << "a line is cut at the side";
        EXPECT_LE(needsHeight, label.height()) << "lines are cut at the bottom";
        EXPECT_LE(frame.width(), screen.width());
        EXPECT_LE(frame.height(), screen.height());
    }
}

}  // namespace
