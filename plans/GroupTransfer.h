#pragma once

#include "base/Pump.h"
#include "transfer/JobCode.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class ChannelPlanGroup;
class Messages;
class PortSerie;
struct RunSettings;

// Runs one transfer job and gives 0 when it ended with OK, otherwise its error code. Sending
// passes the job code and the command file; receiving passes 43, the plan's file and its index.
// The group editor shows the transfer window; the command line runs the job headless.
using GroupJobRunner = std::function<int(JobCode code, const QString &path, int planIndex)>;

// What the group's transfers show on the way; the command line prints what it likes of it.
class GroupTransferView
{
public:
    virtual ~GroupTransferView() = default;

    virtual void showStatus(const QString &text) { (void)text; }
    virtual void showGroupName(const QString &text) { (void)text; }
    virtual void enableGroupSet(bool enabled) { (void)enabled; }
    virtual void enableLibrarySet(bool enabled) { (void)enabled; }
    // The group's names changed: show them, the last one selected.
    virtual void groupChanged() { }
    // The warning that a new channel plan erases the meter's dataloggers: true to go on.
    virtual bool confirmPlanChange() = 0;
};

// "Transmit" and "Receive" of the group editor without the window: the model check, the
// identification, the job chosen by the meter's state, building and converting the group, and
// the loop over the meter's plans. Messages go through the message routine as the window shows
// them; the outcome is returned as well, so a caller without a window can report it.
class GroupTransfer
{
    Q_DECLARE_TR_FUNCTIONS(GroupTransfer)
public:
    // The group editor's resting status, the one wording of it. Looked up when shown: the
    // translator is installed after static construction.
    static QString readyStatus();

    GroupTransfer(PortSerie &port, RunSettings &settings, Messages &messages,
                  ChannelPlanGroup &group, GroupTransferView &view, GroupJobRunner runJob,
                  Pump pump = {});

    // Sends the group: 0 when the meter took it; -252 when the model check refused (the window
    // then changes nothing), -98 when the warning was declined, another negative code otherwise.
    int Transmit();
    // Replaces the group with the meter's plans, received as working copies: 0 when every plan
    // came; negative otherwise, with the group left empty.
    int Receive();

    // A transmission or a reception is running: closing the window keeps the working copies.
    bool busy() const { return m_busy; }
    // Where the last transmission built its command file ("temp.hex" in TempDirectory).
    QString transmitPath() const { return m_transmitPath; }
    // Whether the message routine was handed a code that has a message since the flow began.
    bool messageShown() const { return m_messageShown; }

    // The send job for an identification result; None for a result that leads to none.
    static JobCode transmitJob(int identifyResult);

private:
    void showMessageCode(int code);
    // A failed job's message; a file it could not open is named with its folder.
    void showJobFailure(int jobResult);
    // A job that did not end with OK, as a failure: a positive code would read as success.
    static int jobFailure(int jobResult);
    int receivePlans();

    PortSerie &m_port;
    RunSettings &m_settings;
    Messages &m_messages;
    ChannelPlanGroup &m_group;
    GroupTransferView &m_view;
    GroupJobRunner m_runJob;
    Pump m_pump;
    bool m_busy = false;
    bool m_messageShown = false;
    QString m_transmitPath;
};
