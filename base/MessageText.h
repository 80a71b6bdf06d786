#pragma once

#include <QString>

// The text of a result code: the code when it has one (text filled), 0 when it has none. Success
// codes (0 and every positive code) have none.
int MessageText(int code, QString &text);

// The text shown for a code: the message, a blank and the code in parentheses, for example
// "Not Free Port (-87)"; empty when the code has no message.
QString composedMessage(int code);

// A status line that keeps a failure in sight until the next action: "Status : Communication
// Error (-96)", or "Status : Failed (-14)" for a code without a message.
QString failureStatus(int code);
