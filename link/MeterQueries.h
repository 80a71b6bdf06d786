#pragma once

#include "base/ResultCode.h"
#include "link/Models.h"

#include <QByteArray>
#include <QString>

class Messages;
class PortSerie;
struct RunSettings;

// The few questions asked of the meter directly, outside a job: who it is, and which plans it
// holds. Each opens the active port and closes it again. Making one puts the link in flow mode 5.
class MeterQueries
{
public:
    MeterQueries(PortSerie &port, RunSettings &settings);

    // The meter's state and model as an identify result (see Models.h), 103 in boot, -96 when it
    // does not answer. The meter's answer to "*?VE" goes to `stateAnswer` when given
    // ("*VEVERSION 2.80"), empty when there was none.
    int Identify(QByteArray *stateAnswer = nullptr);

    // An identification and what it says, for every step that starts by asking who the meter
    // is: its state and model, and the code and message a step that cannot go on ends with.
    struct Identified
    {
        int result = 0; // as Identify gives it
        Models::IdentifiedMeter meter;

        // The meter answered in a state and as a model the program knows.
        bool found() const { return meter.state != Models::MeterState::Other; }
        bool runsMainProgram() const { return meter.state == Models::MeterState::Version; }
        // The code of a failed identification: Identify's own failure, or a communication
        // error for an answer that names no meter.
        int failureCode() const { return result < 0 ? result : ResultCode::CommunicationError; }
        // For a step that needs the main program: 0 when the meter runs it, "state not saved"
        // for a meter found in its boot or loader state, else failureCode().
        int mainProgramFailure() const
        {
            return runsMainProgram() ? 0 : found() ? ResultCode::StateNotSaved : failureCode();
        }
        // The code whose message tells a failure: the result itself when no meter was found.
        int failureMessage() const { return found() ? ResultCode::StateNotSaved : result; }
    };
    Identified IdentifyMeter(QByteArray *stateAnswer = nullptr);
    // False, with the message shown, when the meter in its main program is not the model chosen.
    bool CheckSelectedModel(Messages &messages);

    // The number of plans in the instrument, or -87 / -96.
    int CountPlans();
    // The file name ("tv1.ch6") of the instrument's plan `index`: 1, or -87 / -96, or -38 for an
    // empty name or one that cannot be a file name in the temp folder.
    int PlanFileName(int index, QString &fileName);

private:
    PortSerie &m_port;
    RunSettings &m_settings;
};
