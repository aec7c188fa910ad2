// SPDX-License-Identifier: GPL-3.0-or-later
// The lights' words and their place in the accessibility tree. A light reports
// itself as static text, so screen readers read its name as they would a label's;
// a changed name reaches them as an event.
#include "Ample.h"

#include <QAccessibleWidget>

#include "Anordnung.h"
#include "Farben.h"

namespace {
QAccessibleInterface* AmpleSchnittstelle(const QString&, QObject* objekt) {
    if (auto* ample = dynamic_cast<Ample*>(objekt))
        return new QAccessibleWidget(ample, QAccessible::StaticText);
    return nullptr;
}

void SchnittstelleAnmelden() {
    static const bool angemeldet = (QAccessible::installFactory(AmpleSchnittstelle), true);
    (void)angemeldet;
}

// "Zeile 4", "Spalte 9", "Block 5" for light n.
QString AmpleName(int n) {
    static const char* const kArten[3] = {"Zeile", "Spalte", "Block"};
    return QStringLiteral("%1 %2").arg(QLatin1String(kArten[n / 9])).arg(n % 9 + 1);
}

// The state a light's colour shows.
QString AmpleZustand(uint32_t farbe) {
    switch (farbe) {
        case kGelb:
            return QStringLiteral("unvollständig");
        case kRot:
            return QStringLiteral("doppelte Ziffer");
        case kGruen:
            return QStringLiteral("vollständig");
        default:
            return QString();  // no other colour ever reaches a light
    }
}

QString AmpleWorte(uint32_t farbe, Ampelstand stand) {
    switch (stand) {
        case Ampelstand::Ungeprueft:
            return QStringLiteral("noch nicht geprüft");
        case Ampelstand::Stehend:
            return QStringLiteral("zuletzt ") + AmpleZustand(farbe) + QStringLiteral(", Eingabetest aus");
        default:
            return AmpleZustand(farbe);
    }
}
}  // namespace

// farbe_ starts unlike farbe, so that FarbeZeigen writes the first words.
Ample::Ample(QWidget* fenster, int n, uint32_t farbe, Ampelstand stand)
    : QWidget(fenster), einheit_(AmpleName(n)), farbe_(~farbe), stand_(stand) {
    SchnittstelleAnmelden();
    setGeometry(AmpleRechteck(n));
    FarbeZeigen(farbe, stand);
}

void Ample::FarbeZeigen(uint32_t farbe, Ampelstand stand) {
    if (farbe == farbe_ && stand == stand_) return;
    farbe_ = farbe;
    stand_ = stand;
    QString worte = einheit_ + QStringLiteral(": ") + AmpleWorte(farbe, stand);
    setToolTip(worte);
    setAccessibleName(worte);
}

std::array<Ample*, 27> AmplenBauen(QWidget* fenster, const std::array<uint32_t, 27>& farben,
                                   Ampelstand stand) {
    std::array<Ample*, 27> amplen{};
    for (int n = 26; n >= 0; --n) {  // lowering each in turn leaves them in order 0..26
        amplen[n] = new Ample(fenster, n, farben[n], stand);
        amplen[n]->lower();
    }
    return amplen;
}
