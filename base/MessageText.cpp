#include "base/MessageText.h"

#include "base/ResultCode.h"

#include <QCoreApplication>

namespace {

const char *lookup(int code)
{
    switch (code) {
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::AnotherInstance:
        return QT_TRANSLATE_NOOP(
            "MessageText",
            "Another instance of this software is currently running on this machine");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::NoMainProgram:
        return QT_TRANSLATE_NOOP(
            "MessageText",
            "Detected equipment without principal program. Select the model manually");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::NotRecognized:
        return QT_TRANSLATE_NOOP("MessageText", "Not recognized equipment");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::WrongModelSelected:
        return QT_TRANSLATE_NOOP("MessageText", "Incorrect selection of equipment");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::FileAlreadyExists:
        return QT_TRANSLATE_NOOP("MessageText", "File Already Exists");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::NoPlanLibrary:
        return QT_TRANSLATE_NOOP("MessageText", "Error : No ChannelPlan Library");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectOffset:
        return QT_TRANSLATE_NOOP("MessageText", "Error:Incorrect Offset");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectFileFormat:
        return QT_TRANSLATE_NOOP("MessageText", "Incorrect Format File");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::FrequencyOver50MHz:
        return QT_TRANSLATE_NOOP("MessageText",
                                 "Your Model Can't Receive Frequency Greater Than 50.00 MHz");
    case ResultCode::CommunicationError111:
    case ResultCode::CommunicationError110:
    case ResultCode::AnswerTooLong:
    case ResultCode::MeterRefused:
    case ResultCode::TimedOut:
    case ResultCode::SystemRefused:
    case ResultCode::NoMemory:
    case ResultCode::OpenFailed:
        //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
        return QT_TRANSLATE_NOOP("MessageText", "Communication Error");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::AudioModeNotValid:
        return QT_TRANSLATE_NOOP("MessageText", "Audio Mode Not Valid");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::SymbolRateOver7000:
        return QT_TRANSLATE_NOOP("MessageText",
                                 "Your Model Can't Receive Symbol Rate Greater Than 7000");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::UnableToInsertChannel:
        return QT_TRANSLATE_NOOP("MessageText", "Unable to Insert New Channel");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::MultiloggerNotSupported:
        return QT_TRANSLATE_NOOP(
            "MessageText", "Multilogger file type not supported. Only for external printing.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::NoUpgradeFiles:
        return QT_TRANSLATE_NOOP("MessageText", "Error : No Upgrade Files");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::UserBreak:
        return QT_TRANSLATE_NOOP("MessageText", "User  Break");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::TooManyWindows:
        return QT_TRANSLATE_NOOP("MessageText", "Too much Windows");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::CommunicationError:
        return QT_TRANSLATE_NOOP("MessageText", "Communication Error");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::StateNotSavedForPlan:
        return QT_TRANSLATE_NOOP("MessageText",
                                 "Error : Device State Not Saved When Programing Channel Plan");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::StateNotSavedForUpgrade:
        return QT_TRANSLATE_NOOP("MessageText",
                                 "Error : Device State Not Saved When Upgrading Program");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::UnableToSaveFile:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Unable To Save File");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::StateNotSaved:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Device State Not Saved");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::UpdateEnded:
        return QT_TRANSLATE_NOOP("MessageText", "End Update Process");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::NoChannel:
        return QT_TRANSLATE_NOOP("MessageText", "No Channel");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::UnableToOpenCommunication:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Unable To Open Comunication");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::UnableToOpenFile:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Unable To Open File");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::NotFreePort:
        return QT_TRANSLATE_NOOP("MessageText", "Not Free Port");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::AddOption:
        return QT_TRANSLATE_NOOP("MessageText", "Add Option.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::DowngradeAndAddOption:
        return QT_TRANSLATE_NOOP("MessageText", "DownGrade Software and Add Option.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::DowngradeAndUpOption:
        return QT_TRANSLATE_NOOP("MessageText", "DownGrade Software and Up option.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::UpgradeAndDownOption:
        return QT_TRANSLATE_NOOP("MessageText", "Up Software and Down option.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::SameState:
        return QT_TRANSLATE_NOOP("MessageText", "Same State.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::OptionLost:
        return QT_TRANSLATE_NOOP("MessageText", "Option Lost.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::Downgrade:
        return QT_TRANSLATE_NOOP("MessageText", "DownGrade Software.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectAttenuator78:
    case ResultCode::IncorrectAttenuator:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Attenuator");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectModulation77:
    case ResultCode::IncorrectModulation:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Modulation");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectAnnex76:
    case ResultCode::IncorrectAnnex:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Annex");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectSymbolRate72:
    case ResultCode::IncorrectSymbolRate:
    case ResultCode::IncorrectSymbolRate70:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Symbol Rate");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectBandwidth68:
    case ResultCode::IncorrectBandwidth44:
    case ResultCode::IncorrectBandwidth:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect BandWidth");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectFrequency67:
    case ResultCode::IncorrectFrequency40:
    case ResultCode::IncorrectFrequency:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Frequency");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectChannelName66:
    case ResultCode::IncorrectChannelName39:
    case ResultCode::IncorrectChannelName:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Channel Name");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::FileNotUsable:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Unable To Open File");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectDigitalOption42:
    case ResultCode::IncorrectDigitalOption:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Digital Option");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectActivatedOption41:
    case ResultCode::IncorrectActivatedOption:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Actived Option");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectPlanName:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Channel Plan Name ");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::IncorrectAudioFrequency:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Audio Frequency");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::FileNameNotFound:
        return QT_TRANSLATE_NOOP("MessageText", "Error : File Name Not Found");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::TooManyPlans:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Limit 10 Channel Plans");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::NoChannelPlan:
        return QT_TRANSLATE_NOOP("MessageText", "Error : No Channel Plan");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case ResultCode::LoaderNotFound:
        return QT_TRANSLATE_NOOP("MessageText", "Loadtwl.hex not found");
    default:
        return nullptr;
    }
}

} // namespace

int MessageText(int code, QString &text)
{
    const char *message = lookup(code);
    if (!message)
        return 0;
    // The code stays a number in every language, so it can be read out over the phone.
    text = QCoreApplication::translate("MessageText", message);
    return code;
}

QString composedMessage(int code)
{
    QString text;
    if (!MessageText(code, text))
        return {};
    return text + QStringLiteral(" (") + QString::number(code) + QLatin1Char(')');
}

QString failureStatus(int code)
{
    const QString message = composedMessage(code);
    if (message.isEmpty())
        //: A status line after a failure whose code has no message: %1 is the code.
        return QCoreApplication::translate("MessageText", "Status : Failed (%1)").arg(code);
    //: A status line after a failure: %1 is its message with the code, "Communication Error (-96)".
    return QCoreApplication::translate("MessageText", "Status : %1").arg(message);
}
