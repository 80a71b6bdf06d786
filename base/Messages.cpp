#include "base/Messages.h"

#include "base/MessageText.h"

#include <QDir>
#include <QFileInfo>

void Messages::ShowMessageCode(int code)
{
    ShowMessageCode(code, QString());
}

void Messages::ShowMessageCode(int code, const QString &details)
{
    if (code == -96 && m_interaction.offerReconnect()) {
        if (m_reconnect)
            m_reconnect();
        return;
    }
    const QString text = composedMessage(code);
    if (text.isEmpty())
        return;
    m_interaction.showMessage(QStringLiteral("Message"), text, details,
                              code == -91 ? Interaction::Icon::Information
                                          : Interaction::Icon::Error);
}

void Messages::ShowFileMessage(int code, const QString &path)
{
    const QString text = composedMessage(code);
    if (text.isEmpty())
        return;
    const QFileInfo file(path);
    m_interaction.showMessage(
        QStringLiteral("Message"),
        text
            + QStringLiteral("\nLooked for %1 in %2")
                  .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())),
        Interaction::Icon::Error);
}
