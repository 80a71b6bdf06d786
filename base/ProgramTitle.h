#pragma once

// The title the program shows on its main window, its plain information boxes and its taskbar.
inline constexpr const char *kProgramTitle = "KAVIRO 6-12 LT";
