// A platform for fuzzing: nothing to show, a fixed clock, folders in a private
// temporary directory, dialogs that answer from a script, and a hook at every
// event processing so nested user actions and a step budget can be injected.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Plattform.h"

class FuzzPlattform : public Plattform {
   public:
    std::function<void()> beiEreignissen;
    std::optional<std::string> dialogAntwort;
    int meldungen = 0;

    FuzzPlattform() {
        ordner_ =
            (std::filesystem::temp_directory_path() / ("sudoku_fuzz_" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(ordner_);
    }
    const std::string& Ordner() const { return ordner_; }

    void EreignisseVerarbeiten() override {
        if (beiEreignissen) beiEreignissen();
    }
    void Meldung(std::string_view, std::string_view, MeldungsSymbol) override { ++meldungen; }
    int32_t Tageszeit() override { return 43200; }
    std::string Programmordner() override { return ordner_; }
    std::string Arbeitsordner() override { return ordner_; }
    std::string Heimordner() override { return ordner_; }
    int32_t Fensterhandle() override { return 1; }
    std::optional<std::string> DateiDialog(const DateiDialogAuftrag&) override { return dialogAntwort; }
    bool DokumentOeffnen(std::string_view) override { return true; }

   private:
    std::string ordner_;
};
