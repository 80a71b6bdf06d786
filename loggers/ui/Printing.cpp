#include "loggers/ui/Printing.h"

// Bodies come with the printing itself; until then nothing is printed.
namespace Printing {

void SetPrintTitle(QPrinter &, const QString &) { }

void PrintTextFile(QPrinter &, const QString &, int) { }

void PrintLoggerFile(QPrinter &, const RunSettings &, int, const QString &) { }

void PreviewLoggerFile(QWidget *, const RunSettings &, int, const QString &) { }

} // namespace Printing
