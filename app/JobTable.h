// The table of every job the programs run, from each subsystem's jobs.
#pragma once

#include "transfer/JobEngine.h"

#include <span>

// Handed to every engine of the programs, through AppContext::jobs for the windows.
std::span<const JobEntry> programJobTable();
