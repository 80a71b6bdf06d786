#include "base/Messages.h"

#include "base/MessageText.h"
#include "base/ResultCode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void Messages::ShowMessageCode(int code)
{
    ShowMessageCode(code, QString());
}

void Messages::ShowMessageCode(int code, const QString &details)
{
    if (code == ResultCode::CommunicationError && m_interaction.offerReconnect()) {
        if (m_reconnect)
            m_reconnect();
        return;
    }
    const QString text = messageWithDetail(code);
    if (text.isEmpty())
        return;
    //: The caption of a result code's message box.
    m_interaction.showMessage(QCoreApplication::translate("Messages", "Message"), text, details,
                              code == ResultCode::UpdateEnded ? Interaction::Icon::Information
                                          : Interaction::Icon::Error);
}

QString Messages::messageWithDetail(int code) const
{
    QString text = composedMessage(code);
    if (text.isEmpty() || !m_detail)
        return text;
    if (const QString detail = m_detail(code); !detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    return text;
}

void Messages::ShowMessageWithLine(int code, const QString &line)
{
    const QString text = composedMessage(code);
    if (text.isEmpty())
        return;
    m_interaction.showMessage(QCoreApplication::translate("Messages", "Message"),
                              line.isEmpty() ? text : text + QLatin1Char('\n') + line,
                              code == ResultCode::UpdateEnded ? Interaction::Icon::Information
                                          : Interaction::Icon::Error);
}

void Messages::ShowSaveFailure(int code, const QString &path)
{
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    QString line;
    QFile probe(path);
    if (file.exists() && !probe.open(QIODevice::ReadWrite | QIODevice::Append))
        //: Under the message of a file that could not be written: %1 the file.
        line = QCoreApplication::translate(
                   "Messages", "%1 is open in another program, or read-only: close it there "
                               "(a spreadsheet, an editor), then save again.")
                   .arg(shown);
    else if (!QFileInfo(file.absolutePath()).isWritable())
        //: Under the message of a file that could not be written: %1 the file, %2 its folder.
        line = QCoreApplication::translate("Messages",
                                           "%1 cannot be written: the folder %2 is missing or "
                                           "refuses it.")
                   .arg(shown, QDir::toNativeSeparators(file.absolutePath()));
    else
        //: Under the message of a file that could not be written: %1 the file.
        line = QCoreApplication::translate("Messages", "%1 could not be written.").arg(shown);
    ShowMessageWithLine(code, line);
}

void Messages::ShowFileMessage(int code, const QString &path)
{
    const QFileInfo file(path);
    //: Under the message of a file that could not be opened: %1 the file, %2 its folder.
    ShowMessageWithLine(code, QCoreApplication::translate("Messages", "Looked for %1 in %2")
                                  .arg(file.fileName(),
                                       QDir::toNativeSeparators(file.absolutePath())));
}
