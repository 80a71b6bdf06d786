#pragma once

#include "transfer/JobCode.h"

#include <QString>
#include <QStringList>
#include <functional>

struct AppContext;

// Firmware files and the upgrade of the instrument's main program, free of any window: the
// firmware dialog and the command line both run it.
namespace Firmware {

// Result of an upgrade that went through: "End Update Process".

// The file mask of a model ("*.k1l"); empty for an unknown code.
QString mask(int modelCode);
// The list label of a model ("VERSION KV12 VELTANO/S"); empty for an unknown code.
QString label(int modelCode);
// The model whose firmware files carry this extension, compared as the file system compares
// names (case aside); 0 for none.
int modelOfExtension(const QString &extension);
// The text after the first "." of a file name ("k1l" for "273.k1l"); empty without one.
QString extensionOf(const QString &fileName);

// The names in `folder` that match the model's mask, in name order: the dialog's file list.
QStringList listFiles(const QString &folder, int modelCode);
// The list entry of a firmware file: "VERSION KV12 VELTANO/S : 2.73" for 273.k1l with model 40.
// Empty when the model skips the file: the masks "*.k1l" and "*.k6l" may also list the LT
// models' "k1lt" and "k6lt" files.
QString versionEntry(int modelCode, const QString &fileName);

// Identification results (link/Models.h) as the upgrade reads them.
bool isBootState(int identifyResult);
// The extension of the firmware the identified instrument takes; empty when it is in no state
// an upgrade can start from.
QString expectedExtension(int identifyResult);
// The upgrade job for an instrument in loader (61, 71) or main program (62, 72); None otherwise.
JobCode jobFor(int identifyResult);

// Whether the file is one the upgrade may stream: every line it would send is an Intel-HEX
// record (colon, hex digits, a length that fits the line, a right checksum), the last one the
// end record, no line too long for the streamer, and at least one data record for the program
// sectors among the lines sent with "Delete Channels Plan" as given. 0 when it is; -15 when it
// cannot be read; -153 otherwise. Checked before anything is sent: a file refused halfway, or
// one that writes no program, would leave the instrument without its program.
int checkFile(const QString &path, bool deleteChannels);
// How many lines of the file the streamer sends, up to a line it stops at.
int linesSent(const QString &path, bool deleteChannels);

} // namespace Firmware

// What the upgrade shows while it runs: the firmware dialog, or the terminal.
class UpgradeView
{
public:
    virtual ~UpgradeView() = default;
    // The status line (`Note`).
    virtual void setNote(const QString &text) = 0;
    // The "Upgrade" button: off while an upgrade runs, so only one runs at a time.
    virtual void enableUpgrade(bool enabled) = 0;
    // Fills the version list again; true when it still holds firmware files.
    virtual bool refillVersions() = 0;
    // "Delete Channels Plan" as the user chose it.
    virtual bool deleteChannelsPlan() const = 0;
    // Asked before anything that changes the meter, when the upgrade would erase its channel
    // plans: `plans` is how many it holds, -1 when it cannot tell. False stops the upgrade.
    virtual bool confirmDeletePlans(int plans) = 0;
};

// Runs one transfer job to its end: the job's result, 0 when it is done (the transfer window
// closed with OK).
using UpgradeJobRunner = std::function<int(JobCode code, const QString &path)>;

// The "Upgrade" button's steps for the firmware file at `path`: identifies the instrument,
// brings it from boot state into its loader, checks that the file fits it and runs the upgrade
// job, showing each outcome through the message routine. Returns ResultCode::UpdateEnded when
// done, else the code it stopped on. Its wait runs on the program's clock.
int runUpgrade(AppContext &app, UpgradeView &view, const QString &path,
               const UpgradeJobRunner &runJob);
