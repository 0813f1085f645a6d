#pragma once

#include "nlib/core/INLClipboard.h"

namespace nlib {

/// The desktop's clipboard for the program (QGuiApplication::clipboard()). Format names are
/// numbered from 0xC000 in the order first registered, as the in-memory clipboard does; the
/// text is the clipboard's plain text. Needs a GUI application.
class TNLQtClipboard : public INLClipboard {
public:
    uint32_t RegisterFormat(const QString& name) override;
    QString Text() const override;
    void SetText(const QString& text) override;
    void SetForms(const std::vector<TNLClipboardForm>& forms) override;
    QByteArray Form(const QString& format) const override;

private:
    QStringList m_formats;
};

} // namespace nlib
