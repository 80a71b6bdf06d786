#include "tests/support/ScriptedInteraction.h"

namespace {

template<typename T>
T takeOr(std::deque<T> &queue, T fallback)
{
    if (queue.empty())
        return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

} // namespace

void ScriptedInteraction::showMessage(const QString &caption, const QString &text, Icon icon)
{
    messages.push_back({caption, text, icon});
    if (onMessage)
        onMessage(Shown(messages.back()));
}

void ScriptedInteraction::showMessage(const QString &caption, const QString &text,
                                      const QString &details, Icon icon)
{
    messages.push_back({caption, text, icon, details});
    if (onMessage)
        onMessage(Shown(messages.back()));
}

Interaction::Answer ScriptedInteraction::ask(const QString &caption, const QString &text,
                                             Buttons buttons, Icon)
{
    questions.push_back({caption, text, buttons});
    return takeOr(answers, Answer::Cancel);
}

bool ScriptedInteraction::offerReconnect()
{
    ++reconnectOffers;
    return takeOr(reconnectAnswers, false);
}

QString ScriptedInteraction::openFile(const FileDialog &dialog)
{
    fileDialogs.push_back(dialog);
    return takeOr(openFiles, QString());
}

QString ScriptedInteraction::saveFile(const FileDialog &dialog)
{
    fileDialogs.push_back(dialog);
    return takeOr(saveFiles, QString());
}

QString ScriptedInteraction::saveFile(const FileDialog &dialog, int &chosenFilter)
{
    chosenFilter = takeOr(saveFilters, dialog.filterIndex);
    return saveFile(dialog);
}

QString ScriptedInteraction::chooseFolder(const QString &, const QString &)
{
    return takeOr(folders, QString());
}

bool ScriptedInteraction::printSetup()
{
    ++printSetupsShown;
    const bool accepted = takeOr(printSetups, false);
    if (accepted && onPrintSetup)
        onPrintSetup();
    return accepted;
}

QStringList ScriptedInteraction::messageTexts() const
{
    QStringList texts;
    for (const auto &m : messages)
        texts << m.text;
    return texts;
}
