// The process-wide number format: a point before the decimals on every machine.
#pragma once

// Numbers are written and read with a point on every machine: the files are shared between them.
// Called once at start, after the application object (which takes the system's locale) exists.
void usePointDecimalSeparator();
