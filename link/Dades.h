#pragma once

#include "base/Pump.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class Clock;
class Messages;
class PortSerie;
struct RunSettings;

// The shared toolbox: working folders and numbered files, hexadecimal fields of the instrument's
// answers, short paths and captions, file helpers, and the few questions asked of the instrument
// directly. Made where needed for one operation; making one puts the link in flow mode 5.
class Dades
{
public:
    Dades(PortSerie &port, RunSettings &settings);

    // Working folders and files (see link/WorkFiles.h for the kinds).
    QString WorkDir(int kind) const;
    static QString WorkFileName(int number, int kind);
    QString FreeWorkFile(int kind) const;

    static bool FileExists(const QString &path);
    static bool DeleteFile(const QString &path);
    static bool CopyTextFile(const QString &source, const QString &target);
    // Replaces the last three characters: "hex" (mode 0) or "kv6" (mode 1).
    static QString SetExtension(const QString &path, int mode);

    static QString HexText(int value);
    static QString HexWord(unsigned value, bool keepOrder);
    static int HexByte(char high, char low);
    // Types 10/11: 4 characters, signed/unsigned 16 bits; 12/13: 8 characters, 32 bits. Order 0:
    // first pair most significant; 1: first pair least significant. Characters missing from a
    // short text count as "0".
    static double HexField(const QByteArray &text, int type, int byteOrder);

    // The other frequency of a channel: direction true gives the picture carrier from the centre,
    // false the centre from the picture carrier. "0.00" formatted.
    static QString CarrierCentre(const QString &frequency, const QString &bandwidth,
                                 bool direction);

    static QString ShortPath(const QString &path, int maxLength = 30);
    // Kind 0: "<model> Datalogger: <short path>"; kind 2: "Channel Plan : <short path>".
    QString WindowCaption(const QString &path, int kind) const;

    // The number of plans in the instrument, or -87 / -96.
    int CountPlans();
    // The file name ("tv1.ch6") of the instrument's plan `index`: 1, or -87 / -96, or -38 for an
    // empty name or one that cannot be a file name in the temp folder.
    int PlanFileName(int index, QString &fileName);

    // Identification (link/Identification.cpp). The meter's answer to "*?VE" goes to
    // `stateAnswer` when given ("*VEVERSION 2.80"), empty when there was none.
    int Identify(QByteArray *stateAnswer = nullptr);
    bool CheckSelectedModel(Messages &messages);

    // One field of a datalogger header answer (loggers/LoggerDecoding.cpp): kinds 0 time,
    // 1 date, 2 audio carrier, 3 units (returns the units number), 4 audio frequency,
    // 5 threshold in the units of `unitsIndex` (returns the raw word), 6 present flag (returns it).
    static int LoggerHeaderField(const QByteArray &answer, int kind, QString &out, int unitsIndex);

    // The instrument's channel-plan image (plans/PlanImage.cpp): "send.pro" in the temp folder
    // from the combined plan file, then the "*FL:" command file over the combined file's path
    // with the extension "hex". 1 when done; -153 when a field cannot be encoded, -65 when a file
    // cannot be opened (nothing is written then: no stale image may reach the meter).
    int BuildPlanImage(const QString &combinedPlanFile);
    int WriteFlashCommands(const QString &combinedPlanFile);

    PortSerie &port() { return m_port; }
    RunSettings &settings() { return m_settings; }

private:
    PortSerie &m_port;
    RunSettings &m_settings;
};
