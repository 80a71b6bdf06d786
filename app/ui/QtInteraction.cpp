#include "app/ui/QtInteraction.h"

#include "app/ui/BuscarDeNou.h"
#include "app/ui/Folder.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextEdit>

namespace {

QMessageBox::Icon boxIcon(Interaction::Icon icon)
{
    switch (icon) {
    case Interaction::Icon::None:
        return QMessageBox::NoIcon;
    case Interaction::Icon::Information:
        return QMessageBox::Information;
    case Interaction::Icon::Warning:
        return QMessageBox::Warning;
    case Interaction::Icon::Error:
        return QMessageBox::Critical;
    case Interaction::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Interaction::Buttons buttons)
{
    switch (buttons) {
    case Interaction::Buttons::Ok:
        return QMessageBox::Ok;
    case Interaction::Buttons::OkCancel:
    case Interaction::Buttons::OkCancelDefaultCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Interaction::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Interaction::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Interaction::Buttons::SaveDiscardCancel:
        return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// No owner window and blocking every window of the program, as a task-modal box does.
int runBox(QMessageBox &box)
{
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec();
}

} // namespace

QtInteraction::QtInteraction() = default;
QtInteraction::~QtInteraction() = default;

void QtInteraction::showMessage(const QString &caption, const QString &text, Icon icon)
{
    showMessage(caption, text, QString(), icon);
}

void QtInteraction::showMessage(const QString &caption, const QString &text, const QString &details,
                                Icon icon)
{
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("MessageBox"));
    addDetails(box, details);
    runBox(box);
}

void QtInteraction::addDetails(QMessageBox &box, const QString &details)
{
    if (details.isEmpty())
        return;
    box.setDetailedText(details);
    // Wide enough for a port's line (device and what to do about it) to read on one line.
    if (auto *text = box.findChild<QTextEdit *>())
        text->setMinimumWidth(600);
}

Interaction::Answer QtInteraction::ask(const QString &caption, const QString &text, Buttons buttons,
                                       Icon icon)
{
    QMessageBox box(boxIcon(icon), caption, text, boxButtons(buttons));
    if (buttons == Buttons::OkCancelDefaultCancel) {
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    switch (runBox(box)) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}

bool QtInteraction::offerReconnect()
{
    if (m_retryWindow)
        return m_retryWindow->exec() == QDialog::Accepted;
    TBuscarDeNou window;
    return window.exec() == QDialog::Accepted;
}

QString QtInteraction::dialogFilter(const QString &programFilter)
{
    const QStringList parts = programFilter.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return programFilter;
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns
            = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString &text = parts.at(i);
        filters << (text.contains(QLatin1Char('('))
                        ? text
                        : text + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

QString QtInteraction::runFileDialog(const FileDialog &dialog, bool save, int *chosenFilter)
{
    const QString filters = dialogFilter(dialog.filter);
    QFileDialog fileDialog(nullptr, dialog.title, dialog.directory, filters);
    const QStringList filterList = filters.split(QStringLiteral(";;"));
    if (dialog.filterIndex > 0 && dialog.filterIndex < filterList.size())
        fileDialog.selectNameFilter(filterList.at(dialog.filterIndex));
    fileDialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fileDialog.setFileMode(save || !dialog.mustExist ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
    if (!dialog.confirmOverwrite)
        fileDialog.setOption(QFileDialog::DontConfirmOverwrite);
    QString suffix = dialog.defaultExtension;
    suffix.remove(QRegularExpression(QStringLiteral("^\\*?\\.")));
    if (!suffix.isEmpty() && !suffix.contains(QLatin1Char('*')))
        fileDialog.setDefaultSuffix(suffix);
    if (!dialog.fileName.isEmpty() && !dialog.fileName.contains(QLatin1Char('*')))
        fileDialog.selectFile(dialog.fileName);
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty())
        return {};
    if (chosenFilter)
        *chosenFilter = std::max(0, int(filterList.indexOf(fileDialog.selectedNameFilter())));
    return QDir::toNativeSeparators(fileDialog.selectedFiles().constFirst());
}

QString QtInteraction::openFile(const FileDialog &dialog)
{
    return runFileDialog(dialog, false);
}

QString QtInteraction::saveFile(const FileDialog &dialog)
{
    return runFileDialog(dialog, true);
}

QString QtInteraction::saveFile(const FileDialog &dialog, int &chosenFilter)
{
    chosenFilter = dialog.filterIndex;
    return runFileDialog(dialog, true, &chosenFilter);
}

QString QtInteraction::chooseFolder(const QString &caption, const QString &startDirectory)
{
    TSelectionFolder chooser;
    if (!caption.isEmpty())
        chooser.setWindowTitle(caption);
    chooser.SetFolder(startDirectory);
    if (chooser.exec() != QDialog::Accepted)
        return {};
    return chooser.GetFolder();
}

QPrinter &QtInteraction::printer()
{
    if (!m_printer)
        // Margins and the bottom reserve are in device units: at the printer's own resolution
        // they keep their size, and the widest table line fits the page.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool QtInteraction::printSetup()
{
    QPrintDialog dialog(&printer());
    return dialog.exec() == QDialog::Accepted;
}
