#pragma once

#include "base/Interaction.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Records what the program would show and answers its questions from a script, so a whole flow
// runs headless. An unscripted question is answered Cancel, an unscripted dialog cancelled.
class ScriptedInteraction : public Interaction
{
public:
    struct Shown
    {
        QString caption;
        QString text;
        Icon icon;
        QString details = {};
    };
    struct Asked
    {
        QString caption;
        QString text;
        Buttons buttons;
    };

    void showMessage(const QString &caption, const QString &text, Icon icon) override;
    void showMessage(const QString &caption, const QString &text, const QString &details,
                     Icon icon) override;
    Answer ask(const QString &caption, const QString &text, Buttons buttons, Icon icon) override;
    bool offerReconnect() override;
    QString openFile(const FileDialog &dialog) override;
    QString saveFile(const FileDialog &dialog) override;
    QString saveFile(const FileDialog &dialog, int &chosenFilter) override;
    QString chooseFolder(const QString &caption, const QString &startDirectory) override;
    bool printSetup() override;

    // Scripted answers, used in order.
    std::deque<Answer> answers;
    std::deque<bool> reconnectAnswers;
    std::deque<QString> openFiles;
    std::deque<QString> saveFiles;
    std::deque<int> saveFilters; // the filter left chosen; without one, the one shown first
    std::deque<QString> folders;
    std::deque<bool> printSetups;

    // Called as each message is shown, while the program waits for it to be closed.
    std::function<void(const Shown &)> onMessage;
    // Called when a scripted Print Setup is accepted, to make the choice the user would make.
    std::function<void()> onPrintSetup;

    // What happened, in order.
    std::vector<Shown> messages;
    std::vector<Asked> questions;
    std::vector<FileDialog> fileDialogs;
    int reconnectOffers = 0;
    int printSetupsShown = 0;

    // The texts of every message shown, for compact assertions.
    QStringList messageTexts() const;
};
