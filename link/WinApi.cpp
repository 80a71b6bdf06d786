#include "link/WinApi.h"

const WinApi &WinApi::system()
{
    static const WinApi api {
        ::CreateFileW,  ::CloseHandle,    ::SetupComm, ::GetCommState, ::SetCommState,
        ::SetCommTimeouts, ::PurgeComm,   ::ClearCommError, ::ReadFile, ::WriteFile,
        ::GetLastError, listWinPorts,
    };
    return api;
}
