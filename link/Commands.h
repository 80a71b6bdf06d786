#pragma once

#include <QByteArray>
#include <QString>

// Commands that more than one job sends, written once: the unlock that must come before the
// meter leaves its main program, and its state marks. A mark is a non-volatile byte the meter
// keeps while a transfer that takes it through its loader is under way, so a transfer broken in
// between is recognised when the meter is found in its loader afterwards.
namespace Commands {

// A number as a command's hexadecimal argument: two digits below 256, else four ("07", "0100").
inline QByteArray hexArgument(int value)
{
    return (value < 256 ? QString::asprintf("%.2X", value) : QString::asprintf("%.4X", value))
        .toLatin1();
}

inline constexpr char kUnlock[] = "*5806&";
// The meter's state ("*VEVERSION 2.80"), then, in its loader or main program, its model's name.
inline constexpr char kVersionQuery[] = "*?VE";
inline constexpr char kModelQuery[] = "*?I2A81FA0020";
// The meter drops to its boot state; from there the loader is sent.
inline constexpr char kToBoot[] = "*BO";
// The meter ends its programming and restarts.
inline constexpr char kRestart[] = "*IN1";

// A state mark: the command that sets it to its value and seven "0", and the read whose answer
// holds the mark byte as the hex pair at position 3.
struct StateMark
{
    const char *set;
    const char *read;
    char value;
};
inline constexpr int kMarkPosition = 3;

// Set while a channel-plan group is sent; cleared by its own command once the new plans run.
inline constexpr StateMark kChannelPlanMark = {"*Y3O499332057538356086146", "*?I2A80068001", 'C'};
inline constexpr char kClearChannelPlanMark[] = "*M3U438336454259706555548";
// Set while firmware is sent.
inline constexpr StateMark kUpgradeMark = {"*M9J495041686172226874926", "*?I2A80070001", 'P'};

// An upgrade ends by clearing every mark: each writes eight "0" characters, the second through
// the channel-plan mark's own command.
inline constexpr const char *kClearEveryMark[]
    = {"*I2A800603030303030303030", kClearChannelPlanMark, "*I2A800703030303030303030"};

} // namespace Commands
