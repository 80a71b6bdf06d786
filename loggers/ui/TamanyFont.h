// The Font Size dialog: the point size of the printouts.
#pragma once

#include <QDialog>
#include <QWidget>

class Interaction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct RunSettings;

// Arrows that step the number in an edit within a range; the edit itself takes any text.
class UpDown : public QWidget
{
public:
    UpDown(QLineEdit *associate, int minimum, int maximum, QWidget *parent = nullptr);
    void stepBy(int steps);
    int position() const { return m_position; }

private:
    QLineEdit *m_associate;
    int m_minimum;
    int m_maximum;
    int m_position;
    QToolButton *m_up;
    QToolButton *m_down;
};

// "Font Size": the point size of the printouts.
class TFontSize : public QDialog
{
    Q_OBJECT
public:
    TFontSize(RunSettings &settings, Interaction &interaction, QWidget *parent = nullptr);

    void FormCreate();
    // Stores the typed size, in range or not; a text that is no integer is refused and the
    // dialog stays open. True when stored.
    bool Button1Click();

    QLineEdit *TamanyFont = nullptr;
    UpDown *UpDown1 = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *SizeLabel = nullptr;
    // Closes leaving the size as it was.
    QPushButton *Cancel = nullptr;

private:
    RunSettings &m_settings;
    Interaction &m_interaction;
};
