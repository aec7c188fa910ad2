// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window on Qt: a view of the model frmSudoku, nothing more. It
// builds the controls at their fixed places, forwards every user event to the
// model and mirrors the model back into the widgets after each reaction and at
// each real event processing. Confirmations ("Gespeichert: ...") stand in its
// title until the board changes (Titelzeile.h). Light colours are painted by the
// window itself, beneath the text boxes; their names and states in words lie over
// them (Ample.h), and Zugang.h names the cells and buttons for screen readers. What
// a reaction changes away from the focus is announced (Ansage.h); the words a reader
// finds in the tree follow once the reaction is over, so a command sends few events.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "Ample.h"
#include "Titelzeile.h"
#include "frmSudoku.h"

class Ansage;
class Knopftasten;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QtPlattform;

class SudokuFenster : public QWidget {
   public:
    // Builds the window, hooks it into the platform, runs the load reaction and
    // shows the model's state. The model and the platform outlive the window.
    SudokuFenster(frmSudoku& form, QtPlattform& plattform);

    // Brings every widget up to the model's state (nothing to do when it has not changed).
    void Spiegeln();

    // The controls, for the tests.
    QLineEdit* EinSudoku(int i) const { return ein_[i]; }
    QLineEdit* AusSudoku(int i) const { return aus_[i]; }
    QPushButton* Schaltflaeche(Knopf knopf) const { return knoepfe_[static_cast<int>(knopf)]; }
    QCheckBox* chkPruefen() const { return chkPruefen_; }
    QComboBox* lstStufe() const { return lstStufe_; }
    QLabel* lblZeit() const { return lblZeit_; }
    QLabel* Label1() const { return label1_; }
    Ansage* Ansager() const { return ansage_; }

   protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

   private:
    void GitterBauen();
    void KnoepfeBauen();
    void AndereBauen();
    void TabFolgeSetzen();

    // Runs the forwarding of one user event as a reaction: the widgets show its result,
    // and what it changed is announced, with the sentence `tun` returns (may be empty).
    void Reagieren(const std::function<std::string()>& tun);

    void ZellenSpiegeln();
    void AmplenSpiegeln();
    void SonstigeSpiegeln();
    void StufeSpiegeln();
    void ZugangSpiegeln();
    Ampelstand Amplenstand() const;

    frmSudoku& form_;
    QtPlattform& plattform_;
    Titelzeile titel_;  // the program's name and the last confirmation
    std::array<QLineEdit*, 81> ein_{};
    std::array<QLineEdit*, 81> aus_{};
    std::array<QPushButton*, kAnzahlKnoepfe> knoepfe_{};
    QCheckBox* chkPruefen_ = nullptr;
    QComboBox* lstStufe_ = nullptr;
    QLabel* lblZeit_ = nullptr;
    QLabel* label1_ = nullptr;
    std::array<Ample*, 27> amplen_{};     // the lights' words, over the painted squares
    Knopftasten* knopftasten_ = nullptr;  // Enter, Esc and the focus around "Abbrechen"
    Ansage* ansage_ = nullptr;
    int reaktionen_ = 0;           // reactions running (they nest while a solver processes events)
    bool zugangVeraltet_ = false;  // the lights' words and the givens' marks lag behind the widgets
    bool amplenGeprueft_ = false;  // a check has coloured the lights at least once

    // What the widgets show now, to touch only what changed.
    uint64_t standGezeigt_ = ~uint64_t{0};
    std::array<std::string, 81> einGezeigt_, ausGezeigt_;
    std::array<uint32_t, 81> farbeGezeigt_{};
    std::array<uint32_t, 27> amplenGezeigt_{};  // rows 0..8, columns 9..17, blocks 18..26
    std::array<bool, 81> vorgabeGesagt_{};      // left cells described as "Vorgabe"
    int16_t stufeGezeigt_ = 0;
};
