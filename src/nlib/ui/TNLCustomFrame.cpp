#include "nlib/ui/TNLCustomFrame.h"

#include <QPointer>

namespace nlib {

TNLCustomFrame::TNLCustomFrame(QWidget* owner, const QString& name) : QWidget(owner)
{
    if (!name.isEmpty())
        setObjectName(name);
    m_updateHandler = std::make_unique<TNLUpdateHandler>();
    RegisterUpd(&TNLCustomFrame::updMain, 0);
}

TNLCustomFrame::~TNLCustomFrame()
{
    m_updateHandler.reset();
}

void TNLCustomFrame::WalkChildFrames(QObject* parent, bool begin)
{
    // A refresh run by a child's bracket may add or remove widgets: the walk keeps to the
    // children present when it began and skips those gone since.
    QList<QPointer<QObject>> children;
    for (QObject* child : parent->children())
        children.append(child);
    for (const QPointer<QObject>& child : children) {
        if (!child)
            continue;
        if (auto* frame = dynamic_cast<TNLCustomFrame*>(child.data())) {
            if (begin)
                frame->BeginUpdate(true);
            else
                frame->EndUpdate(true);
        } else {
            WalkChildFrames(child.data(), begin);
        }
    }
}

void TNLCustomFrame::BeginUpdate(bool includeChildFrames)
{
    if (m_updateHandler)
        m_updateHandler->BeginUpdate();
    if (includeChildFrames)
        WalkChildFrames(this, true);
}

void TNLCustomFrame::EndUpdate(bool includeChildFrames)
{
    if (includeChildFrames)
        WalkChildFrames(this, false);
    if (m_updateHandler)
        m_updateHandler->EndUpdate();
}

void TNLCustomFrame::Change()
{
    if (OnChange)
        OnChange(this);
}

} // namespace nlib
