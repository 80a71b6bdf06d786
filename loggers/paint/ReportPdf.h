// The measurement report as a PDF, drawn with Qt Gui alone.
#pragma once

#include "loggers/LoggerReport.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

// The measurement report drawn as a PDF: a title page, a section per logger with its header,
// its levels picture (the viewer's, as vectors) and its judged table, and a summary.
namespace ReportPdf {

struct Options
{
    QString creator; // "kaviro-remote 2.73": the footer and the PDF's creator
    QPageSize::PageSizeId pageSize = QPageSize::A4;
};

// Letter where the locale measures in US units, else A4: the report's page when no printer is
// asked.
QPageSize::PageSizeId localePageSize();

// The program's name and version for the footer.
QString programLine();

// Writes the whole report to `path`, replacing a file there only once complete. False with the
// reason in `error`.
bool writeReport(const LoggerReport::Report &report, const QString &path, const Options &options,
                 QString *error);

// Reads and judges the .log files and writes the report: the one call of the index window, the
// viewer and the command line. Nothing is written when a file cannot be read.
bool makeReport(const QStringList &logPaths, int modelCode, const LoggerReport::Limits &limits,
                const LoggerReport::TitleFields &fields, const QString &pdfPath,
                const Options &options, QString *error);

} // namespace ReportPdf
