#include "ui/windows/aboutwindow.h"

#include "ui/desktop/accessibility.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/scaling.h"
#include "ui/look/pictures.h"
#include "ui/widgets/controls.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QtMath>

#include <algorithm>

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
    // The address opens the desktop's mail program. Everything that changes
    // how the label lays out its text is set before the text. The label is
    // sized as its document lays the text out, from its two lines' advances
    // and whole-pixel line heights: QLabel's own size hint lays the document
    // out again for no width and once more for its old one, so that the text
    // is now laid out only for its paint.
    const QString responsible = QStringLiteral("Vantrel Recycling Lab is responsible for developing this "
                                               "recycling calculation tool.");
    const QString contact = QStringLiteral("For technical and commercial questions, please contact ");
    const QString address = QStringLiteral("info@vantrel-recycling.example");
    auto* contactNote = new QLabel(this);
    contactNote->setObjectName(QStringLiteral("label2"));
    contactNote->setTextFormat(Qt::RichText);
    contactNote->setOpenExternalLinks(true);
    contactNote->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    contactNote->setFocusPolicy(Qt::NoFocus);
    contactNote->ensurePolished();
    const QFontMetricsF metrics(contactNote->font());
    contactNote->setGeometry(QRect(scale.point(49, 189),
                                   QSize(qCeil(std::max(metrics.horizontalAdvance(responsible),
                                                        metrics.horizontalAdvance(contact + address))),
                                         2 * qCeil(metrics.height() + std::max(0.0, metrics.leading())))));
    contactNote->setText(responsible + QStringLiteral("<br>") + contact
                         + QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address));
    makeLabel(this, "labelVersion", QStringLiteral("Version " VANTREL_VERSION), scale, 49, 228);
    auto* closeButton = makeButton<QPushButton>(this, "buttonClose", QStringLiteral("Close"), scale, 406, 249, 84, 27);
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    namePicture(funderFlag, QStringLiteral("Flag of the funder"));
    namePicture(developerLogo, QStringLiteral("Logo of Vantrel Recycling Lab"));

    addCloseKeys(this, EscapeCloses::Yes);
}

}  // namespace vantrelrec
