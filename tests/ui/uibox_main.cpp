// One QApplication on an offscreen screen of the size given as the first argument ("1024x768",
// the default), so that message boxes are laid out as on a monitor of that size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QSize requested(1024, 768);
    static const QRegularExpression sizeArg(QStringLiteral("^(\\d+)x(\\d+)$"));
    if (argc > 1) {
        const QRegularExpressionMatch m = sizeArg.match(QString::fromLocal8Bit(argv[1]));
        if (m.hasMatch()) {
            requested = QSize(m.captured(1).toInt(), m.captured(2).toInt());
            for (int i = 1; i + 1 <= argc; ++i) argv[i] = argv[i + 1];
            --argc;
        }
    }
    // The offscreen platform reads its screens from a file named on its platform argument.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(requested.width())
                   .arg(requested.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // A platform that ignored the file would run every test on its own small screen.
    if (QGuiApplication::primaryScreen()->size() != requested) {
        std::fprintf(stderr, "the screen is not %dx%d\n", requested.width(), requested.height());
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
