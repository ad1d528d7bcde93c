#pragma once
// A window's menus and items built from its design tables: each menu with its name and caption,
// on the menu bar or inside its parent menu, and each item with its mark and enabled state.
#include "mainwindow/MenuItem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include <cstddef>

namespace morvex::design {

inline constexpr bool Checked = true;
inline constexpr bool Unchecked = false;
inline constexpr bool Enabled = true;
inline constexpr bool Disabled = false;

template <typename Window>
struct MenuDesign {
    QMenu* Window::*menu;
    const char* name;
    const char* caption;
    QMenu* Window::*parent; // nullptr: on the menu bar
};

template <typename Window>
struct ItemDesign {
    MenuItem Window::*item;
    const char* name;
    const char* caption;
    QMenu* Window::*menu;
    bool checked;
    bool enabled;
};

inline QAction* AddItem(QMenu* menu, const QString& name, const char* caption)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    action->setMenuRole(QAction::NoRole);
    return action;
}

// Menus in menu bar order; a submenu takes its place in its parent when its first item is added.
template <typename Window, std::size_t Menus, std::size_t Items>
void BuildMenus(Window& window, QMenuBar* bar, const MenuDesign<Window> (&menus)[Menus],
                const ItemDesign<Window> (&items)[Items])
{
    for (const MenuDesign<Window>& design : menus) {
        auto* menu = new QMenu(QString::fromUtf8(design.caption), &window);
        menu->setObjectName(QString::fromLatin1(design.name));
        if (!design.parent)
            bar->addMenu(menu);
        window.*design.menu = menu;
    }
    for (const ItemDesign<Window>& design : items) {
        QMenu* menu = window.*design.menu;
        for (const MenuDesign<Window>& parent : menus)
            if (parent.menu == design.menu && parent.parent && menu->actions().isEmpty())
                (window.*parent.parent)->addMenu(menu);
        (window.*design.item)
            .attach(AddItem(menu, QString::fromLatin1(design.name), design.caption), design.checked, design.enabled);
    }
}

} // namespace morvex::design
