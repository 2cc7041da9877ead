#include "ui/windows/batterywindow.h"

#include "ui/desktop/accessibility.h"
#include "ui/desktop/keyboard.h"
#include "ui/desktop/scaling.h"
#include "ui/look/grouptitles.h"
#include "ui/look/readability.h"
#include "ui/look/texts.h"
#include "ui/widgets/arrows.h"
#include "ui/widgets/controls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace vantrelrec {

namespace {

// Right ends of the row captions in the battery, module and pack groups.
constexpr int batteryCaptionRight = 399;
constexpr int moduleCaptionRight = 621;
constexpr int packCaptionRight = 790;
constexpr int moduleCountCaptionRight = 789;

constexpr int percentageX = 398;
constexpr int fieldHeight = 20;
constexpr int blockFieldWidth = 58;

// One composition row, in CellField order.
struct CompositionRow {
    const char* caption;
    const char* captionText;
    int captionY;
    const char* field;
    int fieldX;
    int fieldWidth;
    const char* percentage;
};

constexpr std::array<CompositionRow, cellFieldCount> compositionRows = {{
    {"label1", "Steel housing", 35, "textBoxSteel", 327, 58, "labelSteel"},
    {"label2", "Cu foils", 71, "textBoxCu", 327, 58, "labelCu"},
    {"label14", "Carbon", 102, "textBoxC", 326, 60, "labelC"},
    {"label13", "Silicon", 133, "textBoxSi", 326, 60, "labelSi"},
    {"label4", "Separator", 178, "textBoxSep", 327, 58, "labelSep"},
    {"label7", "Electrolyte", 210, "textBoxEle", 327, 58, "labelEle"},
    {"label19", "Sleeve", 242, "textBoxSleeve", 327, 58, "labelSleeve"},
    {"label3", "Al foils", 293, "textBoxAl", 327, 58, "labelAl"},
    {"label8", "Cobalt", 321, "textBoxCo", 326, 60, "labelCo"},
    {"label9", "Nickel", 349, "textBoxNi", 326, 60, "labelNi"},
    {"label10", "Aluminum (NCA)", 377, "textBoxAlnca", 326, 60, "labelAlnca"},
    {"label11", "Manganese", 405, "textBoxMn", 326, 60, "labelMn"},
    {"label12", "Lithium", 433, "textBoxLi", 326, 60, "labelLi"},
    {"label15", "Total", 476, "textBoxTot", 327, 58, "labelTot"},
}};

// One row of the module or pack block and the text of the block it shows.
template <typename Block>
struct BlockRow {
    const char* caption;
    const char* captionText;
    int captionY;
    const char* field;
    std::string Block::*text;
};

constexpr std::array<BlockRow<ModuleBlock>, 7> moduleRows = {{
    {"label18", "98\u00d7 battery =", 44, "textBoxmodbatt", &ModuleBlock::cells},
    {"label20", "Aluminum =", 82, "textBoxmodAl", &ModuleBlock::aluminum},
    {"label21", "Plastic =", 120, "textBoxmodplast", &ModuleBlock::plastic},
    {"label22", "Copper =", 158, "textBoxmodCu", &ModuleBlock::copper},
    {"label23", "Steel =", 196, "textBoxmodSteel", &ModuleBlock::steel},
    {"label24", "PCB =", 234, "textBoxmodPCB", &ModuleBlock::pcb},
    {"label25", "Total weight =", 272, "textBoxmodTot", &ModuleBlock::total},
}};

// The first caption names the module count of the configuration.
constexpr std::array<BlockRow<PackBlock>, 7> packRows = {{
    {"label32", nullptr, 114, "textBoxpackMod", &PackBlock::modules},
    {"label31", "Aluminum =", 152, "textBoxpackAl", &PackBlock::aluminum},
    {"label30", "Plastic =", 190, "textBoxpackPlast", &PackBlock::plastic},
    {"label29", "Copper =", 228, "textBoxpackCu", &PackBlock::copper},
    {"label28", "Steel =", 266, "textBoxpackSteel", &PackBlock::steel},
    {"label27", "PCB =", 304, "textBoxpackPCB", &PackBlock::pcb},
    {"label26", "Total weight =", 342, "textBoxpackTot", &PackBlock::total},
}};

constexpr int moduleFieldX = 550;
constexpr int packFieldX = 719;

// Separator lines of the battery group, in its own coordinates.
constexpr std::array<std::array<QPoint, 2>, 5> separatorLines = {{
    {QPoint(170, 60), QPoint(460, 60)},
    {QPoint(235, 20), QPoint(235, 500)},
    {QPoint(170, 160), QPoint(460, 160)},
    {QPoint(170, 270), QPoint(460, 270)},
    {QPoint(170, 455), QPoint(460, 455)},
}};

QString utf8(const char* text) { return QString::fromUtf8(text); }

// A row caption: its name, the run of blanks the field covers, and the unit.
QString rowCaption(const QString& name, int blanks) { return name + QString(blanks, u' ') + u'g'; }

// The spoken name of a module or pack field: its block and its caption
// without the equals sign, then the unit.
QString blockFieldName(const QString& block, const char* captionText)
{
    return block + QStringLiteral(": ") + utf8(captionText).remove(u'=').trimmed() + QStringLiteral(", g");
}

// Sets `label`, sized to its text, so that it ends at `designRight`,
// whatever the width of the font's blanks.
void placeCaption(QLabel* label, const LayoutScale& scale, int designRight, int designY)
{
    label->move(scale.x(designRight) - label->width(), scale.y(designY));
}

// Labels keep a blank of two design pixels on either side of their text, so
// that a caption's unit and the percentage after it stay apart.
QLabel* makePaddedLabel(QWidget* parent, const char* name, const QString& text, const LayoutScale& scale)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(utf8(name));
    label->setContentsMargins(scale.x(2), 0, scale.x(2), 0);
    fitToText(label);
    return label;
}

// Names `group` and fills its surface with `background`.
QGroupBox* dressGroup(QGroupBox* group, const char* name, const QColor& background)
{
    group->setObjectName(utf8(name));
    insetTitle(group);
    setFixedBackground(group, background);
    // Else screen readers name a group inside another after the outer one.
    group->setAccessibleName(group->title());
    return group;
}

QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& title, const QColor& background)
{
    return dressGroup(new QGroupBox(title, parent), name, background);
}

// The battery's material group: it draws the separator lines between the
// cell's parts on its own surface.
class CellMaterialGroup : public QGroupBox {
public:
    CellMaterialGroup(const QString& title, QWidget* parent, const LayoutScale& scale)
        : QGroupBox(title, parent), toPixels(scale.transform())
    {
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The separator lines go on the group's surface, beneath its frame
        // and its controls.
        {
            QPainter painter(this);
            painter.setTransform(toPixels);
            painter.setPen(QPen(Qt::black, 5));
            for (const auto& [from, to] : separatorLines) {
                drawPlainLine(painter, from, to);
            }
        }
        QGroupBox::paintEvent(event);
    }

private:
    const QTransform toPixels;
};

}  // namespace

BatteryWindow::BatteryWindow(const std::optional<ConfirmedPack>& confirmed, QWidget* parent)
    : QDialog(parent), scale(LayoutScale::forWindow(this, {822, 622}))
{
    setObjectName(QStringLiteral("battery"));
    setWindowTitle(QStringLiteral("battery selection and battery pack materials"));
    resize(scale.size(822, 622));

    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    QGroupBox* packGroup = makeGroup(this, "groupBoxPack", QStringLiteral("Pack material"), QColor(128, 128, 128));
    QGroupBox* moduleGroup =
        makeGroup(packGroup, "groupBoxModule", QStringLiteral("Module material"), QColor(255, 215, 0));
    QGroupBox* cellMaterialGroup = dressGroup(
        new CellMaterialGroup(QStringLiteral("Battery material"), moduleGroup, scale), "groupBoxBattery", highlight);
    // The desktop's menu highlight is the lighter shade of its selection
    // highlight; the palette only knows the latter.
    QGroupBox* cellChoiceGroup =
        makeGroup(cellMaterialGroup, "groupBox1", QStringLiteral("Battery selection"), highlight.lighter(130));
    // The three levels of the pack carry their caption at the right end.
    for (QGroupBox* group : {packGroup, moduleGroup, cellMaterialGroup}) {
        group->setAlignment(Qt::AlignRight);
    }
    scale.place(moduleGroup, 6, 17, 633, 581);
    scale.place(cellMaterialGroup, 3, 13, 468, 512);
    scale.place(cellChoiceGroup, 6, 19, 154, 139);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(packGroup);

    auto* configurationPanel = new QWidget(packGroup);
    configurationPanel->setObjectName(QStringLiteral("panel1"));
    scale.place(configurationPanel, 674, 21, 116, 70);

    // The cells in the catalogue's order, then the configurations, each
    // below the one before.
    static constexpr std::array<const char*, cellCount> cellButtonNames = {"radioButton1", "radioButton2",
                                                                           "radioButton3", "radioButton4",
                                                                           "radioButton5"};
    static constexpr std::array<const char*, packConfigurationCount> configurationButtonNames = {"radioButton6",
                                                                                                 "radioButton7"};
    const auto& cells = cellCatalogue();
    auto* cellChoices = new QButtonGroup(this);
    for (std::size_t i = 0; i < cellCount; ++i) {
        cellButtons[i] = makeButton<QRadioButton>(cellChoiceGroup, cellButtonNames[i], toQString(cells[i].name), scale,
                                                  6, 19 + 23 * static_cast<int>(i));
        cellChoices->addButton(cellButtons[i]);
    }

    const auto& configurations = packConfigurations();
    auto* configurationChoices = new QButtonGroup(this);
    for (std::size_t i = 0; i < configurationButtons.size(); ++i) {
        configurationButtons[i] = makeButton<QRadioButton>(configurationPanel, configurationButtonNames[i],
                                                           toQString(configurations[i].name), scale, 10,
                                                           9 + 28 * static_cast<int>(i));
        configurationChoices->addButton(configurationButtons[i]);
    }

    // Each caption comes first so that its field lies in front of its blanks.
    for (std::size_t i = 0; i < cellFieldCount; ++i) {
        const CompositionRow& row = compositionRows[i];
        QLabel* caption = makePaddedLabel(cellMaterialGroup, row.caption, rowCaption(utf8(row.captionText), 23), scale);
        placeCaption(caption, scale, batteryCaptionRight, row.captionY);
        cellFields[i] = makeOutputField(cellMaterialGroup, row.field, scale, row.fieldX, row.captionY - 4,
                                        row.fieldWidth, fieldHeight);
        percentageLabels[i] = makePaddedLabel(cellMaterialGroup, row.percentage, QStringLiteral("0%"), scale);
        scale.move(percentageLabels[i], percentageX, row.captionY);
        cellFields[i]->setAccessibleName(utf8(row.captionText) + QStringLiteral(", g"));
        nameFigure(percentageLabels[i], utf8(row.captionText) + QStringLiteral(", share of the cell weight: %1"));
    }
    scale.move(makePaddedLabel(cellMaterialGroup, "label16", QStringLiteral("Housing"), scale), 186, 35);
    scale.move(makePaddedLabel(cellMaterialGroup, "label6", QStringLiteral("Anode"), scale), 194, 102);
    scale.move(makePaddedLabel(cellMaterialGroup, "label5", QStringLiteral("Plastic"), scale), 194, 213);
    scale.move(makePaddedLabel(cellMaterialGroup, "label17", QStringLiteral("Cathode"), scale), 185, 353);

    for (std::size_t i = 0; i < blockFieldCount; ++i) {
        const auto& row = moduleRows[i];
        QLabel* caption = makePaddedLabel(moduleGroup, row.caption, rowCaption(utf8(row.captionText), 21), scale);
        placeCaption(caption, scale, moduleCaptionRight, row.captionY);
        moduleFields[i] = makeOutputField(moduleGroup, row.field, scale, moduleFieldX, row.captionY - 4,
                                          blockFieldWidth, fieldHeight);
        moduleFields[i]->setAccessibleName(blockFieldName(QStringLiteral("Module"), row.captionText));
    }

    for (std::size_t i = 0; i < blockFieldCount; ++i) {
        const auto& row = packRows[i];
        const QString text = row.captionText ? rowCaption(utf8(row.captionText), 21) : QString();
        QLabel* caption = makePaddedLabel(packGroup, row.caption, text, scale);
        if (row.captionText) {
            placeCaption(caption, scale, packCaptionRight, row.captionY);
        } else {
            moduleCountLabel = caption;
        }
        packFields[i] = makeOutputField(packGroup, row.field, scale, packFieldX, row.captionY - 4, blockFieldWidth,
                                        fieldHeight);
        // The module count caption changes with the configuration.
        packFields[i]->setAccessibleName(
            blockFieldName(QStringLiteral("Pack"), row.captionText ? row.captionText : "all modules"));
    }

    auto* okButton = makeButton<QPushButton>(packGroup, "button1", QStringLiteral("Ok"), scale, 741, 593, 75, 23);
    configurationPanel->setAccessibleName(QStringLiteral("Pack configuration"));
    okButton->setAccessibleDescription(
        QStringLiteral("Confirms this cell and pack configuration as the pack inventory"));
    addCloseKeys(this, EscapeCloses::No);

    // The pack is chosen before the handlers listen, so that building the
    // window computes the blocks once.
    const std::size_t cell = confirmed ? confirmed->cell : 0;
    const std::size_t configuration = confirmed ? confirmed->configuration : 0;
    cellButtons[cell]->setChecked(true);
    configurationButtons[configuration]->setChecked(true);
    showModuleCountCaption(configurations[configuration]);
    showChosenPack();

    for (QRadioButton* button : cellButtons) {
        connect(button, &QRadioButton::toggled, this, &BatteryWindow::cellChosen);
    }
    for (QRadioButton* button : configurationButtons) {
        connect(button, &QRadioButton::toggled, this, &BatteryWindow::configurationChosen);
    }
    connect(okButton, &QPushButton::clicked, this, &BatteryWindow::confirmChosenPack);
}

void BatteryWindow::showChosenPack()
{
    const BatteryFields fields = batteryFields(cellCatalogue()[chosenCell()], packConfigurations()[chosenConfiguration()]);
    for (std::size_t i = 0; i < cellFieldCount; ++i) {
        cellFields[i]->setText(toQString(fields.cell[i]));
        setLabelText(percentageLabels[i], toQString(fields.percentages[i]));
    }
    for (std::size_t i = 0; i < blockFieldCount; ++i) {
        moduleFields[i]->setText(toQString(fields.module.*moduleRows[i].text));
        packFields[i]->setText(toQString(fields.pack.*packRows[i].text));
    }
}

void BatteryWindow::showModuleCountCaption(const PackConfiguration& configuration)
{
    setLabelText(moduleCountLabel, toQString(moduleCountCaption(configuration)));
    placeCaption(moduleCountLabel, scale, moduleCountCaptionRight, packRows[0].captionY);
}

std::size_t BatteryWindow::chosenCell() const
{
    const auto chosen =
        std::ranges::find_if(cellButtons, [](const QRadioButton* button) { return button->isChecked(); });
    return static_cast<std::size_t>(chosen - cellButtons.begin());
}

std::size_t BatteryWindow::chosenConfiguration() const { return configurationButtons[0]->isChecked() ? 0 : 1; }

// Only the button that gains the check acts, so that a change of cell
// computes the fields once.
void BatteryWindow::cellChosen(bool checked)
{
    if (checked) {
        showChosenPack();
    }
}

// Only the button that gains the check acts, so the order in which the two
// buttons report does not matter.
void BatteryWindow::configurationChosen(bool checked)
{
    if (checked) {
        showModuleCountCaption(packConfigurations()[chosenConfiguration()]);
        showChosenPack();
    }
}

void BatteryWindow::confirmChosenPack()
{
    emit packConfirmed(confirmPack(chosenCell(), chosenConfiguration()));
    close();
}

}  // namespace vantrelrec
