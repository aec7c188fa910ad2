// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's file model writes sizes and dates in the system's locale (English under
// LANG=C), not the program's German one, so a proxy in front of it writes those
// two columns anew. Qt sizes the columns for English texts without a margin
// ("405 Bytes" is cut); here each gets the width of its widest text, the names
// the rest, and the dialog grows where that leaves too little for them.
#include "Dateiliste.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QSet>
#include <QStringList>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace {
enum Spalte { kName, kGroesse, kTyp, kDatum };  // the columns of QFileSystemModel

class DeutscheSpalten : public QIdentityProxyModel {
   public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        auto* dateien = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !dateien || (index.column() != kGroesse && index.column() != kDatum))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex quelle = mapToSource(index);
        if (index.column() == kDatum) return ZeitText(dateien->lastModified(quelle));
        return dateien->isDir(quelle) ? QString() : GroesseText(dateien->size(quelle));
    }
};

// The widest of the texts, with the margins an item view puts around a cell's text.
int Breite(const QTreeView& liste, const QStringList& texte) {
    const QFontMetrics masse(liste.font());
    int breite = 0;
    for (const QString& text : texte) breite = std::max(breite, masse.horizontalAdvance(text));
    const int rand = liste.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &liste) + 1;
    return breite + 2 * rand + masse.averageCharWidth();  // a little air between the columns
}

// The types the list shows in its folder now: a few distinct ones, taken from the
// first rows only, so a huge folder costs no time. Before the folder is read, those
// of puzzle files (plain text) and of files unknown.
QStringList Typen(const QTreeView& liste) {
    const QMimeDatabase arten;
    QSet<QString> typen{arten.mimeTypeForName(QStringLiteral("text/plain")).comment(),
                        arten.mimeTypeForName(QStringLiteral("application/octet-stream")).comment()};
    const QAbstractItemModel* modell = liste.model();
    const int zeilen = std::min(modell->rowCount(liste.rootIndex()), 2000);
    for (int z = 0; z < zeilen; ++z)
        typen.insert(modell->index(z, kTyp, liste.rootIndex()).data().toString());
    return QStringList(typen.begin(), typen.end());
}

// What a column needs: room for the widest size and time, and for the types shown.
int Gewuenscht(const QTreeView& liste, int spalte) {
    switch (spalte) {
        case kGroesse:
            return Breite(liste,
                          {GroesseText(1023), GroesseText(1023 * 1024 + 1000), GroesseText(999LL << 30)});
        case kTyp:
            return Breite(liste, Typen(liste));
        default:
            return Breite(liste, {ZeitText(QDateTime(QDate(2000, 12, 28), QTime(20, 58)))});
    }
}

// Size, type and time as wide as their header and texts need, never narrower than
// they are; the names take the rest of the list's width, so no column is out of sight.
void SpaltenBreiten(QTreeView& liste) {
    QHeaderView* kopf = liste.header();
    kopf->setStretchLastSection(false);
    kopf->setSectionResizeMode(kName, QHeaderView::Stretch);
    for (int spalte : {kGroesse, kTyp, kDatum})
        kopf->resizeSection(spalte, std::max({Gewuenscht(liste, spalte), kopf->sectionSizeHint(spalte),
                                              kopf->sectionSize(spalte)}));
}
// Makes the dialog wide enough, as it appears, for names of about 30 characters
// beside the other columns, within the screen.
class Verbreiterung : public QObject {
   public:
    Verbreiterung(QFileDialog& dialog, QTreeView& liste) : QObject(&dialog), dialog_(dialog), liste_(liste) {
        dialog.installEventFilter(this);
    }

   protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt != &dialog_ || ereignis->type() != QEvent::Show) return false;
        QHeaderView* kopf = liste_.header();
        int noetig = Breite(liste_, {QString(30, u'x')}) + 2 * liste_.frameWidth() +
                     liste_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &liste_);
        for (int spalte : {kGroesse, kTyp, kDatum}) noetig += kopf->sectionSize(spalte);
        int breite = dialog_.width() + std::max(0, noetig - liste_.width());
        if (QScreen* schirm = dialog_.screen())
            breite = std::min(breite, schirm->availableGeometry().width());
        if (breite > dialog_.width()) dialog_.resize(breite, dialog_.height());
        return false;
    }

   private:
    QFileDialog& dialog_;
    QTreeView& liste_;
};
}  // namespace

QString GroesseText(qint64 bytes) { return QLocale().formattedDataSize(bytes); }

QString ZeitText(const QDateTime& zeit) { return QLocale().toString(zeit, QLocale::ShortFormat); }

void DateilisteEinrichten(QFileDialog& dialog) {
    auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!liste) return;  // a native dialog shows the platform's own list
    auto* spalten = new DeutscheSpalten(&dialog);
    dialog.setProxyModel(spalten);  // the list's columns start anew at Qt's default width
    SpaltenBreiten(*liste);
    new Verbreiterung(dialog, *liste);
    // The types are known once a folder is read, and each folder may need more room.
    QObject::connect(qobject_cast<QFileSystemModel*>(spalten->sourceModel()),
                     &QFileSystemModel::directoryLoaded, liste, [liste] { SpaltenBreiten(*liste); });
}
