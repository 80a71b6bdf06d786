#pragma once

class JobContext;

// The job of the transfer window that several subsystems share; app/JobTable.cpp maps the codes.

// 120: the loader alone, for a firmware upgrade that finds the instrument in boot state.
int sendLoaderJob(JobContext &context);
