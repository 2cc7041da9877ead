/*
 * Builds a dialog of two pictures, each with a text below it, in the design coordinates of a 503
 * by 288 window. One scale turns them all into pixels, so the parts keep their places relative to
 * each other.
 */
#include "ui/about.h"

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/keyboard.h"
#include "ui/pictures.h"
#include "ui/scaling.h"

#include <QLabel>

namespace vantrelrec {

About::About(QWidget* parent) : QDialog(parent)
{
    const LayoutScale scale = LayoutScale::forWindow(this, {503, 288});
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About"));
    resize(scale.size(503, 288));

    // The box gets its size here, so only its position is left to set.
    pictureBox1 = new PictureBox(this, "pictureBox1", QStringLiteral(":/flag.pixels"), scale.size(64, 43));
    scale.move(pictureBox1, 52, 35);
    // The label takes its size from the text, whose line break keeps it from running on in one
    // long line.
    label1 = makeLabel(this, "label1",
                       QStringLiteral("The Vantrel project has received funding from the Clean Mobility "
                                      "Research Programme\n"
                                      "for research and innovation under grant agreement No CMR-2026-0417."),
                       scale, 49, 93);
    pictureBox2 = new PictureBox(this, "pictureBox2", QStringLiteral(":/firmlogo.pixels"), scale.size(154, 37));
    scale.move(pictureBox2, 52, 135);
    label2 = makeLabel(this, "label2",
                       QStringLiteral("Vantrel Recycling Lab is responsible for developing this recycling "
                                      "calculation tool.\n"
                                      "For technical and commercial questions, please contact "
                                      "info@vantrel-recycling.example"),
                       scale, 49, 189);
    // The pictures carry no text of their own, so a screen reader depends on these names.
    namePicture(pictureBox1, QStringLiteral("Flag of the funder"));
    namePicture(pictureBox2, QStringLiteral("Logo of Vantrel Recycling Lab"));

    addCloseKeys(this, EscapeCloses::Yes);
}

}  // namespace vantrelrec
