#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace sim {

// What the meter is running: its boot ROM, the loader uploaded into RAM, or its main program.
enum class MeterState { Boot, Loader, Version };

// One channel as a plan file holds it: the eleven text fields, in their usual order.
struct SimChannel
{
    QString name = QStringLiteral("CH--");
    QString analogFrequency = QStringLiteral("47.75");
    QString digitalFrequency = QStringLiteral("50.50");
    QString offset = QStringLiteral("0.0");
    QString bandwidth = QStringLiteral("8.0");
    QString status = QStringLiteral("ON");
    QString mode = QStringLiteral("DIGITAL");
    QString symbolRate = QStringLiteral("6875");
    QString annex = QStringLiteral("DVB");
    QString modulation = QStringLiteral("QAM16");
    QString attenuator = QStringLiteral("AUTO");
};

struct SimPlan
{
    QString name;
    QString audioMode = QStringLiteral("FM");
    QString audioFrequency = QStringLiteral("5.50");
    std::vector<SimChannel> channels;
};

// One datalogger record: raw values exactly as the meter reports them.
struct SimRecord
{
    int a = 0; // level or channel power, 0.1 dB
    int b = 0;
    int c = 0;
    bool valid = true;
    bool measured = true;
    bool digital = false;
    char flag = ' ';
};

struct SimLogger
{
    bool present = false;
    int plan = 0; // index of the channel plan in flash the run measured
    int audioCarrier = 1; // 1 FM, 2 AM
    int units = 0; // 0 dBuV, 1 dBmV, 2 dBm
    QString time = QStringLiteral("12:00:00");
    QString date = QStringLiteral("01/01/2024");
    double audioFrequency = 5.5; // MHz
    int threshold = 20; // raw, dBuV; 20 = off
    char type = '0'; // logger type character
    std::vector<SimRecord> records; // one per channel of the plan; missing ones read as invalid
};

enum class FaultKind {
    Nak, // NAK instead of handling the command
    NoAnswer, // handled and ACKed, but the answer line never comes
    Silent, // nothing at all comes back (the command is still recorded)
    Stall, // handled normally, then XOFF; XON only after `ms`
    Garbage, // `bytes` go out before the normal reply
    Delay, // the reply comes `ms` late
    HangUp, // the line drops as the command arrives: the pseudo-terminal is closed
    // The reply comes `ms` late, after the program gave up and sent the command again; the reply
    // to that retry is still on its way when the next command goes out, so it arrives in front
    // of that command's own reply.
    Late,
    // The reply goes out twice, the copy straight after the first.
    Double,
};

// Applies to the commands that begin with one of `commands` (every command when empty): the first
// `skip` matching ones pass, the next `times` ones get the fault (-1: all of them).
struct FaultRule
{
    FaultKind kind = FaultKind::Nak;
    QByteArrayList commands;
    int skip = 0;
    int times = 1;
    int ms = 0;
    QByteArray bytes;
};

inline constexpr int kLoggerSlots = 55;

struct Scenario
{
    QString model = QStringLiteral("KAVIRO-12 LT");
    MeterState state = MeterState::Version;
    int baud = 19200;
    bool pacing = false; // bytes take their wire time (11 bits each) in both directions
    bool hasMainProgram = true; // false: a reset from boot stays in boot
    QString firmwareVersion = QStringLiteral("2.80");
    QString loaderVersion = QStringLiteral("1.04");
    int eraseMs = 50; // time one flash sector erase keeps the meter busy
    int restartMs = 0; // time the meter stays deaf after "*IN1", "*RS", "*BO" and "*RU"
    int idleXonMs = 100;
    // The three state marks, eight characters each.
    QByteArray channelMark = "00000000";
    QByteArray upgradeMark = "00000000";
    QByteArray otherMark = "00000000";
    std::vector<SimPlan> plans;
    std::array<SimLogger, kLoggerSlots> loggers;
    std::vector<FaultRule> faults;

    // A KAVIRO-12 LT running its main program at 19200 with two plans and three loggers.
    static Scenario builtIn();
    // Missing keys keep the built-in meter's values, except plans and loggers, which are
    // replaced when given. nullopt with a reason in `error` when the file is not usable.
    static std::optional<Scenario> fromJson(const QByteArray &json, QString *error = nullptr);
    static std::optional<Scenario> load(const QString &path, QString *error = nullptr);
    QByteArray toJson() const;
};

QString stateName(MeterState state);
std::optional<MeterState> stateFromName(const QString &name);

} // namespace sim
