#include "link/Models.h"

namespace Models {

namespace {

struct Model
{
    int code;
    const char *name;
    int versionCode;
    // The other names each place has always shown or written; they differ from the meter's own
    // in spelling, so each keeps its own.
    const char *captionName;
    const char *firmwareExtension;
    const char *versionLabel;
    const char *upgradeFilterName;
};

constexpr Model kModels[] = {
    {40, "KAVIRO-12 VELTANO/S", 99, "KAVIRO-12 VELTANO/S", "k1l", "VERSION KV12 VELTANO/S",
     "Kaviro-12 Veltano/S"},
    {41, "KAVIRO-6 VELTANO/S", 96, "KAVIRO-6 VELTANO/S", "k6l", "VERSION KV6 VELTANO/S",
     "Kaviro-6 Veltano/S"},
    {42, "KAVIRO-12/VELTANO", 105, "KAVIRO-12 VELTANO", "k1v", "VERSION KV12 VELTANO",
     "Kaviro-12 Veltano"},
    {43, "KAVIRO-6/VELTANO", 102, "KAVIRO-6 VELTANO", "k6v", "VERSION KV6 VELTANO",
     "Kaviro-6 Veltano"},
    {44, "KAVIRO-12 LT", 108, "KAVIRO-12 LT", "k1lt", "VERSION KV12 LT", "Kaviro-12 LT"},
    {45, "KAVIRO-6 LT", 111, "KAVIRO-6 LT", "k6lt", "VERSION KV6 LT", "Kaviro-6 LT"},
};

const Model *modelOf(int code)
{
    for (const auto &m : kModels)
        if (m.code == code)
            return &m;
    return nullptr;
}

QString textOf(int code, const char *Model::*text)
{
    const Model *model = modelOf(code);
    return model ? QString::fromLatin1(model->*text) : QString();
}

} // namespace

QString name(int code)
{
    return textOf(code, &Model::name);
}

QString captionName(int code)
{
    return textOf(code, &Model::captionName);
}

QString firmwareExtension(int code)
{
    return textOf(code, &Model::firmwareExtension);
}

QString versionLabel(int code)
{
    return textOf(code, &Model::versionLabel);
}

QString upgradeFilterName(int code)
{
    return textOf(code, &Model::upgradeFilterName);
}

int codeOfFirmwareExtension(const QString &extension)
{
    for (const auto &m : kModels) {
        if (extension.compare(QLatin1String(m.firmwareExtension), Qt::CaseInsensitive) == 0)
            return m.code;
    }
    return 0;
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
    const Model *model = modelOf(code);
    return model ? model->versionCode : 0;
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
