#include "base/MessageText.h"

namespace {

const char *lookup(int code)
{
    switch (code) {
    case -255: return "Another instance of this software is currently running on this machine";
    case -254: return "Detected equipment without principal program. Select the model manually";
    case -253: return "Not recognized equipment";
    case -252: return "Incorrect selection of equipment";
    case -251: return "File Already Exists";
    case -250: return "Error : No ChannelPlan Library";
    case -213: return "Error:Incorrect Offset";
    case -153: return "Incorrect Format File";
    case -113: return "Your Model Can't Receive Frequency Greater Than 50.00 MHz";
    case -111: case -110:
    case -6: case -5: case -4: case -3: case -2: case -1:
        return "Communication Error";
    case -103: return "Audio Mode Not Valid";
    case -102: return "Your Model Can't Receive Symbol Rate Greater Than 7000";
    case -101: return "Unable to Insert New Channel";
    case -100: return "Multilogger file type not supported. Only for external printing.";
    case -99: return "Error : No Upgrade Files";
    case -98: return "User  Break";
    case -97: return "Too much Windows";
    case -96: return "Communication Error";
    case -95: return "Error : Device State Not Saved When Programing Channel Plan";
    case -94: return "Error : Device State Not Saved When Upgrading Program";
    case -93: return "Error : Unable To Save File";
    case -92: return "Error : Device State Not Saved";
    case -91: return "End Update Process";
    case -90: return "No Channel";
    case -89: return "Error : Unable To Open Comunication";
    case -88: return "Error : Unable To Open File";
    case -87: return "Not Free Port";
    case -86: return "Add Option.";
    case -85: return "DownGrade Software and Add Option.";
    case -84: return "DownGrade Software and Up option.";
    case -83: return "Up Software and Down option.";
    case -82: return "Same State.";
    case -81: return "Option Lost.";
    case -80: return "DownGrade Software.";
    case -78: case -75: return "Error : Incorrect Attenuator";
    case -77: case -74: return "Error : Incorrect Modulation";
    case -76: case -73: return "Error : Incorrect Annex";
    case -72: case -71: case -70: return "Error : Incorrect Symbol Rate";
    case -68: case -44: case -43: return "Error : Incorrect BandWidth";
    case -67: case -40: case -34: return "Error : Incorrect Frequency";
    case -66: case -39: case -33: return "Error : Incorrect Channel Name";
    case -65: return "Error : Unable To Open File";
    case -42: case -36: return "Error : Incorrect Digital Option";
    case -41: case -35: return "Error : Incorrect Actived Option";
    case -38: return "Error : Incorrect Channel Plan Name ";
    case -37: return "Error : Incorrect Audio Frequency";
    case -32: return "Error : File Name Not Found";
    case -17: return "Error : Limit 10 Channel Plans";
    case -16: return "Error : No Channel Plan";
    case -13: return "Loadtwl.hex not found";
    default: return nullptr;
    }
}

} // namespace

int MessageText(int code, QString &text)
{
    const char *message = lookup(code);
    if (!message)
        return 0;
    text = QString::fromLatin1(message);
    return code;
}

QString composedMessage(int code)
{
    QString text;
    if (!MessageText(code, text))
        return {};
    return text + QStringLiteral(" (") + QString::number(code) + QLatin1Char(')');
}
