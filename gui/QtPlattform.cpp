// SPDX-License-Identifier: GPL-3.0-or-later
// Plattform on Qt. The time slice keeps a solver at full speed: it calls
// EreignisseVerarbeiten once per step, and only one call in each slice pays
// for mirroring the model and running Qt's event processing.
#include "QtPlattform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QString>
#include <QTime>
#include <QUrl>
#include <QWidget>
#include <stdexcept>

#include "Ansage.h"
#include "Dialogende.h"
#include "QtDateiDialog.h"
#include "Wertruhe.h"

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
    if (auto* anwendung = qobject_cast<QApplication*>(QCoreApplication::instance()))
        DialogendeBeobachten(*anwendung);  // the window is active again after each box and dialog
    WertruheEinrichten();                  // typing a name into the file dialog floods no screen reader
    startUhr_.setSingleShot(true);
    QObject::connect(&startUhr_, &QTimer::timeout, [this] { StartBeenden(); });
    if (qGuiApp)  // the viewer's window took the focus: it has started
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &startUhr_,
                         [this](Qt::ApplicationState zustand) {
                             if (zustand != Qt::ApplicationActive) StartBeenden();
                         });
}

QtPlattform::~QtPlattform() { StartBeenden(); }

void QtPlattform::FensterSetzen(QWidget* fenster, std::function<void()> vorVerarbeitung,
                                std::function<void(const QString&)> hinweisZeigen) {
    fenster_ = fenster;
    vorVerarbeitung_ = std::move(vorVerarbeitung);
    hinweisZeigen_ = std::move(hinweisZeigen);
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

void QtPlattform::EreignisseNachSucheVerarbeiten() {
    aufrufe_ = kUhrAlle - 1;  // the call below reads the clock
    EreignisseVerarbeiten();
}

void QtPlattform::Meldung(std::string_view text, std::string_view titel, MeldungsSymbol symbol) {
    QMessageBox::Icon icon = symbol == MeldungsSymbol::Fehler ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(icon, AlsQString(titel), AlsQString(text), QMessageBox::Ok, fenster_);
    box.exec();
}

// The window decides where a note stands (its title: Titelzeile.h).
void QtPlattform::Hinweis(std::string_view text) {
    if (!fenster_) return;
    if (hinweisZeigen_) hinweisZeigen_(AlsQString(text));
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

// A browser can take seconds to show its window; the busy pointer says meanwhile
// that the click was taken. The user can go on working all the same.
bool QtPlattform::DokumentOeffnen(std::string_view pfad) {
    const bool gestartet = QDesktopServices::openUrl(QUrl::fromLocalFile(AlsQString(pfad)));
    if (gestartet) StartZeigen();
    return gestartet;
}

void QtPlattform::StartZeigen() {
    if (!startZeigt_) QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    startZeigt_ = true;
    startUhr_.start(startMs_);  // a second start waits anew
}

void QtPlattform::StartBeenden() {
    startUhr_.stop();
    if (!startZeigt_) return;
    startZeigt_ = false;
    QGuiApplication::restoreOverrideCursor();
}
