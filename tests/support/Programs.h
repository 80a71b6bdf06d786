#pragma once

#include <QString>

// The built programs, for tests that run them as a user would.
inline QString cliProgram()
{
    return QStringLiteral(KAVIRO_CLI_PATH);
}
inline QString simProgram()
{
    return QStringLiteral(KAVIRO_SIM_PATH);
}
inline QString remoteProgram()
{
#ifdef KAVIRO_REMOTE_PATH
    return QStringLiteral(KAVIRO_REMOTE_PATH);
#else
    return {};
#endif
}
