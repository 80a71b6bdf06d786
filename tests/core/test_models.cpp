// The model table: every text a model is known by, in each place it is shown or written.

#include "firmware/FirmwareUpgrade.h"
#include "firmware/UpgradeFileCommand.h"
#include "link/Models.h"
#include "loggers/LoggerDecoding.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelTable, EveryTextOfEveryModel)
{
    struct Case
    {
        int code;
        const char *name; // as the meter reports it, and the .log file's DEVICE
        const char *caption; // the model's name in captions
        const char *versionLabel; // the firmware list's
        const char *mask;
        const char *filter; // the Add Upgrade File dialog's
        int versionState;
    };
    const Case cases[] = {
        {40, "KAVIRO-12 VELTANO/S", "KAVIRO-12 VELTANO/S", "VERSION KV12 VELTANO/S", "*.k1l",
         "Kaviro-12 Veltano/S (*.k1l)|*.k1l", 99},
        {41, "KAVIRO-6 VELTANO/S", "KAVIRO-6 VELTANO/S", "VERSION KV6 VELTANO/S", "*.k6l",
         "Kaviro-6 Veltano/S (*.k6l)|*.k6l", 96},
        {42, "KAVIRO-12/VELTANO", "KAVIRO-12 VELTANO", "VERSION KV12 VELTANO", "*.k1v",
         "Kaviro-12 Veltano (*.k1v)|*.k1v", 105},
        {43, "KAVIRO-6/VELTANO", "KAVIRO-6 VELTANO", "VERSION KV6 VELTANO", "*.k6v",
         "Kaviro-6 Veltano (*.k6v)|*.k6v", 102},
        {44, "KAVIRO-12 LT", "KAVIRO-12 LT", "VERSION KV12 LT", "*.k1lt",
         "Kaviro-12 LT (*.k1lt)|*.k1lt", 108},
        {45, "KAVIRO-6 LT", "KAVIRO-6 LT", "VERSION KV6 LT", "*.k6lt",
         "Kaviro-6 LT (*.k6lt)|*.k6lt", 111},
        {46, "", "", "", "", "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Models::name(c.code), QLatin1String(c.name));
        EXPECT_EQ(Models::codeOf(QLatin1String(c.name)), *c.name ? c.code : 0);
        EXPECT_EQ(LoggerDecoding::deviceLine(c.code, false), "DEVICE=" + QByteArray(c.name));
        EXPECT_EQ(Models::captionName(c.code), QLatin1String(c.caption));
        EXPECT_EQ(Firmware::label(c.code), QLatin1String(c.versionLabel));
        EXPECT_EQ(Firmware::mask(c.code), QLatin1String(c.mask));
        EXPECT_EQ(upgradeFileFilter(c.code), QLatin1String(c.filter));
        EXPECT_EQ(Models::versionStateCode(c.code), c.versionState);
        if (*c.mask) {
            const QString extension = QLatin1String(c.mask).mid(2);
            EXPECT_EQ(Firmware::modelOfExtension(extension.toUpper()), c.code);
            EXPECT_EQ(Firmware::versionEntry(c.code, QStringLiteral("273.") + extension),
                      QLatin1String(c.versionLabel) + QStringLiteral(" : 2.73"));
        }
    }
    // The older models' files are never the LT's, whose extension begins with theirs.
    EXPECT_EQ(Firmware::versionEntry(40, QStringLiteral("280.k1lt")), QString());
    EXPECT_EQ(Firmware::versionEntry(41, QStringLiteral("280.k6lt")), QString());
}

} // namespace
