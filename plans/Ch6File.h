#pragma once

#include "plans/ChannelPlan.h"

#include <QString>

// The channel plan file (.ch6).
namespace Ch6File {

// Fills the plan from the file. True when as many channel lines as the header announces were
// read; false when the file could not be opened (the plan is left as it was), had no header
// (the caller's count stays), ended first, ran past its line limit or carried a count that is
// not a decimal number (then 0 channels).
bool load(const QString &path, ChannelPlan &plan);
// The same for a file's content already in memory.
bool loadText(const QByteArray &text, ChannelPlan &plan);

// Writes the plan; with the smaller family the receiver settings are written as the instrument
// expects them whatever the channels hold. The old file stays untouched unless the new one was
// written whole; false when it was not written.
bool save(const QString &path, const ChannelPlan &plan, bool smallerFamily);
// What save writes, with "\n" line ends (written as CR LF).
QByteArray saveText(const ChannelPlan &plan, bool smallerFamily);

// True when one of the file's first 201 lines begins with "[CHANNELS_".
bool isChannelPlanFile(const QString &path);
bool isChannelPlanText(const QByteArray &text);

} // namespace Ch6File
