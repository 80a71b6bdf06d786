#pragma once

#include <QString>
#include <QStringList>

// Every message box, question, file, folder and print dialog the logic needs. The windows
// implement it with real dialogs; tests script the answers and record what would be shown, so
// that every flow runs headless.
class Interaction
{
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Answer { Ok, Cancel, Yes, No, Save, Discard };
    // OkCancelDefaultCancel: OK and Cancel with Cancel the default, for a step that erases
    // what the user cannot get back.
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, SaveDiscardCancel, OkCancelDefaultCancel };

    struct FileDialog
    {
        QString title;
        QString directory; // where the dialog opens
        QString fileName; // proposed name or path
        QString filter; // as the program gives it: "*.ch6" or "Kaviro-12 LT (*.k1lt)|*.k1lt"
        QString defaultExtension; // "ch6", without the dot
        bool confirmOverwrite = false; // save dialogs
        bool mustExist = false; // open dialogs
        int filterIndex = 0; // the filter the dialog starts on, counted from 0
    };

    virtual ~Interaction() = default;

    virtual void showMessage(const QString &caption, const QString &text, Icon icon) = 0;
    // The same with a section of details the user may open (one line per item). Without a place
    // for them, they follow the text.
    virtual void showMessage(const QString &caption, const QString &text, const QString &details,
                             Icon icon)
    {
        showMessage(caption, details.isEmpty() ? text : text + QStringLiteral("\n\n") + details,
                    icon);
    }
    virtual Answer ask(const QString &caption, const QString &text, Buttons buttons,
                       Icon icon = Icon::Question)
            = 0;
    // The "Communication Error" retry window: true for "Proceed", false for "Decline" or close.
    virtual bool offerReconnect() = 0;
    // The chosen path; empty when the user cancelled.
    virtual QString openFile(const FileDialog &dialog) = 0;
    virtual QString saveFile(const FileDialog &dialog) = 0;
    // The same, also telling which of the dialog's filters the user left chosen: where the
    // filters are kinds of one file (CSV with ";" or ","), the choice is the user's answer.
    virtual QString saveFile(const FileDialog &dialog, int &chosenFilter)
    {
        chosenFilter = dialog.filterIndex;
        return saveFile(dialog);
    }
    virtual QString chooseFolder(const QString &caption, const QString &startDirectory) = 0;
    // The printer setup dialog; false when cancelled.
    virtual bool printSetup() = 0;
};
