// The datalogger viewer of the KAVIRO-6 family: a .log file's header and measurements.
#include "loggers/ui/DataloggerKv6.h"

TKv6Datalogger::TKv6Datalogger(AppContext &context, QPrinter &printer, QWidget *parent)
    : DataloggerViewer(context, printer, LoggerFile::kv6Family(), parent)
    , LoggerKv6(Grid)
{
    setObjectName(QStringLiteral("Kv6Datalogger"));
    LoggerKv6->setObjectName(QStringLiteral("LoggerKv6"));
}
