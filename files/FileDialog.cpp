// SPDX-License-Identifier: GPL-3.0-or-later
// FileDialog: fills in the defaults of the action, builds the dialog order the way
// the platform reads a C-string record (a text ends at its first NUL, the filter list
// at its first empty entry) and turns every failure into a message box.
#include "FileDialog.h"

#include <limits>
#include <stdexcept>
#include <string_view>

#include "Plattform.h"

namespace {

constexpr char kNul = '\0';

// A text as the platform reads it: up to its first NUL.
std::string BisNull(std::string_view text) { return std::string(text.substr(0, text.find(kNul))); }

// The filter list as the platform reads it: NUL-ended entries up to the first empty one.
std::string FilterListe(std::string_view text) {
    std::string liste;
    size_t pos = 0;
    // The loop ends at an empty entry (a NUL where an entry should start) or at the end of the
    // text; a last entry without its NUL still gets one, so "A\0*.a\0\0rest" becomes "A\0*.a\0".
    while (pos < text.size() && text[pos] != kNul) {
        size_t ende = text.find(kNul, pos);
        if (ende == std::string_view::npos) ende = text.size();
        liste.append(text.substr(pos, ende - pos)).push_back(kNul);
        pos = ende + 1;
    }
    return liste;
}

// Characters of a UTF-8 text (every byte that does not continue a sequence).
size_t Zeichenzahl(std::string_view utf8) {
    // Only bytes of the form 10xxxxxx are skipped, so "ö", which is two bytes, counts as one
    // character.
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A handle out of range throws, and Zeigen turns that into its message box before any dialog
// opens.
int32_t Als32Bit(int64_t handle) {
    if (handle < std::numeric_limits<int32_t>::min() || handle > std::numeric_limits<int32_t>::max())
        throw std::overflow_error("Das Fensterhandle passt nicht in eine 32-Bit-Zahl.");
    return static_cast<int32_t>(handle);
}

}  // namespace

// What distinguishes the two show methods.
struct FileDialog::Aktion {
    bool speichern;
    const char* intention;
    const char* standardTitel;
    const char* fehlerTitel;
};

FileDialog::FileDialog(Plattform& plattform) : plattform(plattform) { Class_Initialize(); }

void FileDialog::Class_Initialize() {
    try {
        // Failures here are reported, not rethrown, so the object is built either way; strFileName
        // starts as kPufferLaenge NULs.
        strNull = std::string(1, kNul);
        strFileName = std::string(kPufferLaenge, kNul);
        strTitle.clear();
        strFilter.clear();
        lngFlags = 0;
        strDefaultExt = strNull;
        strInitDir = plattform.Arbeitsordner() + strNull;
    } catch (const std::exception& e) {
        plattform.Meldung(e.what(), "Error_Class_InitializeSub", MeldungsSymbol::Keines);
    } catch (...) {
        plattform.Meldung("Unbekannter Fehler", "Error_Class_InitializeSub", MeldungsSymbol::Keines);
    }
}

void FileDialog::DefaultExt(const std::string& strAktDefaultExt) {
    strDefaultExt = strAktDefaultExt + strNull;
}
void FileDialog::DefaultFileName(const std::string& strAktDefaultFile) { strDefaultFile = strAktDefaultFile; }
void FileDialog::DialogTitle(const std::string& Title) { strTitle = Title + strNull; }
std::string FileDialog::FileName() const { return strFileName; }
void FileDialog::InitDir(const std::string& strAktInitDir) { strInitDir = strAktInitDir + strNull; }

void FileDialog::Filter(const std::string& aktFilter) {
    // A filter already ending in two NULs is kept; any other gets two appended, so "X" becomes
    // "X\0\0".
    bool endetMitZweiNul = aktFilter.size() >= 2 && aktFilter.ends_with(std::string(2, kNul));
    strFilter = endetMitZweiNul ? aktFilter : aktFilter + strNull + strNull;
}

std::string FileDialog::BuildFilter() {
    std::string text;
    // Index 0 is skipped, and a pair counts only when both its text and its suffix are set.
    for (size_t n = 1; n < strFilterText.size(); ++n) {
        if (strFilterText[n].empty() || strFilterSuffix[n].empty()) continue;
        text += strFilterText[n] + strNull + strFilterSuffix[n] + strNull;
    }
    if (!strFilter.empty()) {
        while (!strFilter.empty() && strFilter.back() == kNul) strFilter.pop_back();
        text = strFilter + strNull + text;
    }
    // Without any filter the list falls back to all files; the two closing NULs give FilterListe
    // the empty entry it stops at.
    if (text.empty()) text = "Alle Dateien" + strNull + "*.*";
    return text + strNull + strNull;
}

void FileDialog::CheckFlags(const std::string& strIntention) {
    // Flags set to anything but 0 win, and only 0 lets the intention choose; an unknown intention
    // is reported and leaves the flags at 0.
    if (lngFlags != 0) return;
    if (strIntention == "Open") {
        lngFlags = kOeffnenFlags;
    } else if (strIntention == "Save") {
        lngFlags = kSpeichernFlags;
    } else {
        plattform.Meldung("Unbekannte Intention: " + strIntention, "CheckFlags", MeldungsSymbol::Fehler);
    }
}

std::string FileDialog::ShowOpen(int64_t hWndApplication) {
    static const Aktion oeffnen{false, "Open", "Datei öffnen", "Error_ShowOpennd Sub"};
    return Zeigen(oeffnen, hWndApplication);
}

std::string FileDialog::ShowSave(int64_t hWndApplication) {
    static const Aktion speichern{true, "Save", "Datei speichern unter", "Error_ShowSavend Sub"};
    return Zeigen(speichern, hWndApplication);
}

std::string FileDialog::Zeigen(const Aktion& aktion, int64_t hWndApplication) {
    try {
        std::string filter = BuildFilter();
        CheckFlags(aktion.intention);
        // DialogTitle stores the title with a NUL, so the default applies only when no title was
        // ever set.
        if (strTitle.empty()) strTitle = aktion.standardTitel + strNull;
        // The limit counts characters, not bytes, so a name of exactly 512 characters passes; the
        // NUL padding is cut off again by BisNull below.
        size_t laenge = Zeichenzahl(strDefaultFile);
        if (laenge > static_cast<size_t>(kPufferLaenge))
            throw std::length_error("Der vorgegebene Dateiname ist länger als 512 Zeichen.");
        strFileName = strDefaultFile + std::string(kPufferLaenge - laenge, kNul);

        DateiDialogAuftrag auftrag;
        auftrag.speichern = aktion.speichern;
        auftrag.besitzer = Als32Bit(hWndApplication);
        auftrag.filter = FilterListe(filter);
        // The first entry of the filter list is preselected.
        auftrag.filterIndex = 1;
        auftrag.titel = BisNull(strTitle);
        auftrag.startordner = BisNull(strInitDir);
        auftrag.standardEndung = BisNull(strDefaultExt);
        auftrag.flags = lngFlags;
        auftrag.dateiname = BisNull(strFileName);

        std::optional<std::string> pfad = plattform.DateiDialog(auftrag);
        // A cancelled or failed dialog leaves an empty name; the result is kept so that FileName()
        // returns it too.
        strFileName = pfad ? BisNull(*pfad) : std::string();
        return strFileName;
    } catch (const std::exception& e) {
        plattform.Meldung(e.what(), aktion.fehlerTitel, MeldungsSymbol::Keines);
    } catch (...) {
        plattform.Meldung("Unbekannter Fehler", aktion.fehlerTitel, MeldungsSymbol::Keines);
    }
    return {};
}
