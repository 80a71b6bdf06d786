#include "base/MessageText.h"

#include <QCoreApplication>

namespace {

const char *lookup(int code)
{
    switch (code) {
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -255:
        return QT_TRANSLATE_NOOP(
            "MessageText",
            "Another instance of this software is currently running on this machine");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -254:
        return QT_TRANSLATE_NOOP(
            "MessageText",
            "Detected equipment without principal program. Select the model manually");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -253:
        return QT_TRANSLATE_NOOP("MessageText", "Not recognized equipment");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -252:
        return QT_TRANSLATE_NOOP("MessageText", "Incorrect selection of equipment");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -251:
        return QT_TRANSLATE_NOOP("MessageText", "File Already Exists");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -250:
        return QT_TRANSLATE_NOOP("MessageText", "Error : No ChannelPlan Library");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -213:
        return QT_TRANSLATE_NOOP("MessageText", "Error:Incorrect Offset");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -153:
        return QT_TRANSLATE_NOOP("MessageText", "Incorrect Format File");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -113:
        return QT_TRANSLATE_NOOP("MessageText",
                                 "Your Model Can't Receive Frequency Greater Than 50.00 MHz");
    case -111:
    case -110:
    case -6:
    case -5:
    case -4:
    case -3:
    case -2:
    case -1:
        //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
        return QT_TRANSLATE_NOOP("MessageText", "Communication Error");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -103:
        return QT_TRANSLATE_NOOP("MessageText", "Audio Mode Not Valid");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -102:
        return QT_TRANSLATE_NOOP("MessageText",
                                 "Your Model Can't Receive Symbol Rate Greater Than 7000");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -101:
        return QT_TRANSLATE_NOOP("MessageText", "Unable to Insert New Channel");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -100:
        return QT_TRANSLATE_NOOP(
            "MessageText", "Multilogger file type not supported. Only for external printing.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -99:
        return QT_TRANSLATE_NOOP("MessageText", "Error : No Upgrade Files");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -98:
        return QT_TRANSLATE_NOOP("MessageText", "User  Break");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -97:
        return QT_TRANSLATE_NOOP("MessageText", "Too much Windows");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -96:
        return QT_TRANSLATE_NOOP("MessageText", "Communication Error");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -95:
        return QT_TRANSLATE_NOOP("MessageText",
                                 "Error : Device State Not Saved When Programing Channel Plan");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -94:
        return QT_TRANSLATE_NOOP("MessageText",
                                 "Error : Device State Not Saved When Upgrading Program");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -93:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Unable To Save File");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -92:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Device State Not Saved");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -91:
        return QT_TRANSLATE_NOOP("MessageText", "End Update Process");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -90:
        return QT_TRANSLATE_NOOP("MessageText", "No Channel");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -89:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Unable To Open Comunication");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -88:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Unable To Open File");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -87:
        return QT_TRANSLATE_NOOP("MessageText", "Not Free Port");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -86:
        return QT_TRANSLATE_NOOP("MessageText", "Add Option.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -85:
        return QT_TRANSLATE_NOOP("MessageText", "DownGrade Software and Add Option.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -84:
        return QT_TRANSLATE_NOOP("MessageText", "DownGrade Software and Up option.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -83:
        return QT_TRANSLATE_NOOP("MessageText", "Up Software and Down option.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -82:
        return QT_TRANSLATE_NOOP("MessageText", "Same State.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -81:
        return QT_TRANSLATE_NOOP("MessageText", "Option Lost.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -80:
        return QT_TRANSLATE_NOOP("MessageText", "DownGrade Software.");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -78:
    case -75:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Attenuator");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -77:
    case -74:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Modulation");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -76:
    case -73:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Annex");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -72:
    case -71:
    case -70:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Symbol Rate");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -68:
    case -44:
    case -43:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect BandWidth");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -67:
    case -40:
    case -34:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Frequency");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -66:
    case -39:
    case -33:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Channel Name");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -65:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Unable To Open File");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -42:
    case -36:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Digital Option");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -41:
    case -35:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Actived Option");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -38:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Channel Plan Name ");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -37:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Incorrect Audio Frequency");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -32:
        return QT_TRANSLATE_NOOP("MessageText", "Error : File Name Not Found");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -17:
        return QT_TRANSLATE_NOOP("MessageText", "Error : Limit 10 Channel Plans");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -16:
        return QT_TRANSLATE_NOOP("MessageText", "Error : No Channel Plan");
    //: A result code's message; the code follows it in parentheses, as "Not Free Port (-87)".
    case -13:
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
