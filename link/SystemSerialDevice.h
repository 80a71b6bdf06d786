#pragma once

// The serial device of the system the program is built for.
#ifdef Q_OS_WIN
#include "link/WinSerialDevice.h"
using SystemSerialDevice = WinSerialDevice;
#else
#include "link/QtSerialDevice.h"
using SystemSerialDevice = QtSerialDevice;
#endif
