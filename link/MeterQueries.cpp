#include "link/MeterQueries.h"

#include "base/Messages.h"
#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/Answer.h"
#include "link/Answers.h"
#include "link/Commands.h"
#include "link/Identification.h"
#include "link/Models.h"
#include "link/PortSerie.h"

MeterQueries::MeterQueries(PortSerie &port, RunSettings &settings)
    : m_port(port)
    , m_settings(settings)
{
    m_port.SetFlowMode(PortSerie::kFlowWatchXonXoff);
}

int MeterQueries::Identify(QByteArray *stateAnswer)
{
    int result = 0;
    if (stateAnswer)
        stateAnswer->clear();
    if (m_port.OpenActive() != 0) {
        result = ResultCode::CommunicationError;
    } else {
        QByteArray answer;
        if (m_port.TransactRetry(Commands::kVersionQuery, &answer, 2) < 0) {
            result = ResultCode::CommunicationError;
        } else {
            result = 20;
            if (stateAnswer)
                *stateAnswer = answer;
            const auto state = Identification::stateOf(answer);
            if (state == Identification::State::Boot) {
                result = 103;
            } else if (state == Identification::State::Loader
                       || state == Identification::State::Version) {
                if (m_port.Transact(Commands::kModelQuery, &answer) < 0) {
                    result = ResultCode::CommunicationError;
                } else {
                    result = ResultCode::NotRecognized;
                    if (const int code = Models::codeOf(Identification::decodeModelName(answer))) {
                        result = Models::versionStateCode(code);
                        if (state == Identification::State::Loader)
                            result -= 1;
                    }
                }
            }
        }
    }
    m_port.Close();
    return result;
}

MeterQueries::Identified MeterQueries::IdentifyMeter(QByteArray *stateAnswer)
{
    Identified identified;
    identified.result = Identify(stateAnswer);
    identified.meter = Models::decodeIdentifyResult(identified.result);
    return identified;
}

bool MeterQueries::CheckSelectedModel(Messages &messages)
{
    const int result = Identify();
    if (!Models::isVersionState(result))
        return true;
    if (Models::modelOfIdentifyResult(result) != m_settings.ModelCode) {
        messages.ShowMessageCode(ResultCode::WrongModelSelected);
        return false;
    }
    return true;
}

int MeterQueries::CountPlans()
{
    if (m_port.OpenActive() != 0)
        return ResultCode::NotFreePort;
    QByteArray answer;
    int result = ResultCode::CommunicationError;
    if (m_port.TransactRetry("*?GC00", &answer, 2) >= 0) {
        const char digit = Answer(answer).at(4);
        result = Answer::hexDigit(digit);
    }
    m_port.Close();
    return result;
}

namespace {

// A plan name from the instrument becomes a file name in the temp folder: it must stay there.
bool isSafeFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

} // namespace

int MeterQueries::PlanFileName(int index, QString &fileName)
{
    if (m_port.OpenActive() != 0)
        return ResultCode::NotFreePort;
    QByteArray answer;
    int result = ResultCode::CommunicationError;
    if (m_port.TransactRetry("*?GC030" + QByteArray::number(index), &answer, 2) >= 0) {
        // The name ends at the blank pair; a name shorter than five characters comes padded with
        // zero bytes before it, and those end it too.
        QByteArray text = Answers::planHeader(answer).name;
        const qsizetype blank = text.indexOf(' ');
        if (blank >= 0)
            text.truncate(blank);
        QString name;
        for (const char c : std::as_const(text))
            name += QChar(c >= 'A' && c <= 'Z' ? c + 32 : static_cast<unsigned char>(c));
        // The link works: a name that cannot be a file is the meter's plan's fault, not the line's.
        if (isSafeFileName(name)) {
            fileName = name + QStringLiteral(".ch6");
            result = 1;
        } else {
            result = ResultCode::IncorrectPlanName;
        }
    }
    m_port.Close();
    return result;
}
