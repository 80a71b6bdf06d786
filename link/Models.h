#pragma once

#include <QString>

// The six instrument models. Even codes are the larger family (KAVIRO-12), odd codes the
// smaller (KAVIRO-6).
namespace Models {

inline constexpr int kFirst = 40;
inline constexpr int kLast = 45;
inline constexpr int kDefault = 44; // KAVIRO-12 LT

inline bool isKnown(int code) { return code >= kFirst && code <= kLast; }
inline bool isLargerFamily(int code) { return code == 40 || code == 42 || code == 44; }
inline bool isSmallerFamily(int code) { return code == 41 || code == 43 || code == 45; }
inline bool isLt(int code) { return code == 44 || code == 45; }

// "KAVIRO-12 LT" and so on, as the instrument reports it; empty for an unknown code.
QString name(int code);
// The names the model has elsewhere, each empty for an unknown code: in the datalogger window's
// caption ("KAVIRO-12 VELTANO"), its firmware files' extension ("k1v"), the firmware list's
// label ("VERSION KV12 VELTANO") and the upgrade file dialog's filter ("Kaviro-12 Veltano").
QString captionName(int code);
QString firmwareExtension(int code);
QString versionLabel(int code);
QString upgradeFilterName(int code);
// The model whose firmware files end in the extension, in any letter case; 0 for none.
int codeOfFirmwareExtension(const QString &extension);
// The code of a model name compared exactly; 0 when it is none of the six.
int codeOf(const QString &name);
// The Identify result of a model in its main program (version state); the loader's is one less.
int versionStateCode(int code);

// The meter's state as its answer to "*?VE" tells it.
enum class MeterState { Loader, Boot, Version, Other };

// What an Identify result says of the meter. Each model owns three results: boot (its version
// code - 2), loader (- 1) and version. Identify reports every boot state as 103 whatever the
// model, so the model of a boot result is the table's, not the meter's; any other result is
// state Other with model 0.
struct IdentifiedMeter
{
    MeterState state = MeterState::Other;
    int model = 0;
};
IdentifiedMeter decodeIdentifyResult(int result);

// The model of an Identify result in loader or version state; 0 for any other result.
inline int modelOfIdentifyResult(int result)
{
    const IdentifiedMeter meter = decodeIdentifyResult(result);
    return meter.state == MeterState::Loader || meter.state == MeterState::Version ? meter.model
                                                                                   : 0;
}
// True for the six version-state Identify results (96, 99, 102, 105, 108, 111).
inline bool isVersionState(int identifyResult)
{
    return decodeIdentifyResult(identifyResult).state == MeterState::Version;
}
// True for the six loader-state Identify results (95, 98, 101, 104, 107, 110).
inline bool isLoaderState(int identifyResult)
{
    return decodeIdentifyResult(identifyResult).state == MeterState::Loader;
}
// True for a boot-state result of the table (94, 97, 100, 103, 106, 109). Identify itself only
// ever reports 103 for a meter in boot state: the meter does not say its model then.
inline bool isBootState(int identifyResult)
{
    return decodeIdentifyResult(identifyResult).state == MeterState::Boot;
}

} // namespace Models
