// The Help menu: each item loads its help window when it is not loaded and shows it beside the
// main window. The menu stays usable while a search runs.
#include "mainwindow/Morv.h"

#include "help/window/HelpContent.h"
#include "help/window/HelpWindow.h"
#include "mainwindow/ItemClick.h"

#include <QPushButton>

using namespace morvex;

namespace {

const ItemClick<Morv> HelpItemClicks[] = {
    {&Morv::HelpProcess, &Morv::HelpProcess_Click},
    {&Morv::HelpAlgorithm, &Morv::HelpAlgorithm_Click},
    {&Morv::ControlSystem, &Morv::ControlSystem_Click},
    {&Morv::HelpCriteria, &Morv::HelpCriteria_Click},
    {&Morv::HelpVossmere, &Morv::HelpVossmere_Click},
    {&Morv::HelpIMC, &Morv::HelpIMC_Click},
    {&Morv::HelpSmithMurrill, &Morv::HelpSmithMurrill_Click},
    {&Morv::HelpCC, &Morv::HelpCC_Click},
    {&Morv::HelpZNopen, &Morv::HelpZNopen_Click},
    {&Morv::HelpZNclosed, &Morv::HelpZNclosed_Click},
};

} // namespace

void Morv::attachHelpHandlers()
{
    AttachClicks(*this, HelpItemClicks);
}

QWidget* Morv::LoadHelpWindow(const HelpPage& page)
{
    const QString name = QString::fromLatin1(page.name);
    if (QWidget* loaded = LoadedWindows.find(name))
        return loaded;
    // Nothing in the load yields, so no click can unload the window while it is being built.
    auto* window = new HelpWindow(page, platform_, [this, name] { LoadedWindows.unload(name); }, this);
    LoadedWindows.add(name, window);
    return window;
}

void Morv::ShowHelpWindow(const HelpPage& page)
{
    QWidget* window = LoadHelpWindow(page);
    window->show();
    window->raise();
}

void Morv::HelpProcess_Click()
{
    if (auto* last = LoadHelpWindow(ProcessPage())->findChild<QPushButton*>(QStringLiteral("cmdLast")))
        last->hide();
    ShowHelpWindow(ProcessPage());
}

void Morv::HelpAlgorithm_Click()
{
    ShowHelpWindow(AlgorithmPage());
}

void Morv::ControlSystem_Click()
{
    ShowHelpWindow(SystemPage());
}

void Morv::HelpCriteria_Click()
{
    ShowHelpWindow(CriteriaPage());
}

void Morv::HelpVossmere_Click()
{
    ShowHelpWindow(VossmerePage());
}

void Morv::HelpIMC_Click()
{
    ShowHelpWindow(IMCPage());
}

void Morv::HelpSmithMurrill_Click()
{
    ShowHelpWindow(SMPage());
}

void Morv::HelpCC_Click()
{
    ShowHelpWindow(CCPage());
}

void Morv::HelpZNopen_Click()
{
    ShowHelpWindow(ZNopenPage());
}

void Morv::HelpZNclosed_Click()
{
    ShowHelpWindow(ZNclosedPage());
}
