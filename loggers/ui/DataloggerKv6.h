// The datalogger viewer of the KAVIRO-6 family: a .log file's header and measurements.
#pragma once

#include "loggers/ui/DataloggerViewer.h"

class TKv6Datalogger : public DataloggerViewer
{
public:
    TKv6Datalogger(AppContext &context, QPrinter &printer, QWidget *parent = nullptr);

    void LoggerKv6DrawCell(QPainter *painter, int column, int row, const QRect &rect) const
    {
        DrawCell(painter, column, row, rect);
    }

    LoggerGrid *const LoggerKv6;
};
