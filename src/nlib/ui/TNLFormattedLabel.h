#pragma once

#include <QLabel>
#include <QString>

namespace nlib {

/// A label that shows a text with the formatting tags of the forms: [B], [I], [U], [SIZE=n]
/// (points) and [COLOR=name], each closed by its [/...] tag; "\r\n" breaks the line. Everything
/// else, also "<", "&" and brackets that form no such tag, is shown literally, so a message text
/// can never turn into markup. Tags may close in another order than they opened.
class TNLFormattedLabel : public QLabel {
public:
    explicit TNLFormattedLabel(QWidget* parent = nullptr);

    /// The text with its tags, as set.
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);

    /// The Qt rich text of a tagged text: each run of text in a span of its own formatting,
    /// blanks kept.
    static QString ToRichText(const QString& formatted);

private:
    QString m_caption;
};

} // namespace nlib
