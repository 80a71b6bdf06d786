#include "link/Models.h"

namespace Models {

namespace {

struct Model
{
    int code;
    const char *name;
    int versionCode;
};

constexpr Model kModels[] = {
    {40, "KAVIRO-12 VELTANO/S", 99}, {41, "KAVIRO-6 VELTANO/S", 96},
    {42, "KAVIRO-12/VELTANO", 105},  {43, "KAVIRO-6/VELTANO", 102},
    {44, "KAVIRO-12 LT", 108},       {45, "KAVIRO-6 LT", 111},
};

} // namespace

QString name(int code)
{
    for (const auto &m : kModels)
        if (m.code == code)
            return QString::fromLatin1(m.name);
    return {};
}

int codeOf(const QString &name)
{
    for (const auto &m : kModels)
        if (name == QLatin1String(m.name))
            return m.code;
    return 0;
}

int versionStateCode(int code)
{
    for (const auto &m : kModels)
        if (m.code == code)
            return m.versionCode;
    return 0;
}

IdentifiedMeter decodeIdentifyResult(int result)
{
    for (const auto &m : kModels) {
        switch (m.versionCode - result) {
        case 0:
            return {MeterState::Version, m.code};
        case 1:
            return {MeterState::Loader, m.code};
        case 2:
            return {MeterState::Boot, m.code};
        }
    }
    return {};
}

} // namespace Models
