// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the keys go. The table takes them (the window hands them to the game) unless a control
// shown on the table is being edited, a menu is open, or the person walks the menu bar with the
// keys after pressing Alt. A control that is hidden, disabled or put off the table never keeps
// them, and neither does the menu bar once one of its menus has closed: the keyboard goes back to
// the table.

class QWidget;

namespace tressette {

// Gives the keyboard focus of the table's window back to the table when what holds it may not
// hold it. menuAppenaChiuso: a menu of the bar has just closed, so the bar may not keep the keys
// even with an item lit. Safe to call at any moment; it changes nothing while the focus is where
// it may be.
void riportaTastieraAlTavolo(QWidget& tavolo, bool menuAppenaChiuso = false);

}  // namespace tressette
