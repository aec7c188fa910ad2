// SPDX-License-Identifier: GPL-3.0-or-later
// The filter is an update handler like the cells' quiet (Zellenzugang.cpp): it hands
// every event it keeps to the handler found before it, or to the platform. What counts
// as reported is what passed: a reader never learns of a value dropped.
#include "Wertruhe.h"

#include <QAccessible>
#include <QComboBox>
#include <QHash>

namespace {

QHash<const QObject*, QString>& Gemeldet() {
    static QHash<const QObject*, QString> werte;  // the last value each box reported
    return werte;
}

QAccessible::UpdateHandler handlerDavor = nullptr;

void WerteFiltern(QAccessibleEvent* ereignis) {
    if (WertWiederholt(ereignis)) return;
    QAccessible::installUpdateHandler(handlerDavor);
    QAccessible::updateAccessibility(ereignis);
    QAccessible::installUpdateHandler(WerteFiltern);
}

}  // namespace

bool WertWiederholt(QAccessibleEvent* ereignis) {
    if (ereignis->type() != QAccessible::ValueChanged) return false;
    auto* box = qobject_cast<QComboBox*>(ereignis->object());
    auto* wert = dynamic_cast<QAccessibleValueChangeEvent*>(ereignis);
    if (!box || !wert) return false;
    if (!box->isVisible()) return true;  // a dialog filling its boxes before it shows
    const QString text = wert->value().toString();
    auto gemeldet = Gemeldet().find(box);
    if (gemeldet == Gemeldet().end()) {
        Gemeldet().insert(box, text);
        QObject::connect(box, &QObject::destroyed, [](QObject* weg) { Gemeldet().remove(weg); });
        return false;
    }
    if (*gemeldet == text) return true;
    *gemeldet = text;
    return false;
}

void WertruheEinrichten() {
    static const bool eingerichtet = (handlerDavor = QAccessible::installUpdateHandler(WerteFiltern), true);
    (void)eingerichtet;
}
