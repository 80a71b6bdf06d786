#include "plans/GroupTransfer.h"

#include "base/MessageText.h"
#include "base/Messages.h"
#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/MeterQueries.h"
#include "link/Models.h"
#include "link/WorkFiles.h"
#include "plans/ChannelPlanGroup.h"
#include "plans/PlanImage.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <initializer_list>

namespace {

QString communicationErrorStatus()
{
    return GroupTransfer::tr("Communication Error");
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Two of the meter's plans may carry one name; the later one must not replace the earlier's
// working copy, so it gets a number: "c21.ch6", "c21_2.ch6".
QString unusedName(const ChannelPlanGroup &group, const QString &fileName)
{
    const QString base = fileName.chopped(4); // ".ch6"
    QString name = fileName;
    for (int n = 2; group.contains(name); ++n)
        name = base + QStringLiteral("_%1.ch6").arg(n);
    return name;
}

} // namespace

QString GroupTransfer::readyStatus()
{
    //: The group editor's status line: "Status : " leads every state it shows.
    return tr("Status : Ready");
}

GroupTransfer::GroupTransfer(PortSerie &port, RunSettings &settings, Messages &messages,
                             ChannelPlanGroup &group, GroupTransferView &view,
                             GroupJobRunner runJob, Pump pump)
    : m_port(port)
    , m_settings(settings)
    , m_messages(messages)
    , m_group(group)
    , m_view(view)
    , m_runJob(std::move(runJob))
    , m_pump(std::move(pump))
{ }

JobCode GroupTransfer::transmitJob(int identifyResult)
{
    struct Choice
    {
        std::initializer_list<int> results;
        JobCode job;
    };
    static const Choice choices[] = {
        {{96, 102, 111}, JobCode::SendGroupSmallerFromMain}, // smaller family, main program
        {{95, 101, 110}, JobCode::SendGroupSmallerFromLoader}, // smaller family, loader
        {{99, 105, 108}, JobCode::SendGroupLargerFromMain}, // larger family, main program
        {{98, 104, 107}, JobCode::SendGroupLargerFromLoader}, // larger family, loader
        {{103}, JobCode::SendGroupFromBoot}, // boot state
        {{94, 100, 109}, JobCode::SendGroupSmallerFromBoot},
    };
    for (const Choice &choice : choices) {
        if (isOneOf(identifyResult, choice.results))
            return choice.job;
    }
    return JobCode::None;
}

void GroupTransfer::showMessageCode(int code)
{
    if (!composedMessage(code).isEmpty())
        m_messageShown = true;
    m_messages.ShowMessageCode(code);
}

void GroupTransfer::showJobFailure(int jobResult)
{
    if (jobResult == ResultCode::LoaderNotFound) {
        m_messageShown = true;
        m_messages.ShowFileMessage(
            jobResult, WorkFiles::loaderPath(m_settings.BaseDirectory, m_settings.ModelCode));
    } else if (jobResult == ResultCode::CommandFileNotOpened) {
        // The code has no text of its own.
        m_messageShown = true;
        m_messages.ShowFileMessage(ResultCode::UnableToOpenFile, m_transmitPath);
    } else {
        showMessageCode(jobResult);
    }
}

int GroupTransfer::jobFailure(int jobResult)
{
    return jobResult < 0 ? jobResult : ResultCode::UnableToOpenCommunication;
}

int GroupTransfer::Transmit()
{
    m_messageShown = false;
    MeterQueries queries(m_port, m_settings);
    if (!queries.CheckSelectedModel(m_messages)) {
        m_messageShown = true;
        return ResultCode::WrongModelSelected;
    }

    m_view.enableGroupSet(false);
    m_view.enableLibrarySet(false);
    m_view.showStatus(tr("Checking Device Version"));
    pumpIfSet(m_pump);
    const MeterQueries::Identified identified = queries.IdentifyMeter();
    int result = 0;
    // Any model in any state; the job follows from the result.
    if (!identified.found()) {
        m_view.showStatus(communicationErrorStatus());
        showMessageCode(identified.failureMessage());
        result = identified.failureCode();
    } else {
        m_busy = true;
        m_transmitPath = WorkFiles::setExtension(
            QDir::toNativeSeparators(
                QDir(m_settings.TempDirectory).filePath(QStringLiteral("temp.tx6"))),
            0);
        m_view.showGroupName(QStringLiteral("temp.tx6"));

        m_view.showStatus(tr("Status : Saving Channel Plan File "));
        result = m_group.buildCombinedFile(m_transmitPath);
        if (result > 0) {
            //: The group is being turned into the meter's command file.
            m_view.showStatus(tr("Status : Transforming Format File ."));
            pumpIfSet(m_pump);
            result = PlanImage::buildImageFile(m_settings, m_transmitPath);
            if (result > 0)
                result = PlanImage::writeFlashCommandFile(m_settings, m_transmitPath);
            m_view.showStatus(readyStatus());
        }
        // A group that cannot be built is told by the buttons' state alone.
        if (result <= 0) {
            result = result < 0 ? result : ResultCode::FileNotUsable;
        } else if (!m_view.confirmPlanChange()) {
            result = ResultCode::UserBreak;
        } else {
            m_view.showStatus(tr("Status : Begin Data Transmit"));
            const int jobResult = m_runJob(transmitJob(identified.result), m_transmitPath, 0);
            result = 0;
            if (jobResult != 0) {
                showJobFailure(jobResult);
                result = jobFailure(jobResult);
            }
            m_view.showStatus(tr("Status : End Data Transmit"));
        }
        // A failure stays in sight until the next action.
        m_view.showStatus(result < 0 && result != ResultCode::UserBreak ? failureStatus(result)
                                                             : readyStatus());
        m_busy = false;
    }
    m_view.enableGroupSet(true);
    m_view.enableLibrarySet(true);
    return result;
}

int GroupTransfer::Receive()
{
    m_messageShown = false;
    MeterQueries queries(m_port, m_settings);
    if (!queries.CheckSelectedModel(m_messages)) {
        m_messageShown = true;
        return ResultCode::WrongModelSelected;
    }

    m_group.clear();
    m_view.groupChanged();
    m_view.showGroupName(QString());
    m_view.enableGroupSet(false);
    m_view.enableLibrarySet(false);
    m_view.showStatus(tr("Checking Device Version"));
    pumpIfSet(m_pump);
    const MeterQueries::Identified identified = queries.IdentifyMeter();
    // Only a meter running its main program can tell its plans.
    if (const int failure = identified.mainProgramFailure()) {
        if (!identified.found())
            m_view.showStatus(communicationErrorStatus());
        showMessageCode(identified.failureMessage());
        m_view.enableLibrarySet(true);
        return failure;
    }

    m_view.showStatus(tr("Status : Receiving Channel Plan"));
    m_view.enableGroupSet(false);
    m_busy = true;
    const int result = receivePlans();
    m_busy = false;
    m_view.showStatus(result < 0 && result != ResultCode::UserBreak ? failureStatus(result)
                                                         : readyStatus());
    m_view.enableLibrarySet(true);
    return result;
}

int GroupTransfer::receivePlans()
{
    MeterQueries queries(m_port, m_settings);
    QDir().mkpath(m_settings.TempDirectory);
    const int count = queries.CountPlans();
    // A count that failed is told at once; the group stays empty.
    if (count < 0)
        showMessageCode(ResultCode::CommunicationError);

    int result = 0;
    QString failedPath;
    for (int i = 0; i < count && result >= 0; ++i) {
        QString fileName;
        QString path;
        result = queries.PlanFileName(i, fileName);
        if (result >= 0) {
            fileName = unusedName(m_group, fileName);
            path = m_group.workingCopyPath(fileName);
            //: %1 is the plan's file name, as "c21.ch6".
            m_view.showStatus(tr("Status : Receiving Channel Plan %1").arg(fileName));
            // The name comes from the meter: it may land among the working copies only, never
            // in the library (the working folder may be set to it).
            if (isLibraryPath(path, m_settings))
                result = ResultCode::UnableToSaveFile;
        }
        pumpIfSet(m_pump);
        if (result >= 0) {
            const int jobResult = m_runJob(JobCode::ReceivePlan, path, i);
            if (jobResult == 0) {
                //: %1 is the plan's file name, as "c21.ch6".
                m_view.showStatus(tr("Status : Adding Channel Plan %1").arg(fileName));
                m_group.appendWorkingCopy(fileName);
                m_view.groupChanged();
            } else {
                result = jobFailure(jobResult);
                failedPath = path;
            }
        }
    }

    if (result < 0) {
        // Half a set of plans is no copy of the meter's: none stays, nor the failed file.
        m_group.clear();
        if (!failedPath.isEmpty())
            QFile::remove(failedPath);
        m_view.groupChanged();
    } else {
        m_view.groupChanged();
        m_view.enableGroupSet(true);
    }
    showMessageCode(result);
    return count < 0 ? ResultCode::CommunicationError : result;
}
