#include "app/ProgramOptions.h"

namespace {

const char *const kNeedsFolder = QT_TRANSLATE_NOOP("ProgramOptions", "--base-dir needs a folder");
const char *const kNeedsLanguage = QT_TRANSLATE_NOOP("ProgramOptions", "--lang needs en, es or ca");

} // namespace

#ifndef KAVIRO_VERSION
#define KAVIRO_VERSION "unknown"
#endif

ProgramOptions takeProgramOptions(QStringList &args)
{
    static const QString baseDir = QStringLiteral("--base-dir");
    static const QString lang = QStringLiteral("--lang");
    ProgramOptions options;
    QStringList rest;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--version")) {
            options.version = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.help = true;
        } else if (arg == baseDir || arg.startsWith(baseDir + QLatin1Char('='))) {
            const bool joined = arg != baseDir;
            if (!joined && i + 1 == args.size()) {
                options.error = QLatin1String(kNeedsFolder);
                continue;
            }
            options.baseDirectory = joined ? arg.mid(baseDir.size() + 1) : args.at(++i);
            if (options.baseDirectory.isEmpty())
                options.error = QLatin1String(kNeedsFolder);
        } else if (arg == lang || arg.startsWith(lang + QLatin1Char('='))) {
            const bool joined = arg != lang;
            const QString code = joined ? arg.mid(lang.size() + 1)
                                        : (i + 1 < args.size() ? args.at(++i) : QString());
            if (code == QLatin1String("en") || code == QLatin1String("es")
                || code == QLatin1String("ca"))
                options.language = code;
            else
                options.error = QLatin1String(kNeedsLanguage);
        } else {
            rest << arg;
        }
    }
    args = rest;
    return options;
}

QString translatedError(const ProgramOptions &options)
{
    return QCoreApplication::translate("ProgramOptions", options.error.toUtf8().constData());
}

QString programVersion()
{
    return QStringLiteral(KAVIRO_VERSION);
}

QString versionLine(const QString &programName)
{
    return programName + QLatin1Char(' ') + programVersion();
}
