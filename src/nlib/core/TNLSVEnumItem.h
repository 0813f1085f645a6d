#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TValue.h"
#include "nlib/core/UITypes.h"

namespace nlib {

/// One choice of an enumerated value: a named node with the colours and font styles it is
/// shown with. The typed items (TNLSVEnumItemT) add the value; here it has none.
class TNLSVEnumItem : public TNLNode {
    NL_OBJECT(TNLSVEnumItem, TNLNode)
public:
    /// Window background, window text, no font style.
    explicit TNLSVEnumItem(TNLCustomNode* parent = nullptr) : TNLNode(parent) {}
    TNLSVEnumItem(TNLCustomNode* parent, const QString& name);

    TColor BGColor() const { return m_bgColor; }
    void SetBGColor(TColor color) { m_bgColor = color; }
    TColor FontColor() const { return m_fontColor; }
    void SetFontColor(TColor color) { m_fontColor = color; }
    TFontStyles FontStyles() const { return m_fontStyles; }
    void SetFontStyles(TFontStyles styles) { m_fontStyles = styles; }

    /// The item's value as a TValue; empty here.
    virtual TValue GetItemValue() const { return {}; }
    /// Whether `value` read as the item's type equals its value; false here.
    virtual bool IsEqual(const TValue& value) const { return false; }

private:
    TColor m_bgColor = clWindow;
    TColor m_fontColor = clWindowText;
    TFontStyles m_fontStyles;
};

} // namespace nlib
