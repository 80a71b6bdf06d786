#pragma once

#include <QByteArray>
#include <QString>

struct RunSettings;

// The instrument's channel-plan image: a header, one record per plan and one per channel, all
// little-endian. buildImageFile and writeFlashCommandFile drive its two steps through working
// files.
namespace PlanImage {

// The image of a combined plan file: 1, -65 when the file cannot be opened, -153 when a field
// cannot be encoded (the image is then left empty: nothing of a bad group may reach the meter).
int encode(const QString &combinedPlanFile, QByteArray &image);
// The same for the combined file's content already in memory: 1 or -153.
int encodeText(const QByteArray &combinedPlanText, QByteArray &image);

// The "*FL:" command lines (Intel-HEX records, each line ended by "\n") for an image given as
// its upper-case hexadecimal text; empty when the text is not such hex or too long to address.
QByteArray flashCommands(const QByteArray &hexText);

// "send.pro" in the temp folder from the combined plan file, then the "*FL:" command file over
// the combined file's path with the extension "hex". 1 when done; -153 when a field cannot be
// encoded, -65 when a file cannot be opened (nothing is written then: no stale image may reach
// the meter).
int buildImageFile(const RunSettings &settings, const QString &combinedPlanFile);
int writeFlashCommandFile(const RunSettings &settings, const QString &combinedPlanFile);

} // namespace PlanImage
