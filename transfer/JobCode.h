#pragma once

// The jobs the transfer window runs, by name. The numbers are the ones the jobs have always had:
// an upgrade job tells its starting state by the last digit (x0 boot state, x1 loader, x2 main
// program), and the command line hands 40 and 41 on as the job's parameter.
enum class JobCode : int {
    None = -1, // no job set
    ReceiveLoggerIndex = 38,
    ReceiveLogger = 39, // the logger of the slot in the parameter
    ReceiveAllLoggersOneFile = 40,
    ReceiveAllLoggersEachFile = 41, // temp%.2d.log in the temp folder
    ReceivePlan = 43, // the plan of the index in the parameter
    // The firmware upgrade: the smaller family (KAVIRO-6) in the sixties, the larger (KAVIRO-12)
    // in the seventies.
    UpgradeSmallerFromBoot = 60,
    UpgradeSmallerFromLoader = 61,
    UpgradeSmallerFromMain = 62,
    UpgradeLargerFromBoot = 70,
    UpgradeLargerFromLoader = 71,
    UpgradeLargerFromMain = 72,
    // Sending a channel-plan group, by family and the state the meter is found in.
    SendGroupSmallerFromMain = 110,
    SendGroupSmallerFromLoader = 111,
    SendGroupSmallerFromBoot = 112, // the search never leads here: boot state goes as 115
    SendGroupLargerFromMain = 113,
    SendGroupLargerFromLoader = 114,
    SendGroupFromBoot = 115, // a meter in boot state, either family
    SendLoader = 120, // the loader alone
};

// The number a job code is written as: in a job's parameter, and in a log or test message.
constexpr int toInt(JobCode code)
{
    return static_cast<int>(code);
}
