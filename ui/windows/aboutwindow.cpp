#include "ui/windows/aboutwindow.h"

#include "ui/desktop/accessibility.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/scaling.h"
#include "ui/look/pictures.h"
#include "ui/widgets/controls.h"

#include <QLabel>
#include <QPushButton>

namespace vantrelrec {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent)
{
    const LayoutScale scale = LayoutScale::forWindow(this, {503, 288});
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About"));
    resize(scale.size(503, 288));

    auto* funderFlag = new PictureBox(this, "pictureBox1", QStringLiteral(":/flag.pixels"), scale.size(64, 43));
    scale.move(funderFlag, 52, 35);
    makeLabel(this, "label1",
              QStringLiteral("The Vantrel project has received funding from the Clean Mobility "
                             "Research Programme\n"
                             "for research and innovation under grant agreement No CMR-2026-0417."),
              scale, 49, 93);
    auto* developerLogo = new PictureBox(this, "pictureBox2", QStringLiteral(":/firmlogo.pixels"), scale.size(154, 37));
    scale.move(developerLogo, 52, 135);
    // The address opens the desktop's mail program. Everything that changes
    // how the label lays out its text is set before the text, so that the
    // text is laid out only for its size and its paint.
    auto* contactNote = new QLabel(this);
    contactNote->setObjectName(QStringLiteral("label2"));
    contactNote->setTextFormat(Qt::RichText);
    contactNote->setOpenExternalLinks(true);
    contactNote->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    contactNote->setFocusPolicy(Qt::NoFocus);
    contactNote->ensurePolished();
    contactNote->setText(QStringLiteral("Vantrel Recycling Lab is responsible for developing this "
                                        "recycling calculation tool.<br>"
                                        "For technical and commercial questions, please contact "
                                        "<a href=\"mailto:%1\">%1</a>")
                             .arg(QStringLiteral("info@vantrel-recycling.example")));
    scale.move(contactNote, 49, 189);
    contactNote->adjustSize();
    makeLabel(this, "labelVersion", QStringLiteral("Version " VANTREL_VERSION), scale, 49, 228);
    auto* closeButton = makeButton<QPushButton>(this, "buttonClose", QStringLiteral("Close"), scale, 406, 249, 84, 27);
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    namePicture(funderFlag, QStringLiteral("Flag of the funder"));
    namePicture(developerLogo, QStringLiteral("Logo of Vantrel Recycling Lab"));

    addCloseKeys(this, EscapeCloses::Yes);
}

}  // namespace vantrelrec
