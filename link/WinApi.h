#pragma once

#include "link/WinPortList.h"

#include <windows.h>

// The Win32 calls of the serial device and the port check, in one table. A real PC's drivers
// answer in ways Wine never does (a port held by another program, a setting refused, an adapter
// pulled out mid-transfer); the tests put stand-ins in the table to show those answers.
struct WinApi
{
    decltype(&::CreateFileW) createFile;
    decltype(&::CloseHandle) closeHandle;
    decltype(&::SetupComm) setupComm;
    decltype(&::GetCommState) getCommState;
    decltype(&::SetCommState) setCommState;
    decltype(&::SetCommTimeouts) setCommTimeouts;
    decltype(&::PurgeComm) purgeComm;
    decltype(&::ClearCommError) clearCommError;
    decltype(&::ReadFile) readFile;
    decltype(&::WriteFile) writeFile;
    decltype(&::GetLastError) getLastError;
    // The COM ports the system lists now.
    QList<WinPort> (*listPorts)();

    // The system's own calls.
    static const WinApi &system();
};
