#pragma once

#include "nlib/core/UITypes.h"
#include "nlib/ui/TNLCustomPanel.h"

#include <functional>
#include <memory>

namespace nlib {

/// The panel with a painted background.
namespace NLib5Panel {

/// The button face colour of the system.
inline constexpr TColor clBtnFace = TColor(int32_t(0xFF00000F));
/// No colour.
inline constexpr TColor clNone = TColor(int32_t(0x1FFFFFFF));

/// The name is the form designer's (sic).
enum class TNLBackgroungStyle : uint8_t { bsTransparent, bsSolid, bsGradientHorizontal, bsGradientVertical };

/// How a panel's background is painted: solid in ColorFrom, a gradient from ColorFrom to
/// ColorTo, or not at all. Every setter reports OnChange; Assign copies silently.
class TNLBackground {
public:
    TColor ColorFrom() const { return m_colorFrom; }
    void SetColorFrom(TColor color);
    TColor ColorTo() const { return m_colorTo; }
    void SetColorTo(TColor color);
    TNLBackgroungStyle Style() const { return m_style; }
    void SetStyle(TNLBackgroungStyle style);
    void Assign(const TNLBackground& source);

    std::function<void(TNLBackground* sender)> OnChange;

private:
    void Changed();

    TColor m_colorFrom = clBtnFace;
    TColor m_colorTo = clNone;
    TNLBackgroungStyle m_style = TNLBackgroungStyle::bsSolid;
};

/// A panel whose background follows its TNLBackground settings and repaints on every change
/// of them; bevels, border and caption as any panel.
class TNLPanel : public TNLCustomPanel {
public:
    explicit TNLPanel(QWidget* parent = nullptr);
    ~TNLPanel() override;

    TNLBackground& Background() const { return *m_background; }
    /// Takes the given settings into the panel's own.
    void SetBackground(const TNLBackground& background);
    /// Paint runs since creation (for the views that watch their repaint).
    int PaintCount() const { return m_paintCount; }

    /// A colour of the system or a plain one, as the panel paints it.
    static QColor ColorOf(TColor color);

protected:
    void PaintBackground(QPainter& painter, const QRect& rect) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TNLBackground> m_background;
    int m_paintCount = 0;
};

} // namespace NLib5Panel
} // namespace nlib
