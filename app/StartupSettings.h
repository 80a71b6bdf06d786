#pragma once

#include <QString>

struct RunSettings;

// The run-wide settings at start: the start-up directory as BaseDirectory, port "1" and the
// three folders beside the program, then whatever "st.stg" in BaseDirectory holds on top, so a
// user who set folders in General Settings finds them again after a restart.
void applyStartupSettings(RunSettings &settings, const QString &baseDirectory,
                          const QString &programFolder);
