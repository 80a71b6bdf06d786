#pragma once

class JobContext;

// The datalogger downloads of the transfer window; app/JobTable.cpp maps the codes. Each opens
// the port (54 when it cannot), writes its files as the answers come and keeps what it wrote when
// it stops: 0 done, -18 output not created, -96 a query failed, -98 Cancel.

// 38: the 55 logger header answers into the index file at the job path.
int receiveLoggerIndexJob(JobContext &context);
// 39: the logger of the slot in the parameter into the .log file at the job path.
int receiveLoggerJob(JobContext &context);
// 40: every present logger into the one file at the job path; 41: each into temp%.2d.log in the
// temp folder.
int receiveAllLoggersJob(JobContext &context);
