// The datalogger viewer of the KAVIRO-12 family: a .log file's header and measurements.
#include "loggers/ui/DataloggerKv12.h"

TKv12Datalogger::TKv12Datalogger(AppContext &context, QPrinter &printer, QWidget *parent)
    : DataloggerViewer(context, printer, LoggerFile::kv12Family(), parent)
    , LoggerKv12(Grid)
{
    setObjectName(QStringLiteral("Kv12Datalogger"));
    LoggerKv12->setObjectName(QStringLiteral("LoggerKv12"));
}
