#include "plans/ReceivePlanJob.h"

#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/Answer.h"
#include "link/CFormat.h"
#include "link/Dades.h"
#include "link/Models.h"
#include "link/PortSerie.h"
#include "link/TextFile.h"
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
    const Answer answer(text);
    ReceivedPlanHeader header;
    // The meter pads a short name with zero bytes before its blanks: either ends it, so no
    // zero byte ever reaches the file.
    for (int i = 0; i < kMaxPlanName; ++i) {
        const int c = answer.hexPair(3 + 2 * i);
        if (c == 0x20 || c == 0)
            break;
        header.name += char(c);
    }
    header.channelCount = answer.hexPair(23);
    header.audioMode = answer.decimalPair(31) == 2 ? "AM" : "FM";
    header.audioFrequency = fixed("%.2f", static_cast<float>(answer.word(27)) * 0.01f);
    return header;
}

QByteArray headerLine(const ReceivedPlanHeader &header)
{
    return "CHANNEL6(" + header.name + ",PAL," + header.audioMode + ',' + header.audioFrequency
        + ',' + QByteArray::number(header.channelCount) + ",1)";
}

QByteArray channelFields(const QByteArray &text, bool smallerFamily)
{
    const Answer answer(text);
    QByteArray name;
    for (int i = 0; i < 4; ++i) {
        const int c = answer.hexPair(3 + 2 * i);
        // As in the plan name: a zero byte would be no text at all.
        if (c == 0)
            break;
        name += char(c);
    }
    // Compared as the byte: in single precision 9.9 comes out a hair above 9.9 itself.
    const int bandwidthTenths = answer.hexPair(19);
    const float bandwidth
        = bandwidthTenths > 99 ? 8.0f : static_cast<float>(bandwidthTenths) * 0.1f;
    const float analog = (static_cast<float>(answer.word(11)) * 62.5f - 38875.0f) * 0.001f;
    const float digital = bandwidth * 0.5f + (analog - 1.25f);
    int offset = answer.hexPair(25);
    if (answer.word(27) & 0x8000)
        offset -= 256;

    QByteArrayList fields = {
        name,
        fixed("%.2f", analog),
        fixed("%.2f", digital),
        fixed("%.2f", static_cast<float>(offset) * 0.01f),
        fixed("%.1f", bandwidth),
        answer.at(16) == '1' ? "ON" : "OFF",
        answer.at(18) == '1' ? "DIGITAL" : "ANALOG",
    };
    if (smallerFamily) {
        // The smaller family's receiver settings are fixed, whatever the flash holds.
        fields += {"6875", "DVB", "QAM16", "AUTO"};
    } else {
        static const char *const annexes[] = {"DVB", "B", "C", "DVB"};
        static const char *const modulations[]
            = {"QAM16", "QAM32", "QAM64", "QAM128", "QAM256", "QAM16", "QAM16", "QAM16"};
        static const char *const attenuators[]
            = {"AUTO", "0 dB", "10 dB", "20 dB", "30 dB", "40 dB", "50 dB", "60 dB"};
        const int settings = answer.hexPair(23);
        fields += QByteArray::number(answer.word(27) & 0x3FFF);
        fields += annexes[(settings >> 6) & 3];
        fields += modulations[(settings >> 3) & 7];
        fields += attenuators[settings & 7];
    }
    return fields.join(',');
}

} // namespace PlanAnswer

namespace {

// The plan into the file opened for it: the job's status.
int receiveInto(JobContext &context, TextWriter &file)
{
    JobState &state = context.state();
    const QString &path = state.path;
    const int index = state.parameter;
    file.write(QByteArray(kBannerRule) + '\n' + kBannerTitle + '\n' + kBannerRule + '\n'
               + "CHANNEL PLAN(1)\n");
    context.setCaption(QCoreApplication::translate("ReceivePlanJob", "Receiving Channel Plan..."));
    //: %1 is the file the plan is written into, its path shortened.
    context.setFileText(QCoreApplication::translate("ReceivePlanJob", "Receiving in File: %1")
                            .arg(Dades::ShortPath(path, 30)));

    state.status = 0;
    state.planIndex = index;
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
            state.planName = QString::fromLatin1(header.name);
            state.audioMode = QString::fromLatin1(header.audioMode);
            state.audioFrequency = QString::fromLatin1(header.audioFrequency);
            state.recordCount = header.channelCount;
            file.write(PlanAnswer::headerLine(header) + "\nORDER(1)\n[CHANNELS_OFFSET]\n");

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
                file.write(QByteArray::number(j + 1) + ','
                           + PlanAnswer::channelFields(answer, smallerFamily) + '\n');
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
