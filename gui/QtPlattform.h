// SPDX-License-Identifier: GPL-3.0-or-later
// The platform on Qt: event processing, message boxes, notes (the window shows
// them), clock, folders, window handle, file dialogs and the default viewer, with
// a busy pointer while the viewer starts. Texts cross the interface as UTF-8.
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
    ~QtPlattform() override;

    // The main window (owner of dialogs and message boxes), what to run before each
    // real event processing, so the widgets show the model's latest state, and where
    // the window shows a note.
    void FensterSetzen(QWidget* fenster, std::function<void()> vorVerarbeitung,
                       std::function<void(const QString&)> hinweisZeigen = {});
    // After the window has closed: no more events are processed; every later call of
    // EreignisseVerarbeiten runs `jedesMal` instead (to keep a running solver cancelled).
    void Anhalten(std::function<void()> jedesMal);
    bool Angehalten() const { return angehalten_; }
    // The busy pointer that tells a viewer is starting: it stays until the program
    // loses the focus (to the viewer's window, as a rule), at most `StartDauer` ms.
    void StartZeigen();
    bool StartZeigt() const { return startZeigt_; }
    void StartDauerSetzen(int ms) { startMs_ = ms; }  // ten seconds unless a test shortens it

    void EreignisseVerarbeiten() override;
    void EreignisseNachSucheVerarbeiten() override;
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
    void StartBeenden();

    static constexpr unsigned kUhrAlle = 16;  // a power of two
    QElapsedTimer scheibe_;
    int scheibeMs_;
    unsigned aufrufe_ = 0;
    QPointer<QWidget> fenster_;
    std::function<void()> vorVerarbeitung_;
    bool angehalten_ = false;
    std::function<void()> nachHalt_;
    std::function<void(const QString&)> hinweisZeigen_;
    QTimer startUhr_;  // ends the busy pointer
    bool startZeigt_ = false;
    int startMs_ = 10'000;
};
