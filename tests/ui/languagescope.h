// The program's texts in the language a test runs in: "ENG" loads the English module for the
// life of the object, anything else keeps the German texts.
#pragma once

#include <QString>

#include "settingslanguage.h"

class LanguageScope {
public:
    LanguageScope(const char* language, const QString& moduleDir)
        : m_english(QLatin1String(language) == QLatin1String("ENG")) {
        if (m_english) m_loaded = LANG_Load(QStringLiteral("ENG"), moduleDir);
    }
    ~LanguageScope() {
        if (m_loaded) LANG_Unload();
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

    // The language asked for is loaded.
    bool ok() const { return !m_english || m_loaded; }

private:
    bool m_english;
    bool m_loaded = false;
};
