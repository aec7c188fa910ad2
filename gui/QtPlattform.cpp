// SPDX-License-Identifier: GPL-3.0-or-later
// Plattform on Qt. The time slice keeps a solver at full speed: it calls
// EreignisseVerarbeiten once per step, and only one call in each slice pays
// for mirroring the model and running Qt's event processing.
#include "QtPlattform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QString>
#include <QTime>
#include <QUrl>
#include <QWidget>
#include <stdexcept>

#include "Ansage.h"
#include "QtDateiDialog.h"

namespace {
QString AlsQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A folder path in the platform's notation, without a trailing separator unless it is a root.
std::string OrdnerText(const QString& pfad) {
    QString nativ = QDir::toNativeSeparators(pfad);
    while (nativ.size() > 1 && nativ.endsWith(QDir::separator()) && !nativ.endsWith(QStringLiteral(":\\")))
        nativ.chop(1);
    return nativ.toStdString();
}
}  // namespace

QtPlattform::QtPlattform(int scheibeMs) : scheibeMs_(scheibeMs) {
    scheibe_.start();
    hinweisUhr_.setSingleShot(true);
    QObject::connect(&hinweisUhr_, &QTimer::timeout, [this] {
        if (fenster_) fenster_->setWindowTitle(titelVorher_);
    });
}

void QtPlattform::FensterSetzen(QWidget* fenster, std::function<void()> vorVerarbeitung) {
    fenster_ = fenster;
    vorVerarbeitung_ = std::move(vorVerarbeitung);
}

void QtPlattform::Anhalten(std::function<void()> jedesMal) {
    angehalten_ = true;
    nachHalt_ = std::move(jedesMal);
}

void QtPlattform::EreignisseVerarbeiten() {
    if (angehalten_) {
        if (nachHalt_) nachHalt_();
        return;
    }
    if (scheibeMs_ > 0 && (++aufrufe_ & (kUhrAlle - 1)) != 0) return;  // the clock costs more than a step
    if (scheibe_.elapsed() < scheibeMs_) return;
    if (vorVerarbeitung_) vorVerarbeitung_();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    scheibe_.restart();  // the slice counts from the end of the processing
}

void QtPlattform::Meldung(std::string_view text, std::string_view titel, MeldungsSymbol symbol) {
    QMessageBox::Icon icon = symbol == MeldungsSymbol::Fehler ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, AlsQString(titel), AlsQString(text), QMessageBox::Ok, fenster_);
    box.exec();
}

// The window title is the one place that changes without touching a control the
// program's texts are fixed for; a second note replaces the first and starts anew.
void QtPlattform::Hinweis(std::string_view text) {
    if (!fenster_) return;
    if (!hinweisUhr_.isActive()) titelVorher_ = fenster_->windowTitle();
    fenster_->setWindowTitle(AlsQString(text));
    hinweisUhr_.start(hinweisMs_);
    Ansage::Hinweisen(fenster_, text);  // and a screen reader says it
}

int32_t QtPlattform::Tageszeit() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

std::string QtPlattform::Programmordner() { return OrdnerText(QCoreApplication::applicationDirPath()); }

std::string QtPlattform::Arbeitsordner() {
    QString pfad = QDir::currentPath();
    if (pfad.isEmpty()) throw std::runtime_error("Das aktuelle Verzeichnis ist nicht lesbar.");
    return OrdnerText(pfad);
}

std::string QtPlattform::Heimordner() { return OrdnerText(QDir::homePath()); }

std::string QtPlattform::Dokumentordner() {
    return OrdnerText(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

std::string QtPlattform::Datenordner() {
    return OrdnerText(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

int32_t QtPlattform::Fensterhandle() { return fenster_ ? static_cast<int32_t>(fenster_->winId()) : 0; }

std::optional<std::string> QtPlattform::DateiDialog(const DateiDialogAuftrag& auftrag) {
    return QtDateiDialogZeigen(fenster_, auftrag);
}

bool QtPlattform::DokumentOeffnen(std::string_view pfad) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(AlsQString(pfad)));
}
