// The menu bar while a view has the keyboard, in German and in English: Alt and a menu's
// letter opens that menu whichever view is active, since no button or field of a view holds a
// letter of the menu bar (a letter held twice only moves the focus between its holders, and a
// view's button could take it: the trend chart's Stop ended a recording). The class-5 lines
// have one name in the control menu and in the views.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>

#include "kx3166unit.h"
#include "menuletters.h"
#include "servicerun.h"
#include "settingslanguage.h"
#include "trendform.h"

namespace {

// The English module for one block of a test, or German.
class Language {
public:
    explicit Language(const char* id) : m_english(QLatin1String(id) == QLatin1String("ENG")) {
        if (m_english) {
            EXPECT_TRUE(LANG_Load(QStringLiteral("ENG"), QStringLiteral(CALVIX_QM_DIR)));
        }
    }
    ~Language() {
        if (m_english) LANG_Unload();
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

private:
    bool m_english;
};

// The menus of the menu bar by their letters.
std::map<QString, QMenu*> barLetters(TMAIN_Form& f) {
    std::map<QString, QMenu*> menus;
    for (QAction* a : f.menuBar()->actions())
        if (a->menu() && a->isVisible() && !menuLetter(a->text()).isEmpty())
            menus[menuLetter(a->text())] = a->menu();
    return menus;
}

// Every text inside the MDI views that Alt and a letter reaches: buttons, group titles and
// the labels of fields, with the view's name.
std::vector<std::pair<QString, QString>> viewTexts(TMAIN_Form& f) {
    std::vector<std::pair<QString, QString>> texts;
    for (QMdiSubWindow* sub : f.mdiArea()->subWindowList()) {
        QWidget* view = sub->widget();
        auto add = [&](const QString& text) { texts.emplace_back(view->objectName(), text); };
        for (const QAbstractButton* b : view->findChildren<QAbstractButton*>()) add(b->text());
        for (const QGroupBox* g : view->findChildren<QGroupBox*>()) add(g->title());
        for (const QLabel* l : view->findChildren<QLabel*>())
            if (l->buddy()) add(l->text());
    }
    return texts;
}

// The letters of the views that the menu bar also has, as "view: text".
QStringList clashes(TMAIN_Form& f) {
    const std::map<QString, QMenu*> bar = barLetters(f);
    QStringList found;
    for (const auto& [view, text] : viewTexts(f))
        if (bar.count(menuLetter(text))) found << view + ": " + text;
    return found;
}

struct TrendRun {
    TrendRun() {
        t.start();  // class 5: every menu of the bar is shown and has lines
        t.trigger("WIN_TData");
        t.form().activateWindow();
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&t.form()));
        EXPECT_EQ(t.form().mdiArea()->activeSubWindow()->widget(), trend());
    }
    TANSI_TREND_Form* trend() { return t.form().trendForm(); }
    ServiceRun<SimKX3166Unit> t;
};

TEST(MainWindowMenus, NoButtonOrFieldOfAViewHoldsALetterOfTheMenuBar) {
    for (const char* language : {"DEU", "ENG"}) {
        SCOPED_TRACE(language);
        Language lang(language);
        TrendRun r;
        EXPECT_EQ(barLetters(r.t.form()).size(), 8u);
        EXPECT_EQ(clashes(r.t.form()).join('\n').toStdString(), "") << "recording";
        r.trend()->HOLD_Button()->click();  // held: the button reads otherwise
        EXPECT_EQ(clashes(r.t.form()).join('\n').toStdString(), "") << "held";
    }
}

TEST(MainWindowMenus, AltAndAMenuLetterOpensTheMenuWhileTheTrendChartIsActive) {
    for (const char* language : {"DEU", "ENG"}) {
        SCOPED_TRACE(language);
        Language lang(language);
        TrendRun r;
        TMAIN_Form& f = r.t.form();
        int pressed = 0;
        for (QAbstractButton* b : r.trend()->findChildren<QAbstractButton*>())
            QObject::connect(b, &QAbstractButton::pressed, [&pressed] { ++pressed; });
        for (bool held : {false, true}) {
            SCOPED_TRACE(held ? "held" : "recording");
            if (held) r.trend()->HOLD_Button()->click();
            const bool running = r.trend()->recorder().Running();
            pressed = 0;
            for (const auto& [letter, menu] : barLetters(f)) {
                SCOPED_TRACE(letter.toStdString());
                // The keyboard in the chart's buttons, as after the technician used one.
                r.trend()->HOLD_Button()->setFocus();
                QApplication::processEvents();
                QTest::keyClick(QApplication::focusWidget(), letter[0].toLatin1(), Qt::AltModifier);
                QApplication::processEvents();
                EXPECT_TRUE(menu->isVisible());
                EXPECT_EQ(pressed, 0);
                menu->close();
                QApplication::processEvents();
            }
            EXPECT_EQ(r.trend()->recorder().Running(), running);
        }
    }
}

// Each line of the class-5 unit has one name in the control menu, the operating data and the
// trend chart, in each language: the submenu is the name and "control", and the lines that the
// German calls by that name are called so in English too.
TEST(MainWindowMenus, TheClass5LinesHaveOneNameInMenuAndViews) {
    struct Line {
        const char* submenu;
        const char* key;
        int series;
        const char* lines[3];  // named after the line, or none
    };
    const Line lines[] = {
        {"STEU_L_HS", "OVRLHS", 13, {}},
        {"STEU_L_UP", "OVRLUPFA", 14, {"STEU_L_UPFA_EIN", "STEU_L_UPFA_AUS", "STEU_L_UPFA_LINE"}},
        {"STEU_L_KL61", "OVRLKL61", 15, {"STEU_L_KL61_EIN", "STEU_L_KL61_AUS", "STEU_L_KL61_LINE"}},
        {"STEU_L_SPAR", "OVRLSPAR", 16, {}},
    };
    auto plain = [](QString text) { return text.remove('&'); };
    for (const char* language : {"DEU", "ENG"}) {
        SCOPED_TRACE(language);
        Language lang(language);
        TrendRun r;
        TMAIN_Form& f = r.t.form();
        for (const Line& l : lines) {
            SCOPED_TRACE(l.key);
            const QString name = toQ(f.engine().dataPoints.DP_GetCaption(l.key));
            ASSERT_FALSE(name.isEmpty());
            EXPECT_EQ(r.trend()->seriesGraph(l.series)->name(), name);
            EXPECT_TRUE(plain(f.menu(QString::fromLatin1(l.submenu))->title())
                            .startsWith(name + QLatin1Char(' ')))
                << f.menu(QString::fromLatin1(l.submenu))->title().toStdString();
            for (const char* action : l.lines) {
                if (!action) continue;
                const QString text = plain(f.action(QString::fromLatin1(action))->text());
                EXPECT_TRUE(text.startsWith(name + QLatin1Char(' '))) << text.toStdString();
            }
        }
    }
}

}  // namespace
