// The Model dialog: the meter model chosen by hand.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class IdentificationView;
class QComboBox;
class QPushButton;
struct RunSettings;

// "Model": the instrument model chosen by hand, for an instrument that cannot tell its own.
class TModel : public QDialog
{
    // tr() without Q_OBJECT: a class name of its own would put the window under WindowMemory.
    Q_DECLARE_TR_FUNCTIONS(TModel)

public:
    TModel(RunSettings &settings, IdentificationView &view, QWidget *parent = nullptr);

    // The list position of a model (the first one for an unknown code) and the model at a
    // position (0 for a position outside the list).
    static int positionOf(int modelCode);
    static int modelAt(int position);

    void FormShow();
    void Button1Click();

    QComboBox *LlistaModel = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    RunSettings &m_settings;
    IdentificationView &m_view;
};
