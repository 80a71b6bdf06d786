#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The options the program and kaviro-cli share: "--version", "--help" (or "-h") and
// "--base-dir DIR" (also "--base-dir=DIR") and "--lang en|es|ca" (also "--lang=CODE").
// Everything else is left for the caller.
struct ProgramOptions
{
    bool version = false;
    bool help = false;
    QString baseDirectory; // empty: chosen at start (see chooseStartupFolders)
    QString language; // empty: the user's choice or the system's (see resolveLanguage)
    // Set when an option is malformed, in English: the options are read before the language is
    // known, so the message is translated where it is shown (translatedError).
    QString error;
};

// Takes the shared options out of `args` (the arguments after the program's name) wherever they
// stand, leaving the others in order.
ProgramOptions takeProgramOptions(QStringList &args);

// `options.error` in the language installed since it was read.
QString translatedError(const ProgramOptions &options);

// "NAME VERSION", as every program of the suite prints for --version.
QString versionLine(const QString &programName);
// The program's version: the project's, which the package and --version carry too.
QString programVersion();
