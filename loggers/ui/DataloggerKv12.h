// The datalogger viewer of the KAVIRO-12 family: a .log file's header and measurements.
#pragma once

#include "loggers/ui/DataloggerViewer.h"

class TKv12Datalogger : public DataloggerViewer
{
public:
    TKv12Datalogger(AppContext &context, QPrinter &printer, QWidget *parent = nullptr);

    void LoggerKv12DrawCell(QPainter *painter, int column, int row, const QRect &rect) const
    {
        DrawCell(painter, column, row, rect);
    }

    LoggerGrid *const LoggerKv12;
};
