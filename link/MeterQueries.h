#pragma once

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
