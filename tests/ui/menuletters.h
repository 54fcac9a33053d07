// The letters Alt reaches things by: a menu line's, a menu's in the menu bar, a button's.
#pragma once

#include <QString>

// The letter a text is chosen by (the one after a single '&'), lower case; none: empty.
inline QString menuLetter(const QString& text) {
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}
