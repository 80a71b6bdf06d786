#pragma once

class JobContext;

// The jobs of the transfer window, one function per sequence; JobEngine.cpp maps the codes.

// 120: the loader alone, for a firmware upgrade that finds the instrument in boot state.
int sendLoaderJob(JobContext &context);

// 110..115: a channel-plan group into the meter's flash (path: the "*FL:" command file). 110 and
// 113 find the meter in its main program, 111 and 114 in its loader, 112 and 115 in boot state.
int sendGroupJob(JobContext &context);

// 43: one of the meter's plans (parameter: its index) into a plan file (path).
int receivePlanJob(JobContext &context);
