#include "sim/Scenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace sim {

namespace {

SimChannel channel(const char *name, const char *analog, const char *digital, const char *offset,
                   const char *bandwidth, const char *status, const char *mode,
                   const char *symbolRate, const char *annex, const char *modulation,
                   const char *attenuator)
{
    return {QString::fromLatin1(name),      QString::fromLatin1(analog),
            QString::fromLatin1(digital),   QString::fromLatin1(offset),
            QString::fromLatin1(bandwidth), QString::fromLatin1(status),
            QString::fromLatin1(mode),      QString::fromLatin1(symbolRate),
            QString::fromLatin1(annex),     QString::fromLatin1(modulation),
            QString::fromLatin1(attenuator)};
}

QStringList channelFields(const SimChannel &c)
{
    return {c.name,       c.analogFrequency, c.digitalFrequency,
            c.offset,     c.bandwidth,       c.status,
            c.mode,       c.symbolRate,      c.annex,
            c.modulation, c.attenuator};
}

const char *const kFaultNames[]
    = {"nak", "noAnswer", "silent", "stall", "garbage", "delay", "hangUp", "late", "double"};

QString faultName(FaultKind kind)
{
    return QString::fromLatin1(kFaultNames[static_cast<int>(kind)]);
}

std::optional<FaultKind> faultFromName(const QString &name)
{
    for (int i = 0; i < int(std::size(kFaultNames)); ++i) {
        if (name.compare(QLatin1String(kFaultNames[i]), Qt::CaseInsensitive) == 0)
            return static_cast<FaultKind>(i);
    }
    return std::nullopt;
}

const char *const kUnitNames[] = {"dBuV", "dBmV", "dBm"};

// A number, or one of `names` standing for its index (+ `base`).
std::optional<int> codeOf(const QJsonValue &value, std::initializer_list<const char *> names,
                          int base)
{
    if (value.isDouble())
        return value.toInt();
    int code = base;
    for (const char *name : names) {
        if (value.toString().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return code;
        ++code;
    }
    return std::nullopt;
}

char charOf(const QJsonValue &value, char fallback)
{
    if (value.isDouble())
        return char('0' + value.toInt());
    const QString text = value.toString();
    return text.isEmpty() ? fallback : text.at(0).toLatin1();
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

bool readPlan(const QJsonObject &object, SimPlan &plan, QString *error)
{
    plan.name = object.value(QLatin1String("name")).toString();
    plan.audioMode = object.value(QLatin1String("audioMode")).toString(plan.audioMode);
    plan.audioFrequency
        = object.value(QLatin1String("audioFrequency")).toString(plan.audioFrequency);
    for (const QJsonValue &row : object.value(QLatin1String("channels")).toArray()) {
        const QJsonArray fields = row.toArray();
        if (fields.size() != 11)
            return fail(error,
                        QStringLiteral("plan %1: a channel needs 11 text fields").arg(plan.name));
        QString text[11];
        for (int i = 0; i < 11; ++i)
            text[i] = fields.at(i).toString();
        plan.channels.push_back({text[0], text[1], text[2], text[3], text[4], text[5], text[6],
                                 text[7], text[8], text[9], text[10]});
    }
    return true;
}

bool readLogger(const QJsonObject &object, Scenario &scenario, QString *error)
{
    const int slot = object.value(QLatin1String("slot")).toInt(-1);
    if (slot < 0 || slot >= kLoggerSlots)
        return fail(error, QStringLiteral("a logger needs a slot from 0 to 54"));
    SimLogger &logger = scenario.loggers[slot];
    logger = SimLogger();
    logger.present = object.value(QLatin1String("present")).toBool(true);
    logger.plan = object.value(QLatin1String("plan")).toInt(0);
    const auto carrier = codeOf(object.value(QLatin1String("audioCarrier")), {"FM", "AM"}, 1);
    const auto units = codeOf(object.value(QLatin1String("units")),
                              {kUnitNames[0], kUnitNames[1], kUnitNames[2]}, 0);
    if (object.contains(QLatin1String("audioCarrier")) && !carrier)
        return fail(error, QStringLiteral("logger %1: audioCarrier is FM or AM").arg(slot));
    if (object.contains(QLatin1String("units")) && !units)
        return fail(error, QStringLiteral("logger %1: units are dBuV, dBmV or dBm").arg(slot));
    logger.audioCarrier = carrier.value_or(1);
    logger.units = units.value_or(0);
    logger.time = object.value(QLatin1String("time")).toString(logger.time);
    logger.date = object.value(QLatin1String("date")).toString(logger.date);
    logger.audioFrequency = object.value(QLatin1String("audioFrequency")).toDouble(5.5);
    logger.threshold = object.value(QLatin1String("threshold")).toInt(20);
    logger.type = charOf(object.value(QLatin1String("type")), '0');
    for (const QJsonValue &value : object.value(QLatin1String("records")).toArray()) {
        const QJsonObject r = value.toObject();
        SimRecord record;
        record.a = r.value(QLatin1String("a")).toInt();
        record.b = r.value(QLatin1String("b")).toInt();
        record.c = r.value(QLatin1String("c")).toInt();
        record.valid = r.value(QLatin1String("valid")).toBool(true);
        record.measured = r.value(QLatin1String("measured")).toBool(true);
        record.digital = r.value(QLatin1String("digital")).toBool(false);
        record.flag = charOf(r.value(QLatin1String("flag")), ' ');
        if (record.flag == '\r' || record.flag == '\0')
            return fail(error, QStringLiteral("logger %1: a record flag cannot be CR").arg(slot));
        logger.records.push_back(record);
    }
    return true;
}

bool readFault(const QJsonObject &object, FaultRule &rule, QString *error)
{
    const auto kind = faultFromName(object.value(QLatin1String("kind")).toString());
    if (!kind)
        return fail(error,
                    QStringLiteral("unknown fault kind \"%1\"")
                        .arg(object.value(QLatin1String("kind")).toString()));
    rule.kind = *kind;
    const QJsonValue commands = object.value(QLatin1String("commands"));
    if (commands.isString())
        rule.commands << commands.toString().toLatin1();
    for (const QJsonValue &command : commands.toArray())
        rule.commands << command.toString().toLatin1();
    rule.skip = object.value(QLatin1String("skip")).toInt(0);
    rule.times = object.value(QLatin1String("times")).toInt(1);
    rule.ms = object.value(QLatin1String("ms")).toInt(0);
    rule.bytes = object.value(QLatin1String("bytes")).toString().toLatin1();
    return true;
}

} // namespace

QString stateName(MeterState state)
{
    switch (state) {
    case MeterState::Boot:
        return QStringLiteral("boot");
    case MeterState::Loader:
        return QStringLiteral("loader");
    case MeterState::Version:
        break;
    }
    return QStringLiteral("version");
}

std::optional<MeterState> stateFromName(const QString &name)
{
    for (MeterState state : {MeterState::Boot, MeterState::Loader, MeterState::Version}) {
        if (name.compare(stateName(state), Qt::CaseInsensitive) == 0)
            return state;
    }
    return std::nullopt;
}

Scenario Scenario::builtIn()
{
    Scenario s;
    s.plans.push_back({QStringLiteral("C21"),
                       QStringLiteral("FM"),
                       QStringLiteral("5.50"),
                       {channel("CH21", "471.25", "474.00", "-1.25", "8.0", "ON", "DIGITAL", "6875",
                                "DVB", "QAM64", "AUTO"),
                        channel("E5", "175.25", "177.50", "0.0", "7.0", "ON", "ANALOG", "6875",
                                "DVB", "QAM16", "AUTO"),
                        channel("S10", "231.25", "234.00", "0.5", "8.0", "ON", "ANALOG", "6875",
                                "DVB", "QAM16", "10 dB")}});
    s.plans.push_back({QStringLiteral("TDT"),
                       QStringLiteral("AM"),
                       QStringLiteral("6.00"),
                       {channel("C25", "503.25", "506.00", "0.0", "8.0", "ON", "DIGITAL", "6875",
                                "DVB", "QAM64", "AUTO"),
                        channel("C40", "623.25", "626.00", "0.0", "8.0", "ON", "DIGITAL", "6900",
                                "C", "QAM256", "20 dB"),
                        channel("C45", "663.25", "666.00", "0.0", "8.0", "OFF", "DIGITAL", "6875",
                                "DVB", "QAM64", "AUTO"),
                        channel("C60", "783.25", "786.00", "0.0", "8.0", "ON", "DIGITAL", "5057",
                                "B", "QAM256", "60 dB")}});

    // Slot 0: an analogue run over plan C21 with C/N and V/A.
    SimLogger &analog = s.loggers[0];
    analog.present = true;
    analog.plan = 0;
    analog.units = 0;
    analog.time = QStringLiteral("09:15:30");
    analog.date = QStringLiteral("14/03/2024");
    analog.threshold = 20;
    analog.type = '1';
    analog.records = {{652, 0, 652 - 34, true, true, true, ' '},
                      {705, 120, 480, true, true, false, '>'},
                      {335, 90, 220, true, true, false, ' '}};

    // Slot 2: a digital run over plan TDT with MER and BER, in dBmV; slot 1 stays empty.
    SimLogger &digital = s.loggers[2];
    digital.present = true;
    digital.plan = 1;
    digital.audioCarrier = 2;
    digital.audioFrequency = 6.0;
    digital.units = 1;
    digital.time = QStringLiteral(" 8:05:00");
    digital.date = QStringLiteral("02/11/2023");
    digital.threshold = 40;
    digital.type = '2';
    digital.records = {{612, 612 - 0x0F07, 612 - 31, true, true, true, '>'},
                       {590, 590 - 0x0F87, 590 - 16, true, true, true, ' '},
                       {0, 0, 0, false, false, true, ' '},
                       {1300, 1300 - 0x0A45, 1300 - 28, true, true, true, ' '}};

    // Slot 3: levels only.
    SimLogger &levels = s.loggers[3];
    levels.present = true;
    levels.plan = 0;
    levels.time = QStringLiteral("17:42:08");
    levels.date = QStringLiteral("30/06/2024");
    levels.threshold = 50;
    levels.type = '0';
    levels.records = {{455, 0, 0, true, true, true, ' '},
                      {300, 0, 0, true, true, false, ' '},
                      {812, 0, 0, true, false, false, ' '}};
    return s;
}

std::optional<Scenario> Scenario::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        fail(error,
             parseError.error != QJsonParseError::NoError
                 ? parseError.errorString()
                 : QStringLiteral("the scenario is not a JSON object"));
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    Scenario s = builtIn();

    s.model = root.value(QLatin1String("model")).toString(s.model);
    if (root.contains(QLatin1String("state"))) {
        const auto state = stateFromName(root.value(QLatin1String("state")).toString());
        if (!state) {
            fail(error, QStringLiteral("state is boot, loader or version"));
            return std::nullopt;
        }
        s.state = *state;
    }
    s.baud = root.value(QLatin1String("baud")).toInt(s.baud);
    s.pacing = root.value(QLatin1String("pacing")).toBool(s.pacing);
    s.hasMainProgram = root.value(QLatin1String("mainProgram")).toBool(s.hasMainProgram);
    s.firmwareVersion = root.value(QLatin1String("firmwareVersion")).toString(s.firmwareVersion);
    s.loaderVersion = root.value(QLatin1String("loaderVersion")).toString(s.loaderVersion);
    s.eraseMs = root.value(QLatin1String("eraseMs")).toInt(s.eraseMs);
    s.restartMs = root.value(QLatin1String("restartMs")).toInt(s.restartMs);
    s.idleXonMs = root.value(QLatin1String("idleXonMs")).toInt(s.idleXonMs);
    const QJsonObject marks = root.value(QLatin1String("marks")).toObject();
    for (auto [key, mark] :
         {std::pair {"channel", &s.channelMark}, std::pair {"upgrade", &s.upgradeMark},
          std::pair {"other", &s.otherMark}}) {
        if (!marks.contains(QLatin1String(key)))
            continue;
        *mark = marks.value(QLatin1String(key)).toString().toLatin1().leftJustified(8, '0', true);
    }

    if (root.contains(QLatin1String("plans"))) {
        s.plans.clear();
        for (const QJsonValue &value : root.value(QLatin1String("plans")).toArray()) {
            SimPlan plan;
            if (!readPlan(value.toObject(), plan, error))
                return std::nullopt;
            s.plans.push_back(plan);
        }
    }
    if (root.contains(QLatin1String("loggers"))) {
        s.loggers = {};
        for (const QJsonValue &value : root.value(QLatin1String("loggers")).toArray()) {
            if (!readLogger(value.toObject(), s, error))
                return std::nullopt;
        }
    }
    for (const QJsonValue &value : root.value(QLatin1String("faults")).toArray()) {
        FaultRule rule;
        if (!readFault(value.toObject(), rule, error))
            return std::nullopt;
        s.faults.push_back(rule);
    }
    if (s.baud != 19200 && s.baud != 57600) {
        fail(error, QStringLiteral("baud is 19200 or 57600"));
        return std::nullopt;
    }
    return s;
}

std::optional<Scenario> Scenario::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return fromJson(file.readAll(), error);
}

QByteArray Scenario::toJson() const
{
    QJsonObject root;
    root.insert(QLatin1String("model"), model);
    root.insert(QLatin1String("state"), stateName(state));
    root.insert(QLatin1String("baud"), baud);
    root.insert(QLatin1String("pacing"), pacing);
    root.insert(QLatin1String("mainProgram"), hasMainProgram);
    root.insert(QLatin1String("firmwareVersion"), firmwareVersion);
    root.insert(QLatin1String("loaderVersion"), loaderVersion);
    root.insert(QLatin1String("eraseMs"), eraseMs);
    root.insert(QLatin1String("restartMs"), restartMs);
    root.insert(QLatin1String("idleXonMs"), idleXonMs);
    root.insert(QLatin1String("marks"),
                QJsonObject {{QLatin1String("channel"), QString::fromLatin1(channelMark)},
                             {QLatin1String("upgrade"), QString::fromLatin1(upgradeMark)},
                             {QLatin1String("other"), QString::fromLatin1(otherMark)}});

    QJsonArray planArray;
    for (const SimPlan &plan : plans) {
        QJsonArray channels;
        for (const SimChannel &c : plan.channels)
            channels.append(QJsonArray::fromStringList(channelFields(c)));
        planArray.append(QJsonObject {{QLatin1String("name"), plan.name},
                                      {QLatin1String("audioMode"), plan.audioMode},
                                      {QLatin1String("audioFrequency"), plan.audioFrequency},
                                      {QLatin1String("channels"), channels}});
    }
    root.insert(QLatin1String("plans"), planArray);

    QJsonArray loggerArray;
    for (int slot = 0; slot < kLoggerSlots; ++slot) {
        const SimLogger &logger = loggers[slot];
        if (!logger.present)
            continue;
        QJsonArray records;
        for (const SimRecord &r : logger.records) {
            records.append(
                QJsonObject {{QLatin1String("a"), r.a},
                             {QLatin1String("b"), r.b},
                             {QLatin1String("c"), r.c},
                             {QLatin1String("valid"), r.valid},
                             {QLatin1String("measured"), r.measured},
                             {QLatin1String("digital"), r.digital},
                             {QLatin1String("flag"), QString(QChar::fromLatin1(r.flag))}});
        }
        const bool knownUnits = logger.units >= 0 && logger.units <= 2;
        loggerArray.append(
            QJsonObject {{QLatin1String("slot"), slot},
                         {QLatin1String("plan"), logger.plan},
                         {QLatin1String("audioCarrier"),
                          logger.audioCarrier == 2       ? QJsonValue(QStringLiteral("AM"))
                              : logger.audioCarrier == 1 ? QJsonValue(QStringLiteral("FM"))
                                                         : QJsonValue(logger.audioCarrier)},
                         {QLatin1String("units"),
                          knownUnits ? QJsonValue(QLatin1String(kUnitNames[logger.units]))
                                     : QJsonValue(logger.units)},
                         {QLatin1String("time"), logger.time},
                         {QLatin1String("date"), logger.date},
                         {QLatin1String("audioFrequency"), logger.audioFrequency},
                         {QLatin1String("threshold"), logger.threshold},
                         {QLatin1String("type"), QString(QChar::fromLatin1(logger.type))},
                         {QLatin1String("records"), records}});
    }
    root.insert(QLatin1String("loggers"), loggerArray);

    QJsonArray faultArray;
    for (const FaultRule &rule : faults) {
        QJsonArray commands;
        for (const QByteArray &command : rule.commands)
            commands.append(QString::fromLatin1(command));
        faultArray.append(QJsonObject {{QLatin1String("kind"), faultName(rule.kind)},
                                       {QLatin1String("commands"), commands},
                                       {QLatin1String("skip"), rule.skip},
                                       {QLatin1String("times"), rule.times},
                                       {QLatin1String("ms"), rule.ms},
                                       {QLatin1String("bytes"), QString::fromLatin1(rule.bytes)}});
    }
    root.insert(QLatin1String("faults"), faultArray);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace sim
