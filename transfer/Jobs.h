#pragma once

class JobContext;

// The jobs of the transfer window, one function per sequence; JobEngine.cpp maps the codes.

// 120: the loader alone, for a firmware upgrade that finds the instrument in boot state.
int sendLoaderJob(JobContext &context);
