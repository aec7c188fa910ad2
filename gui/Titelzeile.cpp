// SPDX-License-Identifier: GPL-3.0-or-later
// The note comes first, so a task bar that shortens the title keeps it; the name
// follows after a dash, as editors show the file before the program.
#include "Titelzeile.h"

#include <QWidget>

Titelzeile::Titelzeile(QWidget* fenster, QString name) : fenster_(fenster), name_(std::move(name)) {
    fenster_->setWindowTitle(name_);
}

void Titelzeile::HinweisZeigen(const QString& text, uint64_t brettStand) {
    hinweisStand_ = brettStand;
    fenster_->setWindowTitle(text + QStringLiteral(" – ") + name_);
}

void Titelzeile::BrettStandSehen(uint64_t brettStand) {
    if (!hinweisStand_ || *hinweisStand_ == brettStand) return;
    hinweisStand_.reset();
    fenster_->setWindowTitle(name_);
}
