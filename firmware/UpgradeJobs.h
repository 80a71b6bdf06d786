#pragma once

class JobContext;

// The firmware upgrade's job of the transfer window; app/JobTable.cpp maps the codes.

// 60..62 and 70..72: the firmware upgrade, starting from boot state (x0), the loader (x1) or the
// main program (x2); the job's path is the firmware file. Both families run the same sequence:
// the loader is chosen by the model.
int upgradeJob(JobContext &context);
