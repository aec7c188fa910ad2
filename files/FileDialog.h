// SPDX-License-Identifier: GPL-3.0-or-later
// FileDialog: the open and save dialogs behind a handful of write-only properties.
// Texts keep the NUL characters the dialog record is built with (a title, extension
// and folder end in one NUL; the filter list is NUL-separated pairs); paths are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class Plattform;

class FileDialog {
   public:
    // Runs Class_Initialize; a folder that cannot be read is reported, never thrown.
    explicit FileDialog(Plattform& plattform);

    void DefaultExt(const std::string& strAktDefaultExt);
    void DefaultFileName(const std::string& strAktDefaultFile);
    void DialogTitle(const std::string& Title);
    std::string FileName() const;
    void Filter(const std::string& aktFilter);
    void Filter1Text(const std::string& FilterText) { strFilterText[1] = FilterText; }
    void Filter2Text(const std::string& FilterText) { strFilterText[2] = FilterText; }
    void Filter3Text(const std::string& FilterText) { strFilterText[3] = FilterText; }
    void Filter4Text(const std::string& FilterText) { strFilterText[4] = FilterText; }
    void Filter5Text(const std::string& FilterText) { strFilterText[5] = FilterText; }
    void Filter1Suffix(const std::string& FilterSuffix) { strFilterSuffix[1] = FilterSuffix; }
    void Filter2Suffix(const std::string& FilterSuffix) { strFilterSuffix[2] = FilterSuffix; }
    void Filter3Suffix(const std::string& FilterSuffix) { strFilterSuffix[3] = FilterSuffix; }
    void Filter4Suffix(const std::string& FilterSuffix) { strFilterSuffix[4] = FilterSuffix; }
    void Filter5Suffix(const std::string& FilterSuffix) { strFilterSuffix[5] = FilterSuffix; }
    void flags(int32_t lngAktFlags) { lngFlags = lngAktFlags; }
    void InitDir(const std::string& strAktInitDir);

    // The chosen path, or the empty text after a cancel or a reported failure.
    // The owner handle must fit 32 bits.
    std::string ShowOpen(int64_t hWndApplication);
    std::string ShowSave(int64_t hWndApplication);

    static constexpr int kPufferLaenge = 512;         // characters of strFileName before a show
    static constexpr int32_t kOeffnenFlags = 6145;    // file and folder must exist, read-only box ticked
    static constexpr int32_t kSpeichernFlags = 2054;  // folder must exist, no read-only box, ask to overwrite

   private:
    friend struct FileDialogEinblick;  // the tests' view of the members

    struct Aktion;
    std::string Zeigen(const Aktion& aktion, int64_t hWndApplication);
    std::string BuildFilter();
    void CheckFlags(const std::string& strIntention);
    void Class_Initialize();

    Plattform& plattform;

    std::string strTitle;
    std::string strFilter;
    int32_t lngFlags = 0;
    std::string strDefaultExt;
    std::string strDefaultFile;
    std::string strInitDir;
    std::array<std::string, 6> strFilterText;  // index n belongs to pair n; 0 is unused
    std::array<std::string, 6> strFilterSuffix;
    std::string strFileName;
    std::string strNull;
};
