#pragma once

class JobContext;

// Sending a channel-plan group, a job of the transfer window; app/JobTable.cpp maps the codes.

// 110..115: a channel-plan group into the meter's flash (path: the "*FL:" command file). 110 and
// 113 find the meter in its main program, 111 and 114 in its loader, 112 and 115 in boot state.
int sendGroupJob(JobContext &context);
