// SPDX-License-Identifier: GPL-3.0-or-later
// A cell's accessible interface is Qt's line edit interface written out over the public
// QLineEdit API, with one difference: the attribute run of any offset is the whole text.
// An edit through the interface reaches the window like a typed one (textEdited).
// The quiet is an update handler in front of the platform's own: it drops the text
// events of cells without the focus and hands every other event on.
#include "Zellenzugang.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QSet>

namespace {

QSet<const QObject*>& Zellen() {
    static QSet<const QObject*> zellen;
    return zellen;
}

class Zellenschnittstelle : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
   public:
    explicit Zellenschnittstelle(QLineEdit* feld) : QAccessibleWidget(feld, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (art == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Value) return Feld()->text();
        return QAccessibleWidget::text(art);
    }

    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.editable = !Feld()->isReadOnly();
        zustand.readOnly = Feld()->isReadOnly();
        zustand.selectableText = true;
        return zustand;
    }

    // --- text ----------------------------------------------------------------------
    void selection(int index, int* anfang, int* ende) const override {
        *anfang = *ende = 0;
        if (index != 0 || !Feld()->hasSelectedText()) return;
        *anfang = Feld()->selectionStart();
        *ende = Feld()->selectionEnd();
    }
    int selectionCount() const override { return Feld()->hasSelectedText() ? 1 : 0; }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int index) override {
        if (index == 0) Feld()->deselect();
    }
    void setSelection(int index, int anfang, int ende) override {
        if (index == 0) Feld()->setSelection(anfang, ende - anfang);
    }
    int cursorPosition() const override { return Feld()->cursorPosition(); }
    void setCursorPosition(int position) override { Feld()->setCursorPosition(position); }
    QString text(int anfang, int ende) const override { return Feld()->text().mid(anfang, ende - anfang); }
    int characterCount() const override { return int(Feld()->text().size()); }
    // Measured from the cursor, whose place Qt knows, so margins and scrolling count.
    QRect characterRect(int offset) const override {
        const QString text = Feld()->text();
        if (offset < 0 || offset >= text.size()) return QRect();
        QFontMetrics masse(Feld()->font());
        QRect cursor = Feld()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        int x = cursor.center().x() - masse.horizontalAdvance(text.left(Feld()->cursorPosition())) +
                masse.horizontalAdvance(text.left(offset));
        QRect r(x, cursor.top(), masse.horizontalAdvance(text.mid(offset, 1)), masse.height());
        r.moveTo(Feld()->mapToGlobal(r.topLeft()));
        return r;
    }
    int offsetAtPoint(const QPoint& punkt) const override {
        return Feld()->cursorPositionAt(Feld()->mapFromGlobal(punkt));
    }
    void scrollToSubstring(int, int ende) override { Feld()->setCursorPosition(ende); }
    // The one difference to Qt's own: the run is the whole text, not an empty stretch.
    QString attributes(int, int* anfang, int* ende) const override {
        *anfang = 0;
        *ende = characterCount();
        return QString();
    }

    // --- editing, as if typed ----------------------------------------------------------
    void deleteText(int anfang, int ende) override { replaceText(anfang, ende, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int anfang, int ende, const QString& text) override {
        QString neu = Feld()->text();
        neu.replace(anfang, ende - anfang, text);
        Feld()->setText(neu);
        emit Feld()->textEdited(neu);
    }

   private:
    QLineEdit* Feld() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* ZellenFabrik(const QString&, QObject* objekt) {
    if (Zellen().contains(objekt)) return new Zellenschnittstelle(static_cast<QLineEdit*>(objekt));
    return nullptr;
}

bool Stumm(QAccessibleEvent* ereignis) {
    switch (ereignis->type()) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            break;
        default:
            return false;
    }
    QObject* objekt = ereignis->object();
    return Zellen().contains(objekt) && !static_cast<QWidget*>(objekt)->hasFocus();
}

QAccessible::UpdateHandler davor = nullptr;  // the handler found before this one, normally none

void Filtern(QAccessibleEvent* ereignis) {
    if (Stumm(ereignis)) return;
    // Handing on: with no handler of ours installed, Qt sends the event to the platform.
    QAccessible::installUpdateHandler(davor);
    QAccessible::updateAccessibility(ereignis);
    QAccessible::installUpdateHandler(Filtern);
}

void Aufnehmen(QLineEdit* feld) {
    Zellen().insert(feld);
    QObject::connect(feld, &QObject::destroyed, [](QObject* weg) { Zellen().remove(weg); });
    // An interface Qt made before the cell was known here would stay in its cache.
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(feld);
    if (schnittstelle && !dynamic_cast<Zellenschnittstelle*>(schnittstelle))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(schnittstelle));
}

}  // namespace

void ZellenzugangEinrichten(const std::array<QLineEdit*, 81>& links,
                            const std::array<QLineEdit*, 81>& rechts) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(ZellenFabrik);
        davor = QAccessible::installUpdateHandler(Filtern);
        return true;
    }();
    (void)eingerichtet;
    for (QLineEdit* feld : links) Aufnehmen(feld);
    for (QLineEdit* feld : rechts) Aufnehmen(feld);
}
