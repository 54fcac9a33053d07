// Settings files that hold no settings text at all: a binary file, and the settings of an
// earlier run saved again in UTF-16. The store's parser finds nothing wrong with either until
// it reads their values.
#pragma once

#include <QByteArray>
#include <QString>

// 64 KiB of all byte values but '[', so that no line passes for a section heading.
inline QByteArray SETTINGS_BinaryFile() {
    QByteArray bytes(65536, '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = static_cast<char>((i * 7 + i / 256) & 0xFF);
        bytes[i] = c == '[' ? ']' : c;
    }
    return bytes;
}

// With its byte order mark, as editors save it.
inline QByteArray SETTINGS_Utf16File() {
    const QString text =
        QStringLiteral("[Fenster2]\r\nTop=5\r\nWS=3\r\n[USB]\r\nDevice=NV4711A\r\n");
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}
