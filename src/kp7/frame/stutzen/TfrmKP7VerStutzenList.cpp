/*
 * Lays a hint over the tree of the manifold grid while the list is nearly empty. Each tree or data
 * update runs the base first and then UpdateHint, which counts the rows, fits the overlay to the
 * viewport and shows or hides it. The overlay asks the frame for its text position while painting.
 */
#include "kp7/frame/stutzen/TfrmKP7VerStutzenList.h"

#include "kp7/frame/stutzen/TStutzenTreeModel.h"

#include "tdb40/types/K40Types.h"

#include <QFont>
#include <QGroupBox>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QSplitter>
#include <QTabBar>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kp7 {

using tdb40::Tk40StutzenListMode;

namespace {

/// The hint over the empty background of the tree list; clicks pass through to the list.
class THintWidget : public QWidget {
public:
    THintWidget(QWidget* parent, const TfrmKP7VerStutzenList* AFrame) : QWidget(parent), FFrame(AFrame)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont font(u"Times New Roman"_s);
        font.setPointSize(11);
        font.setItalic(true);
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::Text));
        const int top = FFrame->HintTop();
        // The rectangle is given by two corners, so a lower top edge shortens it and the bottom
        // stays at 250. The line breaks are reduced to a plain newline for drawing.
        painter.drawText(QRect(QPoint(30, top), QPoint(530, 250)), Qt::AlignLeft | Qt::AlignTop,
                         QString(TfrmKP7VerStutzenList::cHintText).replace(u"\r\n"_s, u"\n"_s));
    }

private:
    const TfrmKP7VerStutzenList* FFrame;
};

} // namespace

TfrmKP7VerStutzenList::TfrmKP7VerStutzenList(QWidget* owner, const QString& name)
    : TfrmK40VerStutzenList(owner, name.isEmpty() ? u"frmKP7VerStutzenList"_s : name)
{
    Splitter = new QSplitter(Qt::Vertical, this);
    gbDetails = new QGroupBox(u"Details"_s, this);
    gbDetails->setCheckable(true);
    auto* details = new QVBoxLayout(gbDetails);
    details->addWidget(new QTabBar(gbDetails));
    // Needs the layout the base constructors have set on the frame.
    layout()->addWidget(Splitter);
    layout()->addWidget(gbDetails);
    // A child of the viewport, not of the tree, so it covers the row area and is clipped to it.
    FHint = new THintWidget(TreeList()->viewport(), this);
    FHint->hide();
}

void TfrmKP7VerStutzenList::updMain()
{
    // Hidden after the base update, on every call, so the splitter and the details box stay out of
    // sight.
    TfrmK40VerStutzenList::updMain();
    gbDetails->hide();
    Splitter->hide();
}

void TfrmKP7VerStutzenList::updTree()
{
    // The base brings the rows up to date first; the hint depends on their count.
    TfrmK40VerStutzenList::updTree();
    UpdateHint();
}

void TfrmKP7VerStutzenList::updData()
{
    TfrmK40VerStutzenList::updData();
    UpdateHint();
}

// Counts top-level rows: one row still shows the hint in the primary and secondary lists but not
// in the extra list, and two rows hide it in both. Without a product there is no hint.
bool TfrmKP7VerStutzenList::IsHintShown() const
{
    if (!Product())
        return false;
    const int rows = Model()->rowCount();
    switch (StutzenListMode()) {
    case Tk40StutzenListMode::Extra:
        return rows == 0;
    case Tk40StutzenListMode::Primary:
    case Tk40StutzenListMode::Secondary:
        return rows <= 1;
    case Tk40StutzenListMode::Auto:
        return false;
    }
    return false;
}

int TfrmKP7VerStutzenList::HintTop() const { return StutzenListMode() == Tk40StutzenListMode::Extra ? 50 : 75; }

void TfrmKP7VerStutzenList::UpdateHint()
{
    const bool shown = IsHintShown();
    // At least 540 by 260, so the text rectangle ending at 530, 250 fits: a viewport of 400 by 200
    // gives 540 by 260, one of 800 by 600 stays as it is.
    FHint->setGeometry(TreeList()->viewport()->rect().united(QRect(0, 0, 540, 260)));
    FHint->setVisible(shown);
    if (shown)
        FHint->raise();
}

} // namespace kp7
