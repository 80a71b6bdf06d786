#include "plans/ReceivePlanJob.h"

#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/Answers.h"
#include "link/CFormat.h"
#include "link/Models.h"
#include "link/PortSerie.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "plans/Ch6File.h"
#include "plans/ChannelPlanGroup.h"
#include "transfer/JobContext.h"
#include "transfer/JobSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr int kMaxPlanName = 8;

QByteArray fixed(const char *format, float value)
{
    return cFormat(format, static_cast<double>(value));
}

} // namespace

namespace PlanAnswer {

ReceivedPlanHeader header(const QByteArray &text)
{
    const Answers::PlanHeader raw = Answers::planHeader(text);
    ReceivedPlanHeader header;
    // A blank ends the name, as a zero byte does for every name the meter holds.
    header.name = Answers::printable(raw.name.left(kMaxPlanName));
    const qsizetype blank = header.name.indexOf(' ');
    if (blank >= 0)
        header.name.truncate(blank);
    header.channelCount = raw.channelCount;
    header.audioMode = raw.am ? "AM" : "FM";
    header.audioFrequency = fixed("%.2f", static_cast<float>(raw.audioWord) * 0.01f);
    return header;
}

QByteArray headerLine(const ReceivedPlanHeader &header)
{
    return Ch6File::headerLine(header.name, header.audioMode, header.audioFrequency,
                               header.channelCount);
}

QByteArrayList formatForPlanFile(const Answers::ChannelRecord &record, bool smallerFamily)
{
    // Single precision, as the plan file has always been written. Compared as the byte: in
    // single precision 9.9 comes out a hair above 9.9 itself.
    const float bandwidth
        = record.bandwidthTenths > 99 ? 8.0f : static_cast<float>(record.bandwidthTenths) * 0.1f;
    const float analog = ChannelFrequency::pictureCarrier<float>(record.carrierWord);
    const float digital = ChannelFrequency::centreOfCarrier(analog, bandwidth);

    QByteArrayList fields = {
        // A control character would break the file's lines.
        Answers::printable(record.name),
        fixed("%.2f", analog),
        fixed("%.2f", digital),
        fixed("%.2f", static_cast<float>(record.offsetHundredths) * 0.01f),
        fixed("%.1f", bandwidth),
        record.on ? "ON" : "OFF",
        record.digital ? "DIGITAL" : "ANALOG",
    };
    if (smallerFamily) {
        // The smaller family's receiver settings are fixed, whatever the flash holds.
        fields += {"6875", "DVB", "QAM16", "AUTO"};
    } else {
        // A code the plan file has no text for gets the editor's default: the file stays one
        // the editor opens and the meter takes back.
        static const char *const annexes[] = {"DVB", "B", "C", "DVB"};
        static const char *const modulations[]
            = {"QAM16", "QAM32", "QAM64", "QAM128", "QAM256", "QAM16", "QAM16", "QAM16"};
        static const char *const attenuators[]
            = {"AUTO", "0 dB", "10 dB", "20 dB", "30 dB", "40 dB", "50 dB", "60 dB"};
        fields += QByteArray::number(record.symbolRate);
        fields += annexes[record.annex];
        fields += modulations[record.modulation];
        fields += attenuators[record.attenuator];
    }
    return fields;
}

QByteArray channelFields(const QByteArray &answer, bool smallerFamily)
{
    return formatForPlanFile(Answers::channelRecord(answer), smallerFamily).join(',');
}

} // namespace PlanAnswer

namespace {

// The plan into the file opened for it: the job's status.
int receiveInto(JobContext &context, TextWriter &file)
{
    JobState &state = context.state();
    const QString &path = state.path;
    const int index = state.parameter;
    file.write(Ch6File::fileHead());
    context.setCaption(QCoreApplication::translate("ReceivePlanJob", "Receiving Channel Plan..."));
    //: %1 is the file the plan is written into, its path shortened.
    context.setFileText(QCoreApplication::translate("ReceivePlanJob", "Receiving in File: %1")
                            .arg(WorkFiles::shortPath(path, 30)));

    state.status = 0;
    PortSerie &port = context.port();
    const bool smallerFamily = Models::isSmallerFamily(context.settings().ModelCode);
    if (port.OpenActive() != 0) {
        state.status = ResultCode::JobPortNotOpened;
    } else {
        QByteArray answer;
        const QByteArray plan = QByteArray::number(index);
        if (port.TransactRetry("*?GC030" + plan, &answer, 2) < 0 || answer.isEmpty()) {
            // An empty answer holds no plan: a file of the banner alone is no channel plan,
            // so it must not count as received.
            state.status = ResultCode::CommunicationError;
        } else {
            const ReceivedPlanHeader header = PlanAnswer::header(answer);
            file.write(PlanAnswer::headerLine(header) + '\n' + Ch6File::kChannelsStart);

            JobProgress &bar = context.progress();
            if (header.channelCount > 0) {
                bar.setMinimum(0);
                bar.setMaximum(header.channelCount);
                bar.setStep(1);
                bar.setPosition(0);
            }
            for (int j = 0; j < header.channelCount && state.status == 0; ++j) {
                const QByteArray command
                    = "*?GC020" + plan + QByteArray::number(j, 16).toUpper().rightJustified(2, '0');
                // Asked as the logger jobs ask their records: a read repeated does no harm, and a
                // single late or refused answer must not cost the whole plan.
                const int result = QueryWithRetry(context, command, &answer);
                context.pump();
                if (result < 0 || answer.isEmpty()) {
                    state.status = ResultCode::CommunicationError;
                    break;
                }
                file.write(Ch6File::channelLine(
                    j + 1,
                    PlanAnswer::formatForPlanFile(Answers::channelRecord(answer), smallerFamily),
                    Ch6File::Received));
                bar.stepIt();
                context.pump();
            }
        }
    }
    port.Close();
    if (!file.commit() && state.status == 0)
        state.status = ResultCode::FileNotWritten;
    return state.status;
}

} // namespace

int receivePlanJob(JobContext &context)
{
    const QString path = context.state().path;
    // The working folder is made when first needed; any other folder must be there already.
    const QString folder = QFileInfo(path).absolutePath();
    if (folder == QDir(context.settings().TempDirectory).absolutePath())
        QDir().mkpath(folder);
    // The file is named by the meter: with the library and the working folder set to one
    // place, it would replace a library plan of that name.
    if (isLibraryPath(path, context.settings()))
        return ResultCode::FileNotWritten;

    int status = 0;
    {
        TextWriter file(path, TextWriter::Truncate);
        if (!file.isOpen())
            return ResultCode::FileNotWritten;
        status = receiveInto(context, file);
    }
    // Whatever failed, a half-received plan must not pass for one: the caller would add it to
    // the group and could send it back to the meter. Closed first, so that it can go.
    if (status != 0)
        QFile::remove(path);
    return status;
}
