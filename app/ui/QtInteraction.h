#pragma once

#include "base/Interaction.h"

#include <memory>

class QMessageBox;
class QPrinter;
class TBuscarDeNou;

// The program's dialogs for real: message boxes that block the whole program, the retry window,
// the system's file dialogs, the folder chooser and the printer setup.
class QtInteraction final : public Interaction
{
public:
    QtInteraction();
    ~QtInteraction() override;

    // The long-lived retry window; until it exists a fresh one is made for each offer.
    void setRetryWindow(TBuscarDeNou *window) { m_retryWindow = window; }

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

    // The printer the setup dialog configures, for the printouts that follow it.
    QPrinter &printer();

    // The details section of a message box, sized for its lines.
    static void addDetails(QMessageBox &box, const QString &details);

    // "Kaviro-12 LT (*.k1lt)|*.k1lt" or "*.log" as the file dialogs want it.
    static QString dialogFilter(const QString &programFilter);

private:
    QString runFileDialog(const FileDialog &dialog, bool save, int *chosenFilter = nullptr);

    TBuscarDeNou *m_retryWindow = nullptr;
    std::unique_ptr<QPrinter> m_printer;
};
