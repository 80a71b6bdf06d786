#include "firmware/FirmwareUpgrade.h"

#include "base/AppContext.h"
#include "base/MessageText.h"
#include "base/Messages.h"
#include "base/ResultCode.h"
#include "link/Commands.h"
#include "link/MeterQueries.h"
#include "link/Models.h"
#include "link/PortSerie.h"
#include "link/TextFile.h"
#include "link/Wait.h"
#include "transfer/JobEngine.h"
#include "transfer/JobSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cctype>

namespace Firmware {

namespace {

// The type of an Intel-HEX record (0..5) with its bytes from the length on, or -1 when the
// text is none.
int decodeRecord(const QByteArray &text, QByteArray &bytes)
{
    if (!text.startsWith(':') || text.size() < 11 || (text.size() - 1) % 2 != 0)
        return -1;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return -1;
    }
    bytes = QByteArray::fromHex(text.mid(1));
    const int length = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() != length + 5)
        return -1;
    unsigned char sum = 0;
    for (char byte : bytes)
        sum += static_cast<unsigned char>(byte);
    const int type = static_cast<unsigned char>(bytes[3]);
    return sum == 0 && type <= 5 ? type : -1;
}

// Two bytes of a record from `at` as a word, high byte first; 0 past its end.
uint32_t wordAt(const QByteArray &bytes, qsizetype at)
{
    if (bytes.size() < at + 2)
        return 0;
    return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

// Segment 0x8000 holds the channel plans; every other address is the main program's.
bool inChannelPlanSector(uint32_t address)
{
    return address >= 0x80000 && address < 0x90000;
}

} // namespace

QString mask(int modelCode)
{
    const QString extension = Models::firmwareExtension(modelCode);
    return extension.isEmpty() ? QString() : QStringLiteral("*.") + extension;
}

QString label(int modelCode)
{
    return Models::versionLabel(modelCode);
}

int modelOfExtension(const QString &extension)
{
    return Models::codeOfFirmwareExtension(extension);
}

QString extensionOf(const QString &fileName)
{
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

QStringList listFiles(const QString &folder, int modelCode)
{
    const QString pattern = mask(modelCode);
    if (pattern.isEmpty())
        return {};
    // Name filters ignore case, as the file system the firmware files come from does.
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString versionEntry(int modelCode, const QString &fileName)
{
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = extensionOf(fileName);
    if ((modelCode == 40 && extension == QLatin1String("k1lt"))
        || (modelCode == 41 && extension == QLatin1String("k6lt")))
        return {};
    const QString first = stem.isEmpty() ? QString() : stem.left(1);
    return label(modelCode) + QStringLiteral(" : ") + first + QLatin1Char('.') + stem.mid(1);
}

bool isBootState(int identifyResult)
{
    return Models::isBootState(identifyResult);
}

QString expectedExtension(int identifyResult)
{
    return Models::firmwareExtension(Models::modelOfIdentifyResult(identifyResult));
}

JobCode jobFor(int identifyResult)
{
    const int model = Models::modelOfIdentifyResult(identifyResult);
    if (model == 0)
        return JobCode::None;
    const bool main = Models::isVersionState(identifyResult);
    if (Models::isSmallerFamily(model))
        return main ? JobCode::UpgradeSmallerFromMain : JobCode::UpgradeSmallerFromLoader;
    return main ? JobCode::UpgradeLargerFromMain : JobCode::UpgradeLargerFromLoader;
}

int checkFile(const QString &path, bool deleteChannels)
{
    TextReader file(path);
    if (!file.isOpen())
        return ResultCode::FirmwareFileNotOpened;
    constexpr int kData = 0;
    constexpr int kEndOfFile = 1;
    constexpr int kSegmentAddress = 2;
    constexpr int kLinearAddress = 4;
    int lastType = -1;
    // Counted as the streamer sends them: with the channel plans kept, from the 0x9000 segment on.
    StreamedLines sent(deleteChannels);
    uint32_t base = 0;
    int programRecords = 0;
    QByteArray line;
    QByteArray bytes;
    for (;;) {
        const StreamLine read = readStreamLine(file, line);
        if (read == StreamLine::End)
            break;
        const int type = read == StreamLine::Line ? decodeRecord(line, bytes) : -1;
        if (type < 0 || lastType == kEndOfFile)
            return ResultCode::IncorrectFileFormat;
        lastType = type;
        if (!sent.sends(line))
            continue;
        // The record's bytes: length, address (1..2), type, data (4..).
        if (type == kSegmentAddress)
            base = wordAt(bytes, 4) << 4;
        else if (type == kLinearAddress)
            base = wordAt(bytes, 4) << 16;
        else if (type == kData && !inChannelPlanSector(base + wordAt(bytes, 1)))
            ++programRecords;
    }
    // The program sectors are erased whatever is sent: a file that writes none of them would
    // leave the instrument without a program.
    return lastType == kEndOfFile && programRecords > 0 ? 0 : ResultCode::IncorrectFileFormat;
}

int linesSent(const QString &path, bool deleteChannels)
{
    TextReader file(path);
    StreamedLines sent(deleteChannels);
    int lines = 0;
    QByteArray line;
    while (readStreamLine(file, line) == StreamLine::Line)
        lines += sent.sends(line) ? 1 : 0;
    return lines;
}

} // namespace Firmware

namespace {

// Sets the upgrade mark on a meter found in its loader, so that the job's check lets it finish
// an upgrade that was broken off before the mark was set or after it was cleared. 0, or -96.
int markForUpgrade(PortSerie &port)
{
    int result = port.OpenActive() == 0 ? port.Transact(Commands::kUpgradeMark.set)
                                            : ResultCode::OpenFailed;
    port.Close();
    return result < 0 ? ResultCode::CommunicationError : 0;
}

// What the meter runs after the upgrade, in words, from its answers once it restarted.
QString afterUpgradeLine(int identified, const QByteArray &stateAnswer)
{
    if (!Models::isVersionState(identified))
        return QCoreApplication::translate(
            "FirmwareUpgrade",
            "The meter did not come back running a program: press Upgrade again "
            "to send it once more.");
    const QString version = QString::fromLatin1(stateAnswer.mid(10)).trimmed();
    const QString model = Models::name(Models::modelOfIdentifyResult(identified));
    //: After an upgrade: %1 the model ("KAVIRO-12 LT"), %2 the version it reports ("2.80").
    return QCoreApplication::translate("FirmwareUpgrade",
                                       "The %1 runs its new program, version %2.")
        .arg(model, version);
}

} // namespace

int runUpgrade(AppContext &app, UpgradeView &view, const QString &path,
               const UpgradeJobRunner &runJob)
{
    const QString extension = Firmware::extensionOf(QFileInfo(path).fileName());
    // A file the meter would refuse halfway is refused before the meter hears a word of it.
    if (const int check = Firmware::checkFile(path, view.deleteChannelsPlan()); check < 0) {
        const int code
            = check == ResultCode::FirmwareFileNotOpened ? ResultCode::UnableToOpenFile : check;
        app.messages.ShowMessageCode(code);
        return code;
    }

    view.setNote(QCoreApplication::translate("FirmwareUpgrade", "Checking Device Version"));
    view.enableUpgrade(false);
    pumpIfSet(app.pump);
    const auto stop = [&](int code) {
        app.messages.ShowMessageCode(code);
        // The failure stays in sight until the next action.
        view.setNote(failureStatus(code));
        view.enableUpgrade(true);
        return code;
    };

    MeterQueries queries(app.port, app.settings);
    MeterQueries::Identified found = queries.IdentifyMeter();
    int identified = found.result;
    // Nothing that changes the meter has been sent yet: the plans are asked for here.
    if (view.deleteChannelsPlan() && found.found()) {
        const int plans = Models::isVersionState(identified) ? queries.CountPlans() : -1;
        if (!view.confirmDeletePlans(plans)) {
            view.setNote(QCoreApplication::translate("FirmwareUpgrade", "Status : Ready"));
            view.enableUpgrade(true);
            return ResultCode::UserBreak;
        }
    }
    // A meter without a program of its own running is one an interrupted upgrade left behind:
    // this upgrade finishes it.
    const bool finishing = Firmware::isBootState(identified) || Models::isLoaderState(identified);
    if (finishing)
        view.setNote(QCoreApplication::translate("FirmwareUpgrade",
                                                 "Status : Finishing an interrupted upgrade"));
    if (Firmware::isBootState(identified)) {
        // Without its program the instrument takes the firmware only through its loader.
        if (const int loader = runJob(JobCode::SendLoader, path); loader != 0)
            return stop(loader);
        waitSeconds(4, app.clock, app.pump);
        found = queries.IdentifyMeter();
        identified = found.result;
    }

    const QString expected = Firmware::expectedExtension(identified);
    if (expected.isEmpty()) {
        app.messages.ShowMessageCode(found.result);
        view.setNote(QCoreApplication::translate("FirmwareUpgrade", "Communication Error"));
        view.enableUpgrade(true);
        return found.failureCode();
    }
    if (extension.compare(expected, Qt::CaseInsensitive) != 0) {
        if (!view.refillVersions())
            return stop(ResultCode::NoUpgradeFiles);
        app.messages.ShowMessageCode(ResultCode::WrongModelSelected);
        view.setNote(QCoreApplication::translate("FirmwareUpgrade", "Status : Ready"));
        view.enableUpgrade(true);
        return ResultCode::WrongModelSelected;
    }
    if (Models::isLoaderState(identified) && markForUpgrade(app.port) < 0)
        return stop(ResultCode::CommunicationError);

    view.setNote(QCoreApplication::translate("FirmwareUpgrade", "Status : Sending Firmware"));
    pumpIfSet(app.pump);
    const int result = runJob(Firmware::jobFor(identified), path);
    if (result != 0)
        return stop(result);

    // "End Update Process" alone does not say whether the meter runs: it is asked again.
    QByteArray stateAnswer;
    const int after = queries.Identify(&stateAnswer);
    QString line;
    if (finishing)
        line = QCoreApplication::translate(
                   "FirmwareUpgrade",
                   "The meter was waiting in its loader, as an interrupted upgrade "
                   "leaves it; the upgrade is now finished.")
            + QLatin1Char('\n');
    line += afterUpgradeLine(after, stateAnswer);
    app.messages.ShowMessageWithLine(ResultCode::UpdateEnded, line);
    view.setNote(QCoreApplication::translate("FirmwareUpgrade", "Status : Ready"));
    view.enableUpgrade(true);
    return ResultCode::UpdateEnded;
}
