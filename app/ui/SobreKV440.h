// The about box.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QImage>

class QLabel;

// "About KAVIRO 6-12 LT": the program's picture, name, version and licence.
class TAboutKV440 : public QDialog
{
    // tr() without Q_OBJECT: a class name of its own would put the window under WindowMemory.
    Q_DECLARE_TR_FUNCTIONS(TAboutKV440)

public:
    explicit TAboutKV440(QWidget *parent = nullptr);

    // A JPEG decoded into an image; a null image when the data is not a picture we can show.
    static QImage decodeJpeg(const QByteArray &data);
    // The product line with the platform it runs on: the system's own name, or on Windows the
    // versions the program runs on.
    static QString productName();
    // The program's licence in one line.
    static QString licenceText();

    QLabel *Image1 = nullptr;
};
