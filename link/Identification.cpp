#include "link/Identification.h"

#include "app/Messages.h"
#include "app/RunSettings.h"
#include "link/Dades.h"
#include "link/Models.h"
#include "link/PortSerie.h"

namespace {

const QByteArray kVersionQuery = "*?VE";
const QByteArray kModelQuery = "*?I2A81FA0020";
const QByteArray kReset = "*RS";

// The value of the hexadecimal digits a pair begins with: "4x" gives 4, "x4" gives 0.
int leadingHexValue(const QByteArray &pair)
{
    int value = 0;
    for (char c : pair) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

Identification::Identification(PortSerie &port, RunSettings &settings, IdentificationView &view,
                               Pump pump)
    : m_port(port), m_settings(settings), m_view(view), m_pump(std::move(pump))
{
}

QString Identification::decodeModelName(const QByteArray &answer)
{
    const QByteArray text = answer.mid(3);
    QByteArray name;
    for (qsizetype k = 0; k < text.size() / 2; ++k) {
        const char byte = static_cast<char>(leadingHexValue(text.mid(2 * k, 2)) & 0xFF);
        if (byte == 0)
            break;
        name.append(byte);
    }
    return QString::fromLatin1(name);
}

Identification::State Identification::stateOf(const QByteArray &answer)
{
    if (answer.startsWith("*VELOADER"))
        return State::Loader;
    if (answer.startsWith("*VEBOOT"))
        return State::Boot;
    if (answer.startsWith("*VEVERSION"))
        return State::Version;
    return State::Other;
}

int Identification::DetectModel()
{
    for (int resets = 0;;) {
        QByteArray answer;
        const int asked = m_port.TransactRetry(kVersionQuery, &answer, 2);
        const State state = asked >= 0 ? stateOf(answer) : State::Other;
        switch (state) {
        case State::Loader:
        case State::Version: {
            if (m_port.Transact(kModelQuery, &answer) < 0)
                return -253;
            const QString name = decodeModelName(answer);
            if (const int code = Models::codeOf(name)) {
                m_settings.ModelCode = code;
                m_view.showModelLabel(QStringLiteral("Model: ") + name);
            }
            return 1;
        }
        case State::Boot:
            // A meter that keeps coming back in boot state would otherwise be reset forever.
            if (resets >= kMaxResets || m_port.Transact(kReset) < 0)
                return -254;
            ++resets;
            continue;
        case State::Other:
            return -253;
        }
    }
}

int Identification::SearchPort()
{
    for (int p = 1; p <= kLastPort; ++p) {
        const QString com = QStringLiteral("COM%1").arg(p);
        m_settings.ActivePort = QString::number(p);
        pumpIfSet(m_pump);
        if (m_port.OpenActive() != 0) {
            m_view.showPortLabel(com, true);
            continue;
        }
        m_view.showPortLabel(com, false);
        pumpIfSet(m_pump);

        int result = DetectModel();
        if (result < 0 && result != -254) {
            m_settings.ActiveBaud = m_settings.ActiveBaud == 57600 ? 19200 : 57600;
            m_port.OpenActive();
            result = DetectModel();
        }
        if (result == -254 || result == 1) {
            // Found: every later exchange opens the port itself, and meanwhile it stays free
            // for the command line tool or another program.
            m_port.Close();
            return result;
        }
    }
    m_port.Close();
    m_view.showModelLabel(QStringLiteral("Model:"));
    return -1;
}

int Dades::Identify()
{
    int result = 0;
    if (m_port.OpenActive() != 0) {
        result = -96;
    } else {
        QByteArray answer;
        if (m_port.TransactRetry(kVersionQuery, &answer, 2) < 0) {
            result = -96;
        } else {
            result = 20;
            const auto state = Identification::stateOf(answer);
            if (state == Identification::State::Boot) {
                result = 103;
            } else if (state == Identification::State::Loader
                       || state == Identification::State::Version) {
                if (m_port.Transact(kModelQuery, &answer) < 0) {
                    result = -96;
                } else {
                    result = -253;
                    if (const int code = Models::codeOf(Identification::decodeModelName(answer))) {
                        result = Models::versionStateCode(code);
                        if (state == Identification::State::Loader)
                            result -= 1;
                    }
                }
            }
        }
    }
    m_port.Close();
    return result;
}

bool Dades::CheckSelectedModel(Messages &messages)
{
    const int result = Identify();
    if (!Models::isVersionState(result))
        return true;
    if (Models::modelOfIdentifyResult(result) != m_settings.ModelCode) {
        messages.ShowMessageCode(-252);
        return false;
    }
    return true;
}
