// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader and a pointing user meet it: the accessible tree
// read through QAccessible (names, roles, descriptions, relations, the cells' text)
// and the tooltips shown where the user points. That a changed light tells the
// accessibility bus needs a bus: the end-to-end journey "vorleser" listens for it,
// and the journey "orca" hears what Orca makes of it all.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolTip>
#include <map>
#include <set>
#include <vector>

#include "Ereignistabelle.h"
#include "QtFenster.h"
#include "Wertruhe.h"

namespace {

// A light's name: its unit and the state its colour shows.
const QRegularExpression kAmpleName(
    QString::fromUtf8("^((?:Zeile|Spalte|Block) [1-9]): ((?:zuletzt )?(?:doppelte Ziffer|unvollständig|"
                      "vollständig)(?:, Eingabetest aus)?|noch nicht geprüft)$"));

class Zugang : public QtFenster {
   protected:
    static QAccessibleInterface* Von(QObject* objekt) {
        return QAccessible::queryAccessibleInterface(objekt);
    }

    // The window's tree as a screen reader walks it: every node below the window.
    std::vector<QAccessibleInterface*> Baum() {
        std::vector<QAccessibleInterface*> knoten, offen{Von(&fenster)};
        while (!offen.empty()) {
            QAccessibleInterface* k = offen.back();
            offen.pop_back();
            for (int c = 0; c < k->childCount(); ++c) {
                knoten.push_back(k->child(c));
                offen.push_back(k->child(c));
            }
        }
        return knoten;
    }

    // The lights among the window's children, by unit ("Zeile 1").
    std::map<QString, QAccessibleInterface*> Amplen() {
        std::map<QString, QAccessibleInterface*> amplen;
        for (QAccessibleInterface* k : Baum()) {
            QRegularExpressionMatch treffer = kAmpleName.match(k->text(QAccessible::Name));
            if (k->role() == QAccessible::StaticText && treffer.hasMatch()) amplen[treffer.captured(1)] = k;
        }
        return amplen;
    }
    // The state a light's name gives, as a reader reviewing the screen hears it.
    QString Zustand(const QString& einheit) {
        return kAmpleName.match(Amplen().at(einheit)->text(QAccessible::Name)).captured(2);
    }

    // The tooltip the window shows when the pointer rests at a point.
    QString TooltipBei(QPoint punkt) {
        QWidget* darunter = fenster.childAt(punkt);
        if (!darunter) return QString();
        QPoint innen = darunter->mapFrom(&fenster, punkt);
        QHelpEvent frage(QEvent::ToolTip, innen, darunter->mapToGlobal(innen));
        QApplication::sendEvent(darunter, &frage);
        QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    }
};

// Light n's name, as the layout numbers the lights (rows 0..8, columns 9..17, blocks 18..26).
QString AmpleNameVon(int n) {
    static const char* const arten[] = {"Zeile", "Spalte", "Block"};
    return QString("%1 %2").arg(arten[n / 9]).arg(n % 9 + 1);
}

QString WorteFuer(const QColor& farbe) {
    if (farbe == kQtRot) return QString::fromUtf8("doppelte Ziffer");
    if (farbe == kQtGelb) return QString::fromUtf8("unvollständig");
    if (farbe == kQtGruen) return QString::fromUtf8("vollständig");
    return "keine Ampelfarbe";
}

TEST_F(Zugang, JedeZelleNenntGitterZeileUndSpalte) {
    struct Fall {
        bool links;
        int i;
        const char* name;
    };
    const Fall faelle[] = {
        {true, 0, "Links, Zeile 1, Spalte 1"},    {true, 24, "Links, Zeile 3, Spalte 7"},
        {false, 24, "Rechts, Zeile 3, Spalte 7"}, {false, 80, "Rechts, Zeile 9, Spalte 9"},
        {true, 72, "Links, Zeile 9, Spalte 1"},
    };
    for (const Fall& f : faelle) {
        QLineEdit* zelle = f.links ? fenster.EinSudoku(f.i) : fenster.AusSudoku(f.i);
        EXPECT_EQ(Von(zelle)->text(QAccessible::Name), QString::fromUtf8(f.name));
    }

    // Walking the tree: 162 cells and the level box's field, each with a name of its own.
    std::set<QString> namen;
    int felder = 0, zellen = 0;
    for (QAccessibleInterface* k : Baum()) {
        if (k->role() != QAccessible::EditableText) continue;
        ++felder;
        QString name = k->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << "ein Textfeld ohne Namen";
        EXPECT_TRUE(namen.insert(name).second) << name.toStdString() << " kommt zweimal vor";
        zellen += name.startsWith("Links, ") || name.startsWith("Rechts, ");
    }
    EXPECT_EQ(zellen, 162);
    EXPECT_EQ(felder, 163);
    EXPECT_TRUE(namen.count("Stufe"));
}

// "-->" makes the typed digits givens; "Leeren" takes that back; "Test" brings its own.
TEST_F(Zugang, VorgabenSagenEsSolangeSieHellgruenSind) {
    EreignistabelleVerdrahten(form);
    auto vorgaben = [&] {
        std::set<int> zellen;
        for (int i = 0; i < 81; ++i) {
            QString beschreibung = Von(fenster.EinSudoku(i))->text(QAccessible::Description);
            if (beschreibung == "Vorgabe")
                zellen.insert(i);
            else
                EXPECT_TRUE(beschreibung.isEmpty()) << i << ": " << beschreibung.toStdString();
            EXPECT_TRUE(Von(fenster.AusSudoku(i))->text(QAccessible::Description).isEmpty()) << i;
        }
        return zellen;
    };
    EXPECT_EQ(vorgaben(), std::set<int>{});

    QTest::keyClicks(fenster.EinSudoku(3), "7");
    QTest::keyClicks(fenster.EinSudoku(50), "2");
    QTest::mouseClick(fenster.Schaltflaeche(Knopf::cmdEinAus), Qt::LeftButton);
    EXPECT_EQ(vorgaben(), (std::set<int>{3, 50}));

    QTest::mouseClick(fenster.Schaltflaeche(Knopf::cmdLeer), Qt::LeftButton);
    EXPECT_EQ(vorgaben(), std::set<int>{});

    QTest::mouseClick(fenster.Schaltflaeche(Knopf::cmdTestdaten), Qt::LeftButton);
    EXPECT_EQ(vorgaben().size(), 21u);
    EXPECT_TRUE(vorgaben().count(80));
}

TEST_F(Zugang, AmplenSagenInWortenWasIhreFarbeZeigt) {
    std::map<QString, QAccessibleInterface*> amplen = Amplen();
    ASSERT_EQ(amplen.size(), 27u);
    for (int n = 0; n < 27; ++n) {
        ASSERT_TRUE(amplen.count(AmpleNameVon(n))) << AmpleNameVon(n).toStdString();
        EXPECT_EQ(amplen[AmpleNameVon(n)]->rect(),
                  QRect(fenster.mapToGlobal(AmpleRechteck(n).topLeft()), AmpleRechteck(n).size()));
    }
    auto wortUndFarbeStimmen = [&](const char* wann) {
        for (int n = 0; n < 27; ++n)
            EXPECT_EQ(Zustand(AmpleNameVon(n)), WorteFuer(Ample(n)))
                << wann << ": " << AmpleNameVon(n).toStdString();
    };
    // Green at start, yet no unit is complete: the words say that nothing was checked.
    for (int n = 0; n < 27; ++n) {
        EXPECT_EQ(Ample(n), kQtGruen) << n;
        EXPECT_EQ(Zustand(AmpleNameVon(n)), QString::fromUtf8("noch nicht geprüft")) << n;
    }

    QTest::keyClicks(fenster.EinSudoku(0), "5");
    wortUndFarbeStimmen("nach der ersten 5");
    QTest::keyClicks(fenster.EinSudoku(1), "5");  // a second 5 in row 1 and block 1
    EXPECT_EQ(Zustand("Zeile 1"), "doppelte Ziffer");
    EXPECT_EQ(Zustand("Block 1"), "doppelte Ziffer");
    EXPECT_EQ(Zustand("Spalte 2"), QString::fromUtf8("unvollständig"));
    wortUndFarbeStimmen("nach der zweiten 5");
}

TEST_F(Zugang, WerAufEineAmpleZeigtLiestIhrenZustand) {
    QTest::keyClicks(fenster.EinSudoku(0), "5");
    QTest::keyClicks(fenster.EinSudoku(1), "5");
    // Points of the lights that no text box covers: the squares beside and below the
    // grid, and a block's frame left of its first column of cells.
    EXPECT_EQ(TooltipBei(AmpleRechteck(0).center()), "Zeile 1: doppelte Ziffer");
    EXPECT_EQ(TooltipBei(AmpleRechteck(9 + 8).center()), QString::fromUtf8("Spalte 9: unvollständig"));
    EXPECT_EQ(TooltipBei(AmpleRechteck(18).topLeft() + QPoint(4, 40)), "Block 1: doppelte Ziffer");
    EXPECT_EQ(TooltipBei(AmpleRechteck(18 + 4).topLeft() + QPoint(4, 40)),
              QString::fromUtf8("Block 5: unvollständig"));
    // A cell over a block still belongs to the cell.
    EXPECT_EQ(fenster.childAt(fenster.EinSudoku(40)->geometry().center()), fenster.EinSudoku(40));
}

// With the box unchecked, as during a solver run, the lights stay still: the words say
// that they are not checked, or what the last check found, and stay as they are while
// the grid changes. Checking the box brings words and colours up to date at once.
TEST_F(Zugang, AbgehakteKontrolleHaeltAuchDieWorteStill) {
    QTest::mouseClick(fenster.chkPruefen(), Qt::LeftButton);
    ASSERT_EQ(form.chkPruefen(), 0);
    QTest::keyClicks(fenster.EinSudoku(0), "5");
    QTest::keyClicks(fenster.EinSudoku(1), "5");
    EXPECT_EQ(Zustand("Zeile 1"), QString::fromUtf8("noch nicht geprüft"));
    EXPECT_EQ(TooltipBei(AmpleRechteck(0).center()), QString::fromUtf8("Zeile 1: noch nicht geprüft"));

    QTest::mouseClick(fenster.chkPruefen(), Qt::LeftButton);
    EXPECT_EQ(Zustand("Zeile 1"), "doppelte Ziffer");
    EXPECT_EQ(Zustand("Zeile 2"), QString::fromUtf8("unvollständig"));
    EXPECT_EQ(WorteFuer(Ample(0)), "doppelte Ziffer");

    QTest::mouseClick(fenster.chkPruefen(), Qt::LeftButton);
    ASSERT_EQ(form.chkPruefen(), 0);
    QTest::keyClicks(fenster.EinSudoku(0), "4");  // row 1 holds no repeat now, but its light stands
    const QString stehend[][2] = {{"Zeile 1", "zuletzt doppelte Ziffer, Eingabetest aus"},
                                  {"Block 1", "zuletzt doppelte Ziffer, Eingabetest aus"},
                                  {"Zeile 2", "zuletzt unvollständig, Eingabetest aus"}};
    for (const auto& [einheit, worte] : stehend) EXPECT_EQ(Zustand(einheit), worte) << einheit.toStdString();
    EXPECT_EQ(WorteFuer(Ample(0)), "doppelte Ziffer");
    EXPECT_EQ(TooltipBei(AmpleRechteck(0).center()),
              QString::fromUtf8("Zeile 1: zuletzt doppelte Ziffer, Eingabetest aus"));

    QTest::mouseClick(fenster.chkPruefen(), Qt::LeftButton);
    EXPECT_EQ(Zustand("Zeile 1"), QString::fromUtf8("unvollständig"));
    EXPECT_EQ(WorteFuer(Ample(0)), QString::fromUtf8("unvollständig"));
}

// Every button says what it does to which grid and whether that can be undone: two
// sentences, on two lines in the tooltip and one after the other in the description.
TEST_F(Zugang, KnoepfeErklaerenSich) {
    struct Fall {
        Knopf knopf;
        const char* name;
        const char* was;
        const char* folge;
    };
    const char* endgueltig = "lässt sich nicht rückgängig machen.";
    const Fall faelle[] = {
        {Knopf::cmdEinAus, "Pfeil nach rechts",
         "Linkes Gitter ins rechte kopieren; seine Ziffern werden Vorgaben.",
         "Überschreibt das rechte Gitter und "},
        {Knopf::cmdAusEin, "Pfeil nach links", "Rätsel aus dem rechten Gitter ins linke kopieren.",
         "Überschreibt das linke Gitter und "},
        {Knopf::cmdTestdaten, "Test", "Ein festes Testrätsel in beide Gitter laden.",
         "Überschreibt beide Gitter und "},
        {Knopf::cmdErstellen, "Erstellen", "Ein neues Rätsel der gewählten Stufe in beide Gitter schreiben.",
         "Überschreibt beide Gitter und "},
        // Typed digits are not overwritten: Probieren tries only above them, and the search
        // empties them when it steps back, or fails.
        {Knopf::Command6, "Probieren",
         "Rätsel durch Probieren lösen: füllt die Zellen links, die rechts leer sind.",
         "Eine dort getippte Ziffer gilt als schon probiert, es versucht nur höhere; eine richtige endet so "
         "in einem Abbruch. Lässt sich nicht rückgängig machen."},
        {Knopf::Command2, "Ausschluß",
         "Rätsel durch Ausschließen von Kandidaten lösen: füllt die Zellen links, die rechts leer sind.",
         "Eine dort getippte Ziffer ist eine Sackgasse: Die Suche leert sie beim Zurückgehen oder endet mit "
         "„Fehlerhafte Daten“. Lässt sich nicht rückgängig machen."},
        {Knopf::cmdAbbruch, "Abbrechen", "Laufendes Lösen oder Erstellen anhalten (Esc).",
         "Das linke Gitter behält, was bis dahin eingetragen ist."},
        {Knopf::cmdSpeichern, "Speichern", "Nur das rechte Gitter als Rätsel in eine Datei speichern.",
         "Ändert kein Gitter. Getippte Ziffern vorher mit --> nach rechts kopieren."},
        {Knopf::cmdLaden, "Laden", "Ein Rätsel aus einer Datei in beide Gitter laden.",
         "Überschreibt beide Gitter und "},
        {Knopf::cmdAusgabe, "Ausgabe", "Linkes Gitter als HTML-Seite speichern und im Browser zeigen.",
         "Ändert kein Gitter."},
        {Knopf::cmdLeer, "Leeren", "Beide Gitter leeren.", "Lässt sich nicht rückgängig machen."},
        {Knopf::Command1, "Drehen", "Linkes Gitter an der Diagonale gespiegelt ins rechte schreiben.",
         "Überschreibt das rechte Gitter und "},
    };
    std::set<Knopf> erklaert;
    for (const Fall& f : faelle) {
        QString folge = QString::fromUtf8(f.folge);
        if (folge.endsWith(u' ')) folge += QString::fromUtf8(endgueltig);
        const QString was = QString::fromUtf8(f.was);
        QPushButton* knopf = fenster.Schaltflaeche(f.knopf);
        QAccessibleInterface* schnittstelle = Von(knopf);
        EXPECT_EQ(schnittstelle->role(), QAccessible::PushButton);
        EXPECT_EQ(schnittstelle->text(QAccessible::Name), QString::fromUtf8(f.name));
        EXPECT_EQ(schnittstelle->text(QAccessible::Description), was + u' ' + folge) << f.name;
        EXPECT_EQ(knopf->toolTip(), was + u'\n' + folge) << f.name;
        if (knopf->isVisible()) {
            EXPECT_EQ(TooltipBei(knopf->geometry().center()), knopf->toolTip()) << f.name;
        }
        erklaert.insert(f.knopf);
    }
    // Only the invisible "test" is left without a hint.
    for (int k = 0; k < kAnzahlKnoepfe; ++k) {
        if (!erklaert.count(Knopf(k))) {
            EXPECT_EQ(Knopf(k), Knopf::Command3);
        }
    }
    // The captions themselves stay as they are.
    EXPECT_EQ(fenster.Schaltflaeche(Knopf::cmdEinAus)->text(), "-->");
    EXPECT_EQ(fenster.Schaltflaeche(Knopf::cmdAusEin)->text(), "<--");
}

// The check box and the level box explain themselves as the buttons do; the level box's
// field, which a reader may meet as the focus, says the same.
TEST_F(Zugang, KontrollkaestchenUndStufeErklaerenSich) {
    struct Fall {
        QWidget* widget;
        const char* was;
        const char* folge;
    };
    const Fall faelle[] = {
        {fenster.chkPruefen(),
         "Nach jeder Eingabe zeigen die Ampeln, welche Zeilen, Spalten und Blöcke vollständig sind, "
         "unvollständig oder mit doppelter Ziffer.",
         "Ausgeschaltet bleiben die Ampeln stehen; die Löser schalten es im Lauf aus und am Ende wieder "
         "ein."},
        {fenster.lstStufe(), "Stufe des Rätsels, das Erstellen schreibt.",
         "Leicht 30, mittel 25, schwer 20 Vorgaben."},
        {fenster.lstStufe()->lineEdit(), "Stufe des Rätsels, das Erstellen schreibt.",
         "Leicht 30, mittel 25, schwer 20 Vorgaben."},
    };
    for (const Fall& f : faelle) {
        const QString was = QString::fromUtf8(f.was), folge = QString::fromUtf8(f.folge);
        EXPECT_EQ(Von(f.widget)->text(QAccessible::Description), was + u' ' + folge) << f.was;
    }
    EXPECT_EQ(fenster.chkPruefen()->toolTip(),
              QString::fromUtf8(faelle[0].was) + u'\n' + QString::fromUtf8(faelle[0].folge));
    EXPECT_EQ(TooltipBei(fenster.lstStufe()->geometry().center()), fenster.lstStufe()->toolTip());
    EXPECT_TRUE(fenster.lstStufe()->toolTip().startsWith(QString::fromUtf8(faelle[1].was) + u'\n'));
}

// A combo box's value change is dropped while the box is hidden, or when it repeats what
// the box last reported: the file dialog's "Suchen in" sends one for each file its model
// learns about, and many more while it is set up. Everything else passes.
TEST(Wertruhe, NurWiederholteOderVersteckteWerteEinerAuswahlFallenWeg) {
    QComboBox a, b, versteckt;
    QLineEdit feld;
    for (QWidget* w : std::initializer_list<QWidget*>{&a, &b, &feld}) w->show();
    struct Fall {
        QObject* objekt;
        QAccessible::Event art;
        const char* wert;
        bool weg;
    };
    const Fall faelle[] = {
        {&a, QAccessible::ValueChanged, "/home", false},  // the first report of a box
        {&a, QAccessible::ValueChanged, "/home", true},
        {&a, QAccessible::ValueChanged, "/home", true},
        {&b, QAccessible::ValueChanged, "/home", false},  // each box for itself
        {&a, QAccessible::ValueChanged, "/tmp", false},   // a new value
        {&a, QAccessible::ValueChanged, "/home", false},
        {&a, QAccessible::NameChanged, "", false},       // other events of the box
        {&feld, QAccessible::ValueChanged, "5", false},  // not a combo box
        {&feld, QAccessible::ValueChanged, "5", false},
        {&versteckt, QAccessible::ValueChanged, "/home", true},  // a hidden box says nothing
        {&versteckt, QAccessible::ValueChanged, "", true},
    };
    for (const Fall& f : faelle) {
        if (f.art == QAccessible::ValueChanged) {
            QAccessibleValueChangeEvent ereignis(f.objekt, QString::fromUtf8(f.wert));
            EXPECT_EQ(WertWiederholt(&ereignis), f.weg)
                << f.objekt->metaObject()->className() << " " << f.wert;
        } else {
            QAccessibleEvent ereignis(f.objekt, f.art);
            EXPECT_EQ(WertWiederholt(&ereignis), f.weg) << f.art;
        }
    }
    versteckt.show();  // shown, its first report passes: nothing reached a reader before
    QAccessibleValueChangeEvent gezeigt(&versteckt, QStringLiteral("/home"));
    EXPECT_FALSE(WertWiederholt(&gezeigt));
    {
        QComboBox neu;  // a new box, maybe where a gone one stood: its first report passes
        neu.show();
        QAccessibleValueChangeEvent ereignis(&neu, QStringLiteral("/tmp"));
        EXPECT_FALSE(WertWiederholt(&ereignis));
        EXPECT_TRUE(WertWiederholt(&ereignis));
    }
    QComboBox danach;
    danach.show();
    QAccessibleValueChangeEvent ereignis(&danach, QStringLiteral("/tmp"));
    EXPECT_FALSE(WertWiederholt(&ereignis));
}

// On Linux a combo box's name is its text ("leicht"); the label "Stufe" names it by relation.
TEST_F(Zugang, StufeIstNachIhremEtikettBenannt) {
    QAccessibleInterface* box = Von(fenster.lstStufe());
    EXPECT_EQ(box->role(), QAccessible::ComboBox);
    const auto etiketten = box->relations(QAccessible::Label);  // the objects that label the box
    ASSERT_EQ(etiketten.size(), 1);
    EXPECT_EQ(etiketten[0].first->object(), fenster.Label1());
    EXPECT_EQ(etiketten[0].first->text(QAccessible::Name), "Stufe");
    EXPECT_EQ(fenster.Label1()->text(), "Stufe");  // the caption stays as it is
}

// A reader reads a focused cell's line as runs of text attributes: the run at any offset
// must cover the text, or the digit is left out.
TEST_F(Zugang, ZelleLiestSichAlsEinStueckText) {
    QTest::keyClicks(fenster.EinSudoku(10), "7");
    QTest::keyClicks(fenster.AusSudoku(11), "2.5");
    struct Fall {
        QLineEdit* zelle;
        QString text;
    };
    for (const Fall& f : {Fall{fenster.EinSudoku(10), "7"}, Fall{fenster.AusSudoku(11), "2.5"},
                          Fall{fenster.EinSudoku(12), ""}}) {
        QAccessibleInterface* zelle = Von(f.zelle);
        QAccessibleTextInterface* text = zelle->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(zelle->role(), QAccessible::EditableText);
        EXPECT_TRUE(zelle->state().editable);
        EXPECT_EQ(zelle->text(QAccessible::Value), f.text);
        EXPECT_EQ(text->characterCount(), f.text.size());
        EXPECT_EQ(text->text(0, text->characterCount()), f.text);
        for (int offset = 0; offset <= f.text.size(); ++offset) {
            int anfang = -1, ende = -1;
            text->attributes(offset, &anfang, &ende);
            EXPECT_EQ(anfang, 0) << f.text.toStdString() << " at " << offset;
            EXPECT_EQ(ende, f.text.size()) << f.text.toStdString() << " at " << offset;
        }
        int anfang = -1, ende = -1;
        EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &anfang, &ende), f.text);
    }
    // Selecting through the interface selects in the cell, as a click does.
    QAccessibleTextInterface* text = Von(fenster.EinSudoku(10))->textInterface();
    text->setSelection(0, 0, 1);
    EXPECT_EQ(fenster.EinSudoku(10)->selectedText(), "7");
    EXPECT_EQ(text->selectionCount(), 1);
}

// Editing through the interface reaches the model as typing does, input check included.
TEST_F(Zugang, ZelleBearbeitenWieGetippt) {
    QAccessibleEditableTextInterface* zelle = Von(fenster.EinSudoku(0))->editableTextInterface();
    ASSERT_NE(zelle, nullptr);
    zelle->insertText(0, "5");
    EXPECT_EQ(form.EinText(0), "5");
    zelle->insertText(1, "3");  // 53 is above 9: removed
    EXPECT_EQ(form.EinText(0), "");
    EXPECT_EQ(fenster.EinSudoku(0)->text(), "");
    Von(fenster.AusSudoku(4))->editableTextInterface()->replaceText(0, 0, "8");
    EXPECT_EQ(form.AusText(4), "8");
}

}  // namespace
