// SPDX-License-Identifier: GPL-3.0-or-later
// Hiding and showing the widget tells the accessibility bus that a notification
// appeared; its name, set just before, is what the reader speaks.
#include "Ansage.h"

#include <QAccessibleWidget>
#include <algorithm>

namespace {
constexpr int kPauseMs = 300;      // after the last reaction, so its own events come first
constexpr int kSichtbarMs = 3000;  // then it leaves the screen's review again
constexpr int kLaufMs = 1000;      // a run that takes longer is said while it goes on
// After an announcement the held events wait until a busy reader has taken it from its
// queue, then follow a few at a time, slower than Orca takes them on a busy machine.
constexpr int kNachAnsageMs = 600;
constexpr int kFreigabeMs = 100;
constexpr std::size_t kJeFreigabe = 8;

QAccessibleInterface* AnsageSchnittstelle(const QString&, QObject* objekt) {
    if (auto* ansage = dynamic_cast<Ansage*>(objekt))
        return new QAccessibleWidget(ansage, QAccessible::Notification);
    return nullptr;
}

// Every window's Ansage, and the update handler that asks them, in a chain like the
// cells' quiet (Zellenzugang.cpp): what passes goes to the handler found before, or to
// the platform.
std::vector<Ansage*>& Ansagen() {
    static std::vector<Ansage*> alle;
    return alle;
}

QAccessible::UpdateHandler handlerDavor = nullptr;

void Melden(QAccessibleEvent* ereignis);

void Weiterreichen(QAccessibleEvent* ereignis) {
    QAccessible::installUpdateHandler(handlerDavor);
    QAccessible::updateAccessibility(ereignis);
    QAccessible::installUpdateHandler(Melden);
}

void Melden(QAccessibleEvent* ereignis) {
    for (Ansage* ansage : Ansagen())
        if (ansage->Zurueckhalten(ereignis)) return;
    Weiterreichen(ereignis);
}
}  // namespace

Ansage::Ansage(QWidget* fenster, const frmSudoku& form) : QWidget(fenster), fenster_(fenster), form_(form) {
    static const bool angemeldet = (QAccessible::installFactory(AnsageSchnittstelle),
                                    handlerDavor = QAccessible::installUpdateHandler(Melden), true);
    (void)angemeldet;
    Ansagen().push_back(this);
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setVisible(false);
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &Ansage::Sprechen);
    verbergen_.setSingleShot(true);
    verbergen_.setInterval(kSichtbarMs);
    connect(&verbergen_, &QTimer::timeout, this, &QWidget::hide);
    freigabe_.setSingleShot(true);
    connect(&freigabe_, &QTimer::timeout, this, &Ansage::Freigeben);
    lauf_.setSingleShot(true);
    lauf_.setInterval(kLaufMs);
    connect(&lauf_, &QTimer::timeout, this, [this] {
        if (laufend_ > 0 && laufSichtbar_) Sagen(QString::fromUtf8(kLaufMeldung));
    });
}

// What it still held dies with the window.
Ansage::~Ansage() { std::erase(Ansagen(), this); }

// Only name and description changes of the window's widgets off the focus wait: what the
// focus says, and the window's title, a reader speaks as they come. While some still
// wait, later ones queue behind them, so the bus learns each widget's words in order.
bool Ansage::Zurueckhalten(QAccessibleEvent* ereignis) {
    if (!halten_ && gehalten_.empty()) return false;
    const QAccessible::Event art = ereignis->type();
    if (art != QAccessible::NameChanged && art != QAccessible::DescriptionChanged) return false;
    auto* widget = qobject_cast<QWidget*>(ereignis->object());
    if (!widget || widget == this || widget->isWindow() || widget->hasFocus() ||
        !fenster_->isAncestorOf(widget))
        return false;
    for (const auto& [objekt, welche] : gehalten_)
        if (objekt == widget && welche == art) return true;
    gehalten_.emplace_back(widget, art);
    return true;
}

// The oldest few; the rest after the next interval. Not while a reaction is open: its
// announcement comes first.
void Ansage::Freigeben() {
    if (laufend_ > 0) return;
    const std::size_t anzahl = std::min(kJeFreigabe, gehalten_.size());
    std::vector<std::pair<QPointer<QObject>, QAccessible::Event>> jetzt(gehalten_.begin(),
                                                                        gehalten_.begin() + anzahl);
    gehalten_.erase(gehalten_.begin(), gehalten_.begin() + anzahl);
    for (const auto& [objekt, art] : jetzt) {
        if (!objekt) continue;
        QAccessibleEvent ereignis(objekt.data(), art);
        Weiterreichen(&ereignis);
    }
    if (!gehalten_.empty()) freigabe_.start(kFreigabeMs);
}

// No announcement while a reaction runs: a long one processes events, and the pause
// must not end inside it.
void Ansage::Beginnen() {
    halten_ = true;
    freigabe_.stop();
    if (++laufend_ == 1 && laufSichtbar_) lauf_.start();  // "Abbrechen" still showed from before
    pause_.stop();
    buch_.Oeffnen(form_);
}

void Ansage::Beenden(std::string satz) {
    buch_.Vermerken(std::move(satz));
    if (--laufend_ > 0) return;
    pause_.start();
    lauf_.stop();
}

// Without Q_OBJECT (the project runs no moc) only dynamic_cast tells an Ansage apart.
void Ansage::Hinweisen(QWidget* fenster, std::string_view text) {
    if (!fenster) return;
    for (QObject* kind : fenster->children()) {
        if (auto* ansage = dynamic_cast<Ansage*>(kind)) {
            ansage->Beginnen();
            ansage->Beenden(std::string(text));
            return;
        }
    }
}

// A run is a reaction that goes on while "Abbrechen" shows ("Probieren" may leave it
// showing after its end). The timer fires only while a reaction processes events. The
// reaction's collection stays open: its end is said after it.
void Ansage::LaufZeigen(bool laeuft) {
    laufSichtbar_ = laeuft;
    if (laeuft && laufend_ > 0)
        lauf_.start();
    else
        lauf_.stop();
}

void Ansage::Sprechen() {
    QString text = QString::fromStdString(buch_.Schliessen(form_));
    halten_ = false;
    if (!text.isEmpty())
        Sagen(text);
    else if (!gehalten_.empty())
        freigabe_.start(0);
}

// What was held back follows a moment after the show event; a run goes on holding until
// it ends.
void Ansage::Sagen(const QString& text) {
    hide();  // shown anew even when the last announcement is still showing
    setAccessibleName(text);
    show();
    ++anzahl_;
    verbergen_.start();
    if (!gehalten_.empty()) freigabe_.start(kNachAnsageMs);
}
