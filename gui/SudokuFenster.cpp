// SPDX-License-Identifier: GPL-3.0-or-later
// Building the window and forwarding user events to the model. Every forwarded
// event is followed by Spiegeln, so a change the model makes at once (typing
// "12" empties the cell) shows at once. Places come from Anordnung.h.
#include "SudokuFenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <limits>
#include <vector>

#include "Ample.h"
#include "Anordnung.h"
#include "Ansage.h"
#include "Ansagetexte.h"
#include "Fenstersymbol.h"
#include "Knopftasten.h"
#include "QtFarbe.h"
#include "QtPlattform.h"
#include "Stufenstil.h"
#include "Zellentasten.h"
#include "Zellenzugang.h"
#include "Zugang.h"

namespace {
QLineEdit* ZelleBauen(QWidget* eltern, const QRect& rechteck) {
    auto* feld = new QLineEdit(eltern);
    feld->setGeometry(rechteck);
    feld->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    feld->setTextMargins(0, 0, 0, 0);
    feld->setMaxLength(std::numeric_limits<int>::max());  // a cell has no length limit
    return feld;
}
}  // namespace

SudokuFenster::SudokuFenster(frmSudoku& form, QtPlattform& plattform)
    : form_(form), plattform_(plattform), titel_(this, QStringLiteral("Sudoku")) {
    setWindowIcon(Fenstersymbol());
    setFixedSize(kFensterBreite, kFensterHoehe);
    QFont schrift = font();  // small enough for a digit in a 17 x 19 pixel cell
    schrift.setPixelSize(11);
    setFont(schrift);
    GitterBauen();
    ZellenzugangEinrichten(ein_, aus_);  // before anything names a cell for the accessibility bus
    KnoepfeBauen();
    AndereBauen();
    TabFolgeSetzen();
    new Zellentasten(ein_, aus_, this);
    amplen_ = AmplenBauen(this, amplenGezeigt_, Ampelstand::Ungeprueft);
    ansage_ = new Ansage(this, form_);
    ZugangEinrichten(*this);
    aus_[0]->setFocus();
    plattform_.FensterSetzen(
        this, [this] { Spiegeln(); },
        [this](const QString& text) { titel_.HinweisZeigen(text, form_.TextStand()); });
    form_.Form_Load();
    Spiegeln();
}

void SudokuFenster::GitterBauen() {
    for (int i = 0; i < 81; ++i) {
        ein_[i] = ZelleBauen(this, EinZelleRechteck(i));
        aus_[i] = ZelleBauen(this, AusZelleRechteck(i));
        connect(ein_[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            Reagieren([&] {
                einGezeigt_[i] = text.toStdString();
                form_.EinTextSetzen(i, einGezeigt_[i]);
                bool entfernt = form_.EinText(i) != einGezeigt_[i];  // the input check removed it
                return entfernt ? EntferntMeldung(einGezeigt_[i]) : std::string();
            });
        });
        connect(aus_[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            Reagieren([&] {
                ausGezeigt_[i] = text.toStdString();
                form_.AusTextSetzen(i, ausGezeigt_[i]);
                return std::string();
            });
        });
    }
    farbeGezeigt_.fill(kFensterHintergrund);
    amplenGezeigt_.fill(kGruen);
}

void SudokuFenster::KnoepfeBauen() {
    for (const KnopfAnordnung& a : kKnopfAnordnung) {
        auto* knopf = new QPushButton(QString::fromUtf8(a.text), this);
        knopf->setGeometry(TwipsRechteck(a.links, a.oben, a.breite, a.hoehe));
        knoepfe_[static_cast<int>(a.knopf)] = knopf;
        connect(knopf, &QPushButton::clicked, this, [this, k = a.knopf] {
            Reagieren([&] {
                uint64_t texteVorher = form_.TextStand();
                int16_t pruefenVorher = form_.chkPruefen();
                form_.Klick(k);
                ansage_->Nachtragen(PruefenMeldung(pruefenVorher, form_.chkPruefen()));
                return Befehlsmeldung(k, form_, form_.TextStand() != texteVorher);
            });
        });
    }
    Schaltflaeche(Knopf::Command3)->setVisible(false);  // nothing ever shows it
    knopftasten_ =
        new Knopftasten({knoepfe_.begin(), knoepfe_.end()}, Schaltflaeche(Knopf::cmdAbbruch), this);
}

void SudokuFenster::AndereBauen() {
    label1_ = new QLabel(QStringLiteral("Stufe"), this);
    label1_->setGeometry(kLabel1Rechteck);

    lstStufe_ = new QComboBox(this);
    lstStufe_->setGeometry(kLstStufeRechteck);
    lstStufe_->setEditable(true);
    lstStufe_->setInsertPolicy(QComboBox::NoInsert);
    lstStufe_->setCompleter(nullptr);  // the box shows what was typed, nothing Qt completes
    auto* stil = new Stufenstil;
    stil->setParent(lstStufe_);  // setStyle does not take ownership
    lstStufe_->setStyle(stil);
    lstStufe_->addItems({QStringLiteral("leicht"), QStringLiteral("mittel"), QStringLiteral("schwer")});
    lstStufe_->setCurrentIndex(0);
    stufeGezeigt_ = 0;
    connect(lstStufe_, &QComboBox::activated, this, [this](int index) {
        Reagieren([&] {
            stufeGezeigt_ = static_cast<int16_t>(index);
            form_.lstStufeSetzen(stufeGezeigt_);
            return std::string();
        });
    });
    connect(lstStufe_->lineEdit(), &QLineEdit::textEdited, this, [this] {
        Reagieren([&] {
            stufeGezeigt_ = -1;  // an edited text selects no entry
            form_.lstStufeSetzen(-1);
            return std::string();
        });
    });

    lblZeit_ = new QLabel(this);
    lblZeit_->setGeometry(kLblZeitRechteck);

    chkPruefen_ = new QCheckBox(QStringLiteral("Direkter Eingabetest"), this);
    chkPruefen_->setGeometry(kChkPruefenRechteck);
    chkPruefen_->setChecked(true);
    connect(chkPruefen_, &QCheckBox::clicked, this, [this](bool an) {
        Reagieren([&] {
            form_.chkPruefenSetzen(an ? 1 : 0);
            return std::string();
        });
    });
}

void SudokuFenster::Reagieren(const std::function<std::string()>& tun) {
    ++reaktionen_;
    ansage_->Beginnen();
    std::string satz = tun();
    --reaktionen_;
    Spiegeln();
    ansage_->Beenden(std::move(satz));
}

// AusSudoku(0), the left grid, the rest of the right grid, then the other controls.
void SudokuFenster::TabFolgeSetzen() {
    std::vector<QWidget*> folge{aus_[0]};
    folge.insert(folge.end(), ein_.begin(), ein_.end());
    folge.insert(folge.end(), aus_.begin() + 1, aus_.end());
    for (Knopf k : {Knopf::Command1, Knopf::cmdEinAus, Knopf::cmdAusEin, Knopf::cmdTestdaten})
        folge.push_back(Schaltflaeche(k));
    folge.push_back(chkPruefen_);
    for (Knopf k : {Knopf::Command6, Knopf::cmdLeer, Knopf::cmdSpeichern, Knopf::cmdLaden, Knopf::cmdAusgabe,
                    Knopf::Command2, Knopf::Command3, Knopf::cmdErstellen})
        folge.push_back(Schaltflaeche(k));
    folge.push_back(lstStufe_);
    folge.push_back(Schaltflaeche(Knopf::cmdAbbruch));
    for (size_t k = 1; k < folge.size(); ++k) setTabOrder(folge[k - 1], folge[k]);
}

// The lights lie beneath the text boxes: each a filled square with a thin outline.
// The block squares go first; the row and column lights touch them by a pixel.
void SudokuFenster::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.setPen(QPen(Qt::black, 1));
    for (int k = 0; k < 27; ++k) {
        int n = (k + 18) % 27;
        QRect r = AmpleRechteck(n);
        maler.fillRect(r, QtFarbe(amplenGezeigt_[n], palette().color(QPalette::Window)));
        maler.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

// Closing ends the program even while a solver processes events: the platform
// stops handling events and keeps the running solver's cancel flag set.
void SudokuFenster::closeEvent(QCloseEvent* ereignis) {
    frmSudoku* form = &form_;
    form->Abbruch = -1;
    plattform_.Anhalten([form] { form->Abbruch = -1; });
    ereignis->accept();
}
