// The about box.
#include "app/ui/SobreKV440.h"

#include "app/ProgramOptions.h"
#include "base/ui/FitTexts.h"
#include "base/ui/Look.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSysInfo>
#include <turbojpeg.h>

namespace {

// Large enough for any picture of the box, small enough that a damaged header cannot make us
// allocate gigabytes.
constexpr int kMaxSide = 4096;

} // namespace

QImage TAboutKV440::decodeJpeg(const QByteArray &data)
{
    if (data.isEmpty())
        return {};
    tjhandle handle = tjInitDecompress();
    if (!handle)
        return {};
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    const auto size = static_cast<unsigned long>(data.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    QImage image;
    if (tjDecompressHeader3(handle, bytes, size, &width, &height, &subsampling, &colourspace) == 0
        && width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide) {
        image = QImage(width, height, QImage::Format_RGB888);
        if (image.isNull()
            || tjDecompress2(handle, bytes, size, image.bits(), width,
                             static_cast<int>(image.bytesPerLine()), height, TJPF_RGB, 0)
                != 0) {
            image = QImage();
        }
    }
    tjDestroy(handle);
    return image;
}

QString TAboutKV440::productName()
{
#ifdef Q_OS_WIN
    // The Windows versions this build's Qt runs on.
    return QStringLiteral("KAVIRO 6-12 LT (Windows 10/11)");
#else
    // The system it runs on, as the system names itself ("Debian GNU/Linux 12 (bookworm)").
    return QStringLiteral("KAVIRO 6-12 LT (%1)").arg(QSysInfo::prettyProductName());
#endif
}

QString TAboutKV440::licenceText()
{
    //: "GNU GPL" is the name of the licence and stays as it is.
    return tr("Free software under the GNU GPL, version 3 or later; it comes with no warranty.");
}

TAboutKV440::TAboutKV440(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("AboutKV440"));
    setWindowTitle(tr("About KAVIRO 6-12 LT"));
    setFixedSize(433, 185);
    Look::dressWindow(this, Look::kPanelColour);
    Look::useResources();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 120, 169);
    Image1->setAlignment(Qt::AlignCenter);
    QFile picture(QStringLiteral(":/about.jpg"));
    if (picture.open(QIODevice::ReadOnly)) {
        const QImage image = decodeJpeg(picture.readAll());
        if (!image.isNull())
            Image1->setPixmap(QPixmap::fromImage(
                image.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    Look::fillBackground(panel, Qt::white);
    panel->setGeometry(136, 8, 289, 128);

    auto *name = new QLabel(productName(), panel);
    name->setObjectName(QStringLiteral("ProductName"));
    name->setFont(Look::boldFont());
    name->setWordWrap(true);
    name->setGeometry(12, 24, 265, 40);
    auto *version = new QLabel(tr("Version  %1").arg(programVersion()), panel);
    version->setObjectName(QStringLiteral("Version"));
    version->setGeometry(12, 70, 265, 20);
    auto *licence = new QLabel(licenceText(), panel);
    licence->setObjectName(QStringLiteral("Licence"));
    licence->setWordWrap(true);
    licence->setGeometry(12, 92, 265, 32);

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setToolTip(tr("Close the box"));
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setGeometry(243, 148, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    fitTexts(this);
}
