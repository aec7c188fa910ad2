// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save dialogs on Qt, in place of the platform's common dialogs.
#pragma once

#include <optional>
#include <string>

#include "Plattform.h"

class QWidget;

// Shows the modal dialog the order describes, owned by `besitzer`; the chosen path or nothing.
std::optional<std::string> QtDateiDialogZeigen(QWidget* besitzer, const DateiDialogAuftrag& auftrag);
