// SPDX-License-Identifier: GPL-3.0-or-later
// The open and save dialogs on Qt, in place of the platform's common dialogs.
// Flags are the dialog record's OFN_ bits; the filter list comes as NUL-ended
// entries "text, pattern, text, pattern, ..."; paths cross as UTF-8.
#include "QtDateiDialog.h"

#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>

#include "Dateiliste.h"

namespace {
constexpr int32_t kSchreibgeschuetzt = 0x1;       // OFN_READONLY: the read-only box starts ticked
constexpr int32_t kUeberschreibenFragen = 0x2;    // OFN_OVERWRITEPROMPT
constexpr int32_t kOhneSchreibschutz = 0x4;       // OFN_HIDEREADONLY: no read-only box
constexpr int32_t kOrdnerMussExistieren = 0x800;  // OFN_PATHMUSTEXIST
constexpr int32_t kDateiMussExistieren = 0x1000;  // OFN_FILEMUSTEXIST

QString Q(const std::string& text) { return QString::fromStdString(text); }

// "SUD-Dateien\0*.sud\0..." as Qt name filters "SUD-Dateien (*.sud)". Patterns keep
// their order; ";" separates patterns as a blank does for Qt, and "*.*" means every file.
QStringList NamensFilter(const std::string& liste) {
    QStringList teile = Q(liste).split(QChar(u'\0'), Qt::SkipEmptyParts);
    QStringList filter;
    for (qsizetype k = 0; k + 1 < teile.size(); k += 2) {
        QStringList muster = teile[k + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& m : muster)
            m = m.trimmed() == QStringLiteral("*.*") ? QStringLiteral("*") : m.trimmed();
        filter << teile[k] + QStringLiteral(" (") + muster.join(u' ') + u')';
    }
    return filter;
}

// Refuses a choice the flags forbid, as the common dialogs do, and a name the file
// system cannot take, each with a German message, and stays open.
class Dateiwahl : public QFileDialog {
   public:
    Dateiwahl(QWidget* besitzer, const DateiDialogAuftrag& a) : QFileDialog(besitzer), flags_(a.flags) {}

    void accept() override {
        if (VorhandeneDateiWieGetippt()) return;
        QStringList gewaehlt = selectedFiles();
        if (!gewaehlt.isEmpty() && !Erlaubt(QFileInfo(gewaehlt.first()))) return;
        QFileDialog::accept();
    }

    // The chosen file after the dialog was accepted.
    QString Gewaehlt() const {
        if (!wieGetippt_.isEmpty()) return wieGetippt_;
        const QStringList gewaehlt = selectedFiles();
        return gewaehlt.isEmpty() ? QString() : gewaehlt.first();
    }

   private:
    // Opening takes a file named exactly as typed when it exists ("noext" with
    // "Alle Dateien"), before the default extension is tried.
    bool VorhandeneDateiWieGetippt() {
        auto* namensfeld = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (acceptMode() != AcceptOpen || !namensfeld || namensfeld->text().isEmpty()) return false;
        const QFileInfo getippt(directory(), namensfeld->text());
        if (!getippt.isFile()) return false;
        wieGetippt_ = getippt.absoluteFilePath();
        QDialog::accept();  // Qt's own answer would add the extension
        return true;
    }

    bool Erlaubt(const QFileInfo& datei) {
        if (datei.isDir()) return true;  // the dialog changes into it
        if ((flags_ & kOrdnerMussExistieren) && !datei.dir().exists())
            return Ablehnen(QStringLiteral("Der Pfad existiert nicht.\n%1").arg(datei.absolutePath()));
        if ((flags_ & kDateiMussExistieren) && !datei.exists())
            return Ablehnen(QStringLiteral("Die Datei wurde nicht gefunden.\n%1").arg(datei.fileName()));
        // Qt would refuse an over-long new name without a word.
        qsizetype bytes = datei.fileName().toUtf8().size(), hoechstens = NamenslaengeHoechstens(datei.dir());
        if (!datei.exists() && bytes > hoechstens)
            return Ablehnen(
                QStringLiteral("Der Dateiname ist zu lang: erlaubt sind höchstens %1 Bytes, dieser hat "
                               "%2.\n%3")
                    .arg(hoechstens)
                    .arg(bytes)
                    .arg(datei.fileName()));
        return true;
    }
    // The longest name the folder's file system takes, in bytes (255 on most).
    static qsizetype NamenslaengeHoechstens(const QDir& ordner) {
        long laenge = pathconf(QFile::encodeName(ordner.absolutePath()).constData(), _PC_NAME_MAX);
        return laenge > 0 ? laenge : 255;
    }
    bool Ablehnen(const QString& grund) {
        QMessageBox::warning(this, windowTitle(), grund);
        return false;
    }
    int32_t flags_;
    QString wieGetippt_;
};

// The read-only box of the common dialogs; shown unless hidden, never read back.
void SchreibschutzZeigen(QFileDialog& dialog, int32_t flags) {
    if (flags & kOhneSchreibschutz) return;
    auto* raster = qobject_cast<QGridLayout*>(dialog.layout());
    if (!raster) return;
    auto* box = new QCheckBox(QStringLiteral("Schreibgeschützt öffnen"), &dialog);
    box->setObjectName(QStringLiteral("Schreibschutz"));
    box->setChecked(flags & kSchreibgeschuetzt);
    raster->addWidget(box, raster->rowCount(), 0, 1, raster->columnCount());
}
}  // namespace

std::optional<std::string> QtDateiDialogZeigen(QWidget* besitzer, const DateiDialogAuftrag& auftrag) {
    Dateiwahl dialog(besitzer, auftrag);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    DateilisteEinrichten(dialog);
    dialog.setWindowTitle(Q(auftrag.titel));
    dialog.setDirectory(Q(auftrag.startordner));
    dialog.setAcceptMode(auftrag.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    bool mussExistieren = !auftrag.speichern && (auftrag.flags & kDateiMussExistieren);
    dialog.setFileMode(mussExistieren ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(auftrag.flags & kUeberschreibenFragen));
    dialog.setDefaultSuffix(Q(auftrag.standardEndung));

    QStringList filter = NamensFilter(auftrag.filter);
    dialog.setNameFilters(filter);
    if (auftrag.filterIndex >= 1 && auftrag.filterIndex <= filter.size())
        dialog.selectNameFilter(filter[auftrag.filterIndex - 1]);
    if (!auftrag.dateiname.empty()) dialog.selectFile(Q(auftrag.dateiname));
    SchreibschutzZeigen(dialog, auftrag.flags);

    if (dialog.exec() != QDialog::Accepted || dialog.Gewaehlt().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(dialog.Gewaehlt()).toStdString();
}
