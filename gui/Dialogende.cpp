// SPDX-License-Identifier: GPL-3.0-or-later
// An application-wide event filter that looks only at Hide events of dialogs. The
// owner is activated once the dialog's hiding is over (its modal event loop has
// returned and the owner is no longer blocked), and only when no window of the
// program took the activation meanwhile.
#include "Dialogende.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

class Dialogende : public QObject {
   public:
    using QObject::QObject;

   protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Hide || !objekt->isWidgetType()) return false;
        auto* dialog = qobject_cast<QDialog*>(objekt);
        if (!dialog || !dialog->isWindow() || !dialog->parentWidget()) return false;
        QPointer<QWidget> besitzer = dialog->parentWidget()->window();
        QTimer::singleShot(0, besitzer, [besitzer] {
            QWidget* aktiv = QApplication::activeWindow();
            if (!besitzer || !besitzer->isVisible() || (aktiv && aktiv->isVisible())) return;
            if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != besitzer) return;
            besitzer->activateWindow();
        });
        return false;
    }
};

}  // namespace

void DialogendeBeobachten(QApplication& anwendung) {
    static QPointer<Dialogende> beobachter;
    if (beobachter) return;
    beobachter = new Dialogende(&anwendung);
    anwendung.installEventFilter(beobachter);
}
