#pragma once

#include "nlib/core/TNLSet.h"
#include "nlib/util/TNLEvent.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class QMimeData;
class QObject;

namespace nlib {

class TNLDropFiles;

/// What a drop would do; the numbers of the platform's drop effects (none 0, copy 1, move 2,
/// link 4), which Qt's drop actions share.
enum class TNLDropEffect : uint8_t { deNone, deCopy, deMove, deLink };
int DropEffectValue(TNLDropEffect effect);
/// 0 none, 1 copy, 2 and 3 move, 4 link; anything else none.
TNLDropEffect DropEffectOf(int value);
Qt::DropAction DropActionOf(TNLDropEffect effect);

/// The keys and mouse buttons held during a drag.
enum class TShiftStateItem : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle };
using TShiftState = TNLSet<TShiftStateItem>;
TShiftState ShiftStateOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons);

using TNLDragDropEvent =
    TNLEvent<void(TNLDropFiles* ASender, TShiftState AKeyState, QPoint AMousePos, TNLDropEffect& ADropEffect)>;
using TNLDropNotifyEvent = TNLEvent<void(TNLDropFiles* ASender)>;

/// Makes a widget a drop target for files: while Enabled and a Control is set, the control
/// accepts drops and an event filter hands enter, over, leave and drop to the events with the
/// key state, the screen position and an effect they may change. The names of the dragged
/// files are read once when a drag enters: local files only, each name whole (URLs that are not
/// local files are left out). A failing handler refuses the drag or the drop; its error goes to
/// the application's exception handling. GUI thread only; the control is not owned.
class TNLDropFiles {
public:
    TNLDropFiles();
    ~TNLDropFiles();
    TNLDropFiles(const TNLDropFiles&) = delete;
    TNLDropFiles& operator=(const TNLDropFiles&) = delete;

    QWidget* Control() const { return m_control; }
    /// Revokes the registration of the old control first, then registers the new one.
    void SetControl(QWidget* control);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool Initialized() const { return m_initialized; }
    QWidget* RegisteredHandle() const { return m_registered; }
    /// Moves the registration to the control when the registered widget is another one.
    void UpdateDragDropRegistration();
    const QStringList& DroppedFiles() const { return m_droppedFiles; }

    TNLDragDropEvent OnDrop;
    TNLDragDropEvent OnDragOver;
    TNLDragDropEvent OnDragEnter;
    TNLDropNotifyEvent OnDragLeave;

    /// The four steps as the event filter runs them; false means refused (a failing handler).
    bool DragEnter(const QMimeData* data, TShiftState keyState, QPoint point, TNLDropEffect& effect);
    bool DragOver(TShiftState keyState, QPoint point, TNLDropEffect& effect);
    void DragLeave();
    bool Drop(TShiftState keyState, QPoint point, TNLDropEffect& effect);

    /// The local file names of the data, in order, each whole; empty without any.
    static QStringList GetFilenamesFromDataObject(const QMimeData* data);

private:
    class Filter;
    void ApplyRegistration();
    void Revoke();
    bool Guarded(const TNLDragDropEvent& event, TShiftState keyState, QPoint point, TNLDropEffect& effect);

    QPointer<QWidget> m_control;
    bool m_enabled = true;
    bool m_initialized = false;
    QStringList m_droppedFiles;
    bool m_hasData = false;
    QPointer<QWidget> m_registered;
    bool m_acceptedDropsBefore = false;
    std::unique_ptr<Filter> m_filter;
};

} // namespace nlib
