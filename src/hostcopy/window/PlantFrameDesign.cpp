// The main window's ten plant frames, built from the frames' table: hidden until "Copy to PID"
// shows one, all in one place over the row of main buttons (places in twips).
#include "mainwindow/Morv.h"

#include "platform/Colours.h"
#include "platform/DesignFrame.h"
#include "platform/EventHook.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

using namespace morvex;

namespace {

constexpr int FrameWidth = 9255;
constexpr int FrameHeight = 1095;
constexpr int OptionHeight = 195;
constexpr int LabelHeight = 255;
constexpr int ButtonTop = 360;
constexpr int ButtonWidth = 855;
constexpr int ButtonHeight = 375;
constexpr int CopyLeft = 7200;
constexpr int CancelLeft = 8160;

// In the order of PlantFrameId.
constexpr QGroupBox* Morv::*frameMembers[] = {
    &Morv::fraH1Fuel,         &Morv::fraDrum,          &Morv::fraHeater, &Morv::fraReactor,
    &Morv::fraEffluent,       &Morv::fraOptimiser,     &Morv::fraCompressorFC18,
    &Morv::fraCompressorASC,  &Morv::fraBoiler,        &Morv::fraDistillation,
};

struct FrameLabel {
    PlantFrameId frame;
    const char* name;
    const char* caption;
    int left;
    int top;
    int width;
    bool underlined;
};

// The reactor's rows, and the captions beside the speed and power options, whose blanks leave
// room for the drawn root signs.
const FrameLabel frameLabels[] = {
    {PlantFrameId::Reactor, "lblNormal", "normal", 120, 360, 735, true},
    {PlantFrameId::Reactor, "lblAdapted", "adapted", 120, 720, 735, true},
    {PlantFrameId::CompressorASC, "lblSpeed", " speed vs   dP", 1440, 720, 1095, false},
    {PlantFrameId::CompressorASC, "lblPower", " power vs   dP.Ps", 3120, 720, 1335, false},
};

struct TwipsLine {
    int x1;
    int y1;
    int x2;
    int y2;
};

// Root signs over "dP" and over "dP.Ps", three thin strokes each.
const TwipsLine rootSigns[] = {
    {2175, 765, 2175, 885}, {2175, 885, 2295, 645}, {2295, 645, 2535, 645},
    {3855, 765, 3855, 885}, {3855, 885, 3975, 645}, {3975, 645, 4455, 645},
};

void AddButton(QGroupBox* frame, const char* name, const char* caption, int left, const char* toolTip)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), frame);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(TwipsRect(left, ButtonTop, ButtonWidth, ButtonHeight));
    button->setToolTip(QString::fromUtf8(toolTip));
}

void AddRootSigns(QGroupBox* frame)
{
    auto* signs = new QWidget(frame);
    signs->setObjectName(QStringLiteral("linRootSigns"));
    signs->setGeometry(0, 0, tw(FrameWidth), tw(FrameHeight));
    signs->setAttribute(Qt::WA_TransparentForMouseEvents);
    InstallEventHook(signs, QEvent::Paint, [signs](QEvent*) {
        QPainter painter(signs);
        painter.setPen(QPen(Qt::black, 1));
        for (const TwipsLine& line : rootSigns)
            painter.drawLine(tw(line.x1), tw(line.y1), tw(line.x2), tw(line.y2));
        return true;
    });
}

} // namespace

QGroupBox* Morv::frameOf(PlantFrameId id) const
{
    return this->*frameMembers[static_cast<std::size_t>(id)];
}

void Morv::buildPlantFrames()
{
    for (const PlantFrame& design : PlantFrames()) {
        auto* frame = new DesignFrame(QString::fromUtf8(design.caption), centralWidget());
        frame->setObjectName(QString::fromLatin1(design.name));
        frame->setFont(cmdTune->font()); // the design font, passed on to the frame's controls
        frame->resize(tw(FrameWidth), tw(FrameHeight));
        frame->setAutoFillBackground(true);
        SetBackColor(frame, Colour::LightGrey);

        // Siblings in one frame form its one group: selecting one clears the others.
        for (const PlantOption& option : design.options) {
            auto* button = new QRadioButton(QString::fromUtf8(option.caption), frame);
            button->setObjectName(QString::fromLatin1(option.name));
            button->setGeometry(TwipsRect(option.place.left, option.place.top, option.place.width, OptionHeight));
            button->setAutoFillBackground(true);
            SetBackColor(button, Colour::LightGrey);
            button->setChecked(design.designSelected && QLatin1String(design.designSelected) == option.name);
        }
        for (const FrameLabel& label : frameLabels) {
            if (label.frame != design.id)
                continue;
            auto* caption = new QLabel(QString::fromUtf8(label.caption), frame);
            caption->setObjectName(QString::fromLatin1(label.name));
            caption->setGeometry(TwipsRect(label.left, label.top, label.width, LabelHeight));
            QFont font = caption->font();
            font.setUnderline(label.underlined);
            caption->setFont(font);
        }
        if (design.id == PlantFrameId::CompressorASC)
            AddRootSigns(frame);
        AddButton(frame, design.transferButton, "Copy", CopyLeft, design.transferToolTip);
        AddButton(frame, design.cancelButton, "Cancel", CancelLeft, "cancels copy");
        frame->fitOptions();

        frame->hide();
        this->*frameMembers[static_cast<std::size_t>(design.id)] = frame;
    }
}
