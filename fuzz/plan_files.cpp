// One entry for the three readers of files a user can hand the program: the first byte picks
// the .ch6 loader, the .tx6 reader (followed by the combined file and the image, as "Transmit"
// does) or the image conversion of a combined plan file; the rest is the file.
#include "base/RunSettings.h"
#include "plans/Ch6File.h"
#include "plans/ChannelPlanGroup.h"
#include "plans/PlanImage.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Workspace
{
    QTemporaryDir dir;
    RunSettings settings;
    QStringList library;

    Workspace()
    {
        settings.BaseDirectory = dir.path();
        settings.ChannelDirectory = dir.filePath(QStringLiteral("Channel"));
        settings.TempDirectory = dir.filePath(QStringLiteral("Temp"));
        QDir(dir.path()).mkpath(QStringLiteral("Channel"));
        ChannelPlan plan = ChannelPlan::defaults();
        Ch6File::save(QDir(settings.ChannelDirectory).filePath(QStringLiteral("a.ch6")), plan,
                      false);
        plan.channels.append(Channel::defaults());
        plan.channelCount = 2;
        Ch6File::save(QDir(settings.ChannelDirectory).filePath(QStringLiteral("b.ch6")), plan,
                      false);
        library = ChannelPlanGroup(settings).libraryNames();
    }
};

Workspace &workspace()
{
    static Workspace instance;
    return instance;
}

// The command records must carry exactly the image: a mistake here would be flashed.
void checkCommands(const QByteArray &image)
{
    const QByteArray commands = PlanImage::flashCommands(image.toHex().toUpper());
    QByteArray carried;
    for (const QByteArray &line : commands.split('\n')) {
        if (line.size() > 14 && line.mid(10, 2) == "00")
            carried += QByteArray::fromHex(line.mid(12, line.size() - 14));
    }
    if (commands.isEmpty() || carried != image)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    Workspace &w = workspace();
    // The readers run on the bytes in memory: no file per input.
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1),
                                                     static_cast<qsizetype>(size - 1));

    switch (data[0] % 3) {
    case 0: {
        ChannelPlan plan;
        Ch6File::loadText(input, plan);
        if (plan.channels.size() != plan.channelCount)
            std::abort();
        Ch6File::isChannelPlanText(input);
        Ch6File::saveText(plan, data[0] & 4);
        break;
    }
    case 1: {
        ChannelPlanGroup group(w.settings);
        QByteArray combined;
        QByteArray image;
        group.readGroupText(input, w.library);
        if (group.buildCombinedText(combined) == 1 && PlanImage::encodeText(combined, image) == 1)
            checkCommands(image);
        group.clear();
        break;
    }
    default: {
        QByteArray image;
        if (PlanImage::encodeText(input, image) == 1)
            checkCommands(image);
        break;
    }
    }
    return 0;
}
