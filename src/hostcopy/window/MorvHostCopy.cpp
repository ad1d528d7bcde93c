// "Copy to PID" and the plant frames' "Copy" and "Cancel": the main window's side of the copy of a
// tuning to a host plant window.
#include "mainwindow/Morv.h"

#include "hostcopy/transfer/CopyChecks.h"
#include "hostcopy/transfer/TransferSequence.h"
#include "mainwindow/BoxEvents.h"
#include "mainwindow/BoxValues.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace morvex;

// Finds each frame's buttons by the names in its table row. Every lambda captures its own id by
// value, so a click reaches the frame it belongs to.
void Morv::attachHostCopy()
{
    connect(cmdCopy, &QPushButton::clicked, this, &Morv::cmdCopy_Click);
    for (const PlantFrame& frame : PlantFrames()) {
        QGroupBox* box = frameOf(frame.id);
        connect(box->findChild<QPushButton*>(QLatin1String(frame.transferButton)), &QPushButton::clicked, this,
                [this, id = frame.id] { PlantFrameTransfer_Click(id); });
        connect(box->findChild<QPushButton*>(QLatin1String(frame.cancelButton)), &QPushButton::clicked, this,
                [this, id = frame.id] { PlantFrameCancel_Click(id); });
    }
}

void Morv::setHost(IHostPlantWindow* host)
{
    host_ = host;
}

void Morv::hostSetCallSource(const QString& location)
{
    txtCallSource->setText(location);
}

void Morv::cmdCopy_Click()
{
    // The returned settings decide whether the time-constant box is checked and feed the questions
    // and the frame choice.
    const TuningSettings settings = CheckedSettings();
    const bool selfRegulating = settings.process == ProcessType::SelfRegulating;
    // Empty boxes become "0" before their texts are read. The time-constant box is filled only for
    // a self-regulating process.
    for (QLineEdit* box : {txtKp, txtTheta, selfRegulating ? txtTau : nullptr, txtTs})
        if (box && box->text().isEmpty())
            box->setText(QStringLiteral("0"));

    const CopyBoxTexts boxes{TextOf(txtKp), TextOf(txtTheta), TextOf(txtTau), TextOf(txtTs),
                             TextOf(txtA),  TextOf(txtVD),    TextOf(txtKD)};
    // Questions come one at a time, and a No to any of them ends the copy before a frame is
    // chosen.
    for (const std::string& question : CopyQuestions(settings.process, settings.controller, boxes, TuningSnapshot)) {
        cmdTune->setFocus(Qt::OtherFocusReason);
        if (!platform_.dialogs->askYes(QStringLiteral("Copy warning"), QString::fromStdString(question),
                                       MessageIcon::Information, MessageAnswer::No))
            return;
    }

    // Only a host writes a location, so without one no frame is ever chosen.
    if (!host_)
        return;
    const auto choice = ChooseFrame(TextOf(txtCallSource), settings.controller.proportional, *host_);
    if (!choice)
        return;
    QGroupBox* frame = frameOf(choice->frame);
    // The preset is checked before the frame is shown, so the copy's first look at the frame
    // already finds that option selected.
    if (choice->preset)
        frame->findChild<QRadioButton*>(QLatin1String(choice->preset))->setChecked(true);
    frame->show();
    frame->raise();
}

void Morv::PlantFrameTransfer_Click(PlantFrameId id)
{
    if (!host_)
        return;
    const PlantFrame& frame = PlantFrameOf(id);
    QGroupBox* shown = frameOf(id);
    const PlantOption* selected = nullptr;
    // The first checked option in table order is the one copied. With none checked, selected stays
    // nullptr: RunTransfer still checks and writes "txtTs" where the frame writes it, but no
    // option's fields.
    for (const PlantOption& option : frame.options)
        if (!selected && shown->findChild<QRadioButton*>(QLatin1String(option.name))->isChecked())
            selected = &option;

    const auto refusal = RunTransfer(frame, selected, {TextOf(txtTs), TextOf(txtKc), TextOf(txtTi), TextOf(txtTd)},
                                     *host_, LoopTuningStore);
    if (!refusal) {
        shown->hide();
        return;
    }
    // Listed in TransferBox order, so the refusal's box value indexes it directly.
    const std::array<QLineEdit*, 4> boxes{txtTs, txtKc, txtTi, txtTd};
    QLineEdit* refused = boxes.at(static_cast<std::size_t>(refusal->box));
    // HideBeforeMessage hides before the message, HideAfterMessage after it, and StayShown leaves
    // the frame up.
    if (refusal->frame == FrameAfter::HideBeforeMessage)
        shown->hide();
    boxEvents_->refuse(refused, *platform_.dialogs,
                       {QString::fromStdString(refusal->title), QString::fromStdString(refusal->message),
                        MessageIcon::Exclamation});
    if (refusal->frame == FrameAfter::HideAfterMessage)
        shown->hide();
}

// Hides the frame without writing anything to the host.
void Morv::PlantFrameCancel_Click(PlantFrameId id)
{
    frameOf(id)->hide();
}
