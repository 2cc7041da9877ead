/*
 * Builds the whole dialog in its constructor, from pictures, texts and a Close button placed at
 * design coordinates on a surface of 503 by 288. One LayoutScale turns these coordinates into
 * window pixels, so it has to exist before anything is sized or placed. The child widgets belong
 * to the dialog, which deletes them.
 */
#include "ui/windows/aboutwindow.h"

#include "ui/desktop/accessibility.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/scaling.h"
#include "ui/look/pictures.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/linknote.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace vantrelrec {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent)
{
    const LayoutScale scale = LayoutScale::forWindow(this, {503, 288});
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About"));
    resize(scale.size(503, 288));

    auto* funderFlag = new PictureBox(this, "pictureBox1", QStringLiteral("flag"), scale.size(64, 43));
    scale.move(funderFlag, 52, 35);
    makeLabel(this, "label1",
              QStringLiteral("The Vantrel project has received funding from the Clean Mobility "
                             "Research Programme\n"
                             "for research and innovation under grant agreement No CMR-2026-0417."),
              scale, 49, 93);
    auto* developerLogo = new PictureBox(this, "pictureBox2", QStringLiteral("firmlogo"), scale.size(154, 37));
    scale.move(developerLogo, 52, 135);
    // The address opens the desktop's mail program.
    const QString address = QStringLiteral("info@vantrel-recycling.example");
    auto* contactNote = new LinkNote(this, "label2",
                                     {QStringLiteral("Vantrel Recycling Lab is responsible for developing this "
                                                     "recycling calculation tool."),
                                      QStringLiteral("For technical and commercial questions, please contact ")},
                                     address, QUrl(QStringLiteral("mailto:") + address));
    // Polishing applies the style and its font, so it has to come before noteSize, or the note
    // could be measured with a different font from the one it is drawn in.
    contactNote->ensurePolished();
    contactNote->setGeometry(QRect(scale.point(49, 189), contactNote->noteSize()));
    // The version is joined to the text by the compiler, so the macro has to expand to a string
    // literal.
    makeLabel(this, "labelVersion", QStringLiteral("Version " VANTREL_VERSION), scale, 49, 228);
    auto* closeButton = makeButton<QPushButton>(this, "buttonClose", QStringLiteral("Close"), scale, 406, 249, 84, 27);
    // Enter presses the default button.
    closeButton->setDefault(true);
    // Accepting hides the dialog and ends a modal exec() with the result Accepted.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    namePicture(funderFlag, QStringLiteral("Flag of the funder"));
    namePicture(developerLogo, QStringLiteral("Logo of Vantrel Recycling Lab"));

    addCloseKeys(this, EscapeCloses::Yes);
}

}  // namespace vantrelrec
