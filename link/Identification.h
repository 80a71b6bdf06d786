#pragma once

#include "base/Pump.h"
#include "link/Models.h"

#include <QString>
#include <QStringList>

class PortSerie;
struct RunSettings;

// What the port search shows while it runs; the main window implements it, the command line
// and the tests may ignore it.
class IdentificationView
{
public:
    virtual ~IdentificationView() = default;
    virtual void showModelLabel(const QString &text) { (void)text; }
    // "COM3" in red when the port failed to open, black otherwise; "COM ?" after a failed search.
    virtual void showPortLabel(const QString &text, bool failed)
    {
        (void)text;
        (void)failed;
    }
    virtual void enableManualModel(bool enabled) { (void)enabled; }
    virtual QString modelLabel() const { return {}; }
    // Asked between ports: true stops the search after the port it was trying.
    virtual bool cancelRequested() const { return false; }
};

// Finding the instrument and its model.
class Identification
{
public:
    // An instrument that stays in boot state after every accepted reset is given up after these.
    static constexpr int kMaxResets = 3;
    static constexpr int kLastPort = 41;

    Identification(PortSerie &port, RunSettings &settings, IdentificationView &view,
                   Pump pump = {});

    // The port that answered last (ActivePort) first, then COM1..COM41 and the other ports the
    // system lists (Bluetooth ones last) without it, each at the current rate and, when an open port stays silent, once more at the other rate: 1 found,
    // -254 an instrument without its program could not be reset, -1 nothing, -98 cancelled
    // (ActivePort and ActiveBaud then as before). The port is closed when it returns;
    // ActivePort and ActiveBaud keep what worked.
    int SearchPort();
    // One line per port the last search tried and what happened there, for a user who wants to
    // know why nothing was found.
    const QStringList &report() const { return m_report; }
    // On the open port: 1, -253 (no usable answer) or -254 (reset failed).
    int DetectModel();

    // The model label of the main window: "Model: KAVIRO-12 LT", "Model:" for no name; in the
    // user's language, the name as the meter gives it.
    static QString modelLabelText(const QString &modelName);

    // The model name carried by an answer to "*?I2A81FA0020".
    static QString decodeModelName(const QByteArray &answer);

    using State = Models::MeterState;
    static State stateOf(const QByteArray &answer);

private:
    PortSerie &m_port;
    RunSettings &m_settings;
    IdentificationView &m_view;
    Pump m_pump;
    QStringList m_report;
    bool m_answered = false; // the last DetectModel had an answer to its first query
};
