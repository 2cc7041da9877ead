// The group box frames itself as the style frames a plain group box, and
// under Fusion it paints without decoding a picture.

#define QT_STATICPLUGIN

#include "ui/groupbox.h"

#include <QApplication>
#include <QImage>
#include <QImageIOPlugin>
#include <QLibraryInfo>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QtPlugin>

#include <memory>

using namespace vantrelrec;

namespace {

// An image-format plugin that only counts how often a picture reader asks it
// whether it reads a picture.
class CountingImagePlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "counting_image_plugin.json")

public:
    // Shared by all instances, because Qt creates the plugin itself and the tests hold no pointer
    // to it.
    static inline int asked = 0;

    // Answering with no capability makes a picture reader pass on to other plugins, so create()
    // has nothing to build.
    Capabilities capabilities(QIODevice*, const QByteArray&) const override
    {
        ++asked;
        return {};
    }
    QImageIOHandler* create(QIODevice*, const QByteArray&) const override { return nullptr; }
};

// One appearance, given to both boxes under comparison. Each field has a default, so a row names
// just what differs, in the order of the fields here.
struct Look {
    QString title{};
    bool checkable = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor window{};  // the palette's window colour; none leaves the desktop's
    bool filled = false;
    bool flat = false;
    bool enabled = true;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

// Gives two boxes the same properties, so that their pictures can differ only by how they paint. A
// null style leaves the application's in force; a given one stays owned by the caller.
void dress(QGroupBox& group, const Look& look, QStyle* style)
{
    if (style) {
        group.setStyle(style);
    }
    group.setTitle(look.title);
    group.setCheckable(look.checkable);
    group.setAlignment(look.alignment);
    if (look.window.isValid()) {
        QPalette palette = group.palette();
        palette.setColor(QPalette::Window, look.window);
        // The title must stand out from the chosen background: the dark (45, 45, 48) has a
        // lightness of about 46, so its text turns white.
        palette.setColor(QPalette::WindowText, look.window.lightness() < 128 ? Qt::white : Qt::black);
        group.setPalette(palette);
    }
    group.setAutoFillBackground(look.filled);
    group.setFlat(look.flat);
    group.setEnabled(look.enabled);
    group.setLayoutDirection(look.direction);
    group.resize(240, 130);
}

// Paints the widget into an image of device pixels: 240 by 130 at a ratio of 1.5 gives 360 by 195.
// The transparent fill gives pixels the widget leaves alone a defined value, without which two
// images could not be compared.
QImage rendered(QWidget& widget, qreal ratio)
{
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

}  // namespace

// Lets a Look be a column of the test table; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Look)

class GroupBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever the desktop's own style, the tool's windows are tested under
    // Fusion, whose frame the group box draws.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion"))); }
    void framedAsThePlainGroupBox_data();
    void framedAsThePlainGroupBox();
    void paintsWithoutAskingImagePlugins();
};

void GroupBoxTest::framedAsThePlainGroupBox_data()
{
    // An empty style name means the application's style, Fusion; a name gives both boxes a style
    // of their own.
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<Look>("look");
    QTest::addColumn<qreal>("ratio");
    const QColor gold(255, 215, 0);
    const QColor dark(45, 45, 48);
    QTest::newRow("titled") << "" << Look{.title = "Pack material"} << 1.0;
    QTest::newRow("titled at the right, filled")
        << "" << Look{.title = "Module material", .alignment = Qt::AlignRight, .window = gold, .filled = true} << 1.0;
    QTest::newRow("untitled") << "" << Look{} << 1.0;
    QTest::newRow("checkable, untitled") << "" << Look{.checkable = true} << 1.0;
    QTest::newRow("checkable, titled") << "" << Look{.title = "Battery selection", .checkable = true} << 1.0;
    QTest::newRow("right to left, checkable")
        << "" << Look{.title = "Pack material", .checkable = true, .direction = Qt::RightToLeft} << 1.0;
    QTest::newRow("flat") << "" << Look{.title = "Pack material", .flat = true} << 1.0;
    QTest::newRow("disabled") << "" << Look{.title = "Pack material", .checkable = true, .enabled = false} << 1.0;
    QTest::newRow("dark")
        << "" << Look{.title = "Battery material", .alignment = Qt::AlignRight, .window = dark, .filled = true} << 1.0;
    QTest::newRow("1.5 device pixels to a pixel") << "" << Look{.title = "Battery selection"} << 1.5;
    QTest::newRow("two device pixels to a pixel") << "" << Look{.title = "Battery selection"} << 2.0;
    QTest::newRow("another style")
        << "windows" << Look{.title = "Pack material", .alignment = Qt::AlignRight, .window = gold, .filled = true}
        << 1.0;
}

void GroupBoxTest::framedAsThePlainGroupBox()
{
    QFETCH(QString, styleName);
    QFETCH(Look, look);
    QFETCH(qreal, ratio);
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    // Declared before the boxes and so destroyed after them, since setStyle() does not take
    // ownership.
    const std::unique_ptr<QStyle> style(styleName.isEmpty() ? nullptr : QStyleFactory::create(styleName));
    GroupBox group(QString(), nullptr);
    QGroupBox plain;
    dress(group, look, style.get());
    dress(plain, look, style.get());
    QCOMPARE(rendered(group, ratio), rendered(plain, ratio));
}

void GroupBoxTest::paintsWithoutAskingImagePlugins()
{
    if (QLibraryInfo::version().majorVersion() != 6 || QLibraryInfo::version().minorVersion() != 4) {
        QSKIP("Only Qt 6.4's Fusion frame is drawn from the built-in picture");
    }
    // A frame picture left in the cache by an earlier test would be painted without any reader,
    // and the count would prove nothing.
    QPixmapCache::clear();
    CountingImagePlugin::asked = 0;
    GroupBox group(QString(), nullptr);
    dress(group, Look{.title = "Pack material"}, nullptr);
    rendered(group, 1);
    QCOMPARE(CountingImagePlugin::asked, 0);
    // Fusion's own frame asks every plugin, this one among them.
    QGroupBox plain;
    // The counterpart to the zero above: it shows that the plugin is registered and does get asked
    // when a picture is decoded.
    dress(plain, Look{.title = "Pack material"}, nullptr);
    rendered(plain, 1);
    QCOMPARE_GT(CountingImagePlugin::asked, 0);
}

// A static plugin is found only once it is imported, here by its class name; QT_STATICPLUGIN above
// makes the class such a plugin.
Q_IMPORT_PLUGIN(CountingImagePlugin)

QTEST_MAIN(GroupBoxTest)
#include "groupbox_test.moc"
