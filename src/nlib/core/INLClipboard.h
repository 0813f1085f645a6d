#pragma once

#include "nlib/util/ProcessSlot.h"

#include <QString>
#include <QStringList>

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace nlib {

/// One form of the clipboard's content: a format name (a MIME type such as "image/png") and
/// its bytes.
struct TNLClipboardForm {
    QString Format;
    QByteArray Bytes;
};

/// The system clipboard as the base library sees it: named formats and text. The program puts
/// the desktop's clipboard behind it; without one (tests, tools) an in-memory clipboard serves.
class INLClipboard {
public:
    virtual ~INLClipboard() = default;
    /// The number of the named format; the same name gives the same number.
    virtual uint32_t RegisterFormat(const QString& name) = 0;
    virtual QString Text() const = 0;
    /// Replaces the whole content by the text.
    virtual void SetText(const QString& text) = 0;
    /// Replaces the whole content by these forms of one datum.
    virtual void SetForms(const std::vector<TNLClipboardForm>& forms) = 0;
    /// The bytes of the form; empty when the clipboard holds none of that format.
    virtual QByteArray Form(const QString& format) const = 0;
};

/// A clipboard in memory: formats numbered from 0xC000 in the order first registered.
class TNLMemoryClipboard : public INLClipboard {
public:
    uint32_t RegisterFormat(const QString& name) override;
    QString Text() const override { return m_text; }
    void SetText(const QString& text) override;
    void SetForms(const std::vector<TNLClipboardForm>& forms) override;
    QByteArray Form(const QString& format) const override;

private:
    QStringList m_formats;
    QString m_text;
    std::vector<TNLClipboardForm> m_forms;
};

/// The installed clipboard (not owned), empty for the in-memory one. Install it through
/// SetClipboard, which also registers the object stream format with it.
ProcessSlot<INLClipboard*>& ClipboardSlot();
/// The process's clipboard (the in-memory one until the program sets another).
INLClipboard& Clipboard();
/// Installs a clipboard (not owned; nullptr: back to the in-memory one) and registers the
/// object stream format with it.
void SetClipboard(INLClipboard* clipboard);

/// The name of the clipboard format of object streams.
inline constexpr char16_t ObjectStreamFormatName[] = u"NLib5 Object Stream";
/// The number of that format on the current clipboard (0 before start-up).
uint32_t ObjectStreamClipboardFormat();
/// Registers the object stream format with the current clipboard.
void RegisterObjectStreamClipboardFormat();

} // namespace nlib
