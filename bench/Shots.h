#pragma once

// What the screenshot programs share: letting the windows draw, saving a picture and saying so,
// and the folder the pictures go to (the first argument, else the current one).

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QThread>
#include <cstdio>

namespace shots {

// Lets queued events, timers and repaints run for about rounds × pause.
inline void settle(int rounds = 20, int pauseMs = 10)
{
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QThread::msleep(pauseMs);
    }
}

inline bool save(const QImage &image, const QString &path)
{
    const bool saved = image.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// The output folder, made when missing.
inline QString outputFolder(int argc, char **argv)
{
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    return out;
}

} // namespace shots
