#pragma once

// A logger file as the meter's download writes it: a KAVIRO-12 LT logger of type 3 with an
// analogue, a digital and an under-range channel.

#include <QByteArray>

inline const QByteArray kType3Logger
    = "#=====================================\r\n"
      "KAVIRO Veltano S:    PC REMOTE PROGRAM\r\n"
      "#=====================================\r\n"
      "DEVICE=KAVIRO-12 LT\r\n"
      "LOGGER NUMBER=0\r\n"
      "LOCATION=\r\n"
      "AUDIO CARRIER SIGNAL=FM\r\n"
      "UNITS=dBuV\r\n"
      "TIME=09:15:30\r\n"
      "DATE=14/03/2024\r\n"
      "AUDIO FREQUENCY=5.50\r\n"
      "THRESHOLD LEVEL=OFF\r\n"
      "LOGGER TYPE=3\r\n"
      "CHANNEL PLAN=C21\r\n"
      "CHANNEL NUMBER=3\r\n"
      "[MEASURES]\r\n"
      "LOGGER=3\r\n"
      "NUMBER,CHANNEL,FREQUENCY,BANDWIDTH,OFFSET,MODULATION,ANNEX,SYMBOLRATE,"
      "LEVEL,  V/A,  C/N,CHANNEL POWER,  MER\r\n"
      "     1,   CH21,   474.00,     8.00, -1.25,     QAM64,  DVB,      6875,"
      "     ,     ,     ,           65,   34\r\n"
      "     2,   E5  ,   175.25,     7.00,  0.00,          ,     ,          ,"
      "   71,   12,  >48,             ,     \r\n"
      "     3,   S10 ,   231.25,     8.00,  0.50,          ,     ,          ,"
      "  <40,     ,     ,             ,     \r\n";
