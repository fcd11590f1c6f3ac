/*
 * Builds a fixed-size version box from twip coordinates and fills it in at the end of
 * construction. The constructor creates and places the controls, then Form_Load sets the texts,
 * the scaled logo and the window icon. OK closes the box through QDialog::accept.
 */
#include "lmv/windows/frmAbout.h"

#include "lmv/widgets/splashpicture.h"
#include "lmv/windows/formplace.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace lmv {

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(ui::twipsToPixelsX(3210), ui::twipsToPixelsY(2505));

    picBanner = new QLabel(this);
    picBanner->setObjectName(QStringLiteral("picBanner"));
    picBanner->setAlignment(Qt::AlignCenter);
    placeTwips(picBanner, 120, 120, 2940, 915);
    lblApName = new QLabel(this);
    lblApName->setObjectName(QStringLiteral("lblApName"));
    placeTwips(lblApName, 120, 1200, 2940, 240);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    placeTwips(lblVersion, 120, 1440, 2940, 240);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    placeTwips(cmdOk, 1680, 2040, 1455, 375);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    // This comes last because Form_Load writes into the labels and scales the logo to the size
    // picBanner was given above.
    Form_Load(owner);
}

void frmAbout::Form_Load(QWidget* owner) {
    lblVersion->setText(ProgramVersionText());
    lblApName->setText(QStringLiteral("Lumivue"));
    // The splash window's logo, fitted into the banner.
    const QPixmap logo = SplashLogo();
    // KeepAspectRatio fits the logo inside the banner without distortion; the label's centred
    // alignment splits whatever room remains on two sides.
    picBanner->setPixmap(
        logo.scaled(picBanner->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (owner)
        setWindowIcon(owner->windowIcon());
}

} // namespace lmv
