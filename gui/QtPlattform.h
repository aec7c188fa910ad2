// SPDX-License-Identifier: GPL-3.0-or-later
// The platform on Qt: event processing, message boxes, notes in the window title,
// clock, folders, window handle, file dialogs and the default viewer. Texts cross
// the interface as UTF-8.
// Pending events are handled at most once per slice (15 ms by default); between
// slices EreignisseVerarbeiten only counts, and reads a monotonic clock at every
// 16th call. A slice of 0 handles events at every call.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

#include "Plattform.h"

class QWidget;

class QtPlattform : public Plattform {
   public:
    explicit QtPlattform(int scheibeMs = 15);

    // The main window (owner of dialogs and message boxes) and what to run before
    // each real event processing, so the widgets show the model's latest state.
    void FensterSetzen(QWidget* fenster, std::function<void()> vorVerarbeitung);
    // After the window has closed: no more events are processed; every later call of
    // EreignisseVerarbeiten runs `jedesMal` instead (to keep a running solver cancelled).
    void Anhalten(std::function<void()> jedesMal);
    bool Angehalten() const { return angehalten_; }
    // How long a note stays in the window title (two seconds unless a test shortens it).
    void HinweisDauerSetzen(int ms) { hinweisMs_ = ms; }

    void EreignisseVerarbeiten() override;
    void Meldung(std::string_view text, std::string_view titel, MeldungsSymbol symbol) override;
    void Hinweis(std::string_view text) override;
    int32_t Tageszeit() override;
    std::string Programmordner() override;
    std::string Arbeitsordner() override;
    std::string Heimordner() override;
    std::string Dokumentordner() override;
    std::string Datenordner() override;
    int32_t Fensterhandle() override;
    std::optional<std::string> DateiDialog(const DateiDialogAuftrag& auftrag) override;
    bool DokumentOeffnen(std::string_view pfad) override;

   private:
    static constexpr unsigned kUhrAlle = 16;  // a power of two
    QElapsedTimer scheibe_;
    int scheibeMs_;
    unsigned aufrufe_ = 0;
    QPointer<QWidget> fenster_;
    std::function<void()> vorVerarbeitung_;
    bool angehalten_ = false;
    std::function<void()> nachHalt_;
    QTimer hinweisUhr_;  // ends the note and gives the window its title back
    QString titelVorher_;
    int hinweisMs_ = 2000;
};
