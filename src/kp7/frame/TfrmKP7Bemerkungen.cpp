/*
 * Edits the remark of either a project or a product in one memo with a hint below it. SetData
 * keeps at most one of the two data pointers, and updMain loads the matching text, caption, hint
 * and height. Typing runs through mBemerkungenPropertiesChange, which trims the text, restores the
 * caret and writes the result back to the same data. m_visibleLines serves both sides, as the
 * height of the memo and as the limit for trimming. m_refreshing separates changes made by the
 * frame itself from those of the user.
 */
#include "kp7/frame/TfrmKP7Bemerkungen.h"

#include "kp7/data/Tkp7ProductData.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "nlib/ui/TNLGroupBox.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace kp7 {

using nlib::NLib5GroupBox::TNLGroupBox;

namespace {

/// The remarks are the document's: a write is one bracketed change, which the document handler
/// counts as a modification (a bare change notice would leave the document unmodified and the
/// remark lost on closing).
void BemerkungenChanged(nlib::TNLCustomObject* data)
{
    data->BeginUpdate();
    data->Change();
    data->EndUpdate();
}

} // namespace

QString TfrmKP7Bemerkungen::ProductHint()
{
    return QStringLiteral("Hier haben Sie die Möglichkeit eine zusätzliche Bemerkung anzugeben.\r\n\r\n"
                          "Diese Bemerkung sollte sich auf das aktuelle Produkt beziehen.\r\n"
                          "Für Angaben zum gesamten Projekt markieren Sie bitte das Projekt.");
}

QString TfrmKP7Bemerkungen::ProjectHint()
{
    return QStringLiteral("Hier haben Sie die Möglichkeit eine zusätzliche Bemerkung anzugeben.\r\n\r\n"
                          "Diese Bemerkung sollte sich auf das gesamte Projekt beziehen.\r\n"
                          "Für Angaben zu den einzelnen Produkten markieren Sie bitte das jeweilige Produkt.");
}

TfrmKP7Bemerkungen::TfrmKP7Bemerkungen(QWidget* owner) : TNLCustomFrame(owner, QStringLiteral("frmKP7Bemerkungen"))
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(8, 8, 8, 8);

    gbBemerkungen = new TNLGroupBox(this);
    gbBemerkungen->setObjectName(QStringLiteral("gbBemerkungen"));
    gbBemerkungen->Header().SetCaption(QStringLiteral("Bemerkung für das gesamte Projekt"));
    gbBemerkungen->SetAllowSizing(false);
    frame->addWidget(gbBemerkungen);
    frame->addStretch(1);

    auto* content = new QWidget(gbBemerkungen);
    // AdjustHeight finds this widget by its name and uses its layout, so the name must stay the
    // same in both places.
    content->setObjectName(QStringLiteral("pContent"));
    nlib::SetControlAlign(content, nlib::TAlign::alClient);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);

    mBemerkungen = new QPlainTextEdit(content);
    mBemerkungen->setObjectName(QStringLiteral("mBemerkungen"));
    // Without wrapping one text block takes one line on screen, which lets the trimming count
    // blocks as lines.
    mBemerkungen->setLineWrapMode(QPlainTextEdit::NoWrap);
    mBemerkungen->setTabChangesFocus(true);
    column->addWidget(mBemerkungen);

    pHinweis = new QWidget(content);
    pHinweis->setObjectName(QStringLiteral("pHinweis"));
    auto* hint = new QHBoxLayout(pHinweis);
    hint->setContentsMargins(0, 0, 0, 0);
    iHinweis = new QLabel(pHinweis);
    iHinweis->setObjectName(QStringLiteral("Image1"));
    iHinweis->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    iHinweis->setAlignment(Qt::AlignTop);
    lHinweis = new QLabel(pHinweis);
    lHinweis->setObjectName(QStringLiteral("lHinweis"));
    lHinweis->setWordWrap(true);
    lHinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hint->addWidget(iHinweis);
    hint->addWidget(lHinweis, 1);
    column->addWidget(pHinweis);

    QObject::connect(mBemerkungen, &QPlainTextEdit::textChanged, this, [this] { mBemerkungenPropertiesChange(); });
    // Has to come last, as it measures the memo and the finished content. The memo starts with the
    // nine project lines.
    SetVisibleLines(kProjectLines);
}

TfrmKP7Bemerkungen::~TfrmKP7Bemerkungen() = default;

void TfrmKP7Bemerkungen::SetData(nlib::TObject* data)
{
    m_projectData = dynamic_cast<Tkp7ProjectData*>(data);
    // The product is tried only when the data is no project data. The if/else chains in updMain
    // and in the edit handler rely on at most one pointer being set.
    m_productData = m_projectData ? nullptr : dynamic_cast<Tkp7ProductData*>(data);
    nlib::TObject* accepted = m_projectData ? static_cast<nlib::TObject*>(m_projectData) : m_productData;
    TNLCustomFrame::SetData(accepted);
    UpdateMain();
}

void TfrmKP7Bemerkungen::SetVisibleLines(int lines)
{
    m_visibleLines = lines;
    const QFontMetrics metrics(mBemerkungen->font());
    // Adds the border and the document margin, both twice, for top and bottom. With a border of 1,
    // a margin of 4 and a line spacing of 16 this is 10, so seven lines give 122 pixels and nine
    // give 154.
    const int frame = 2 * mBemerkungen->frameWidth() + int(2 * mBemerkungen->document()->documentMargin());
    mBemerkungen->setFixedHeight(lines * metrics.lineSpacing() + frame);
    AdjustHeight();
}

void TfrmKP7Bemerkungen::AdjustHeight()
{
    // The box is as high as memo and hint need at the frame's width (the hint wraps).
    auto* content = gbBemerkungen->findChild<QWidget*>(QStringLiteral("pContent"));
    // The content may not be laid out yet and report too small a width; the frame's width less its
    // two margins of 8 then takes over. A frame of 400 with a content of 100 is measured at 384.
    const int available = std::max(content->width(), this->width() - 16);
    const int contentHeight = content->layout()->hasHeightForWidth() ? content->layout()->totalHeightForWidth(available)
                                                                     : content->sizeHint().height();
    const int height = gbBemerkungen->Header().Size() + contentHeight;
    gbBemerkungen->setMinimumHeight(height);
    gbBemerkungen->SetHeight(height);
}

// A new width can wrap the hint into more or fewer lines, so the height is worked out again.
void TfrmKP7Bemerkungen::resizeEvent(QResizeEvent* event)
{
    TNLCustomFrame::resizeEvent(event);
    AdjustHeight();
}

void TfrmKP7Bemerkungen::updMain()
{
    TNLCustomFrame::updMain();
    // Setting the text fires textChanged. Without the flag merely showing a remark would trim it,
    // write it back and mark the document as changed.
    m_refreshing = true;
    if (m_productData) {
        mBemerkungen->setPlainText(m_productData->Bemerkungen());
        gbBemerkungen->Header().SetCaption(QStringLiteral("Bemerkungen zum Produkt"));
        lHinweis->setText(ProductHint());
        SetVisibleLines(kProductLines);
    } else if (m_projectData) {
        mBemerkungen->setPlainText(m_projectData->Bemerkungen());
        gbBemerkungen->Header().SetCaption(QStringLiteral("Bemerkungen zum gesamten Projekt"));
        lHinweis->setText(ProjectHint());
        SetVisibleLines(kProjectLines);
    } else {
        // Without data the texts go, while the caption and the number of lines stay as they were
        // last set.
        mBemerkungen->clear();
        lHinweis->clear();
        AdjustHeight();
    }
    m_refreshing = false;
}

void TfrmKP7Bemerkungen::mBemerkungenPropertiesChange()
{
    if (m_refreshing || IsUpdating())
        return;
    QTextDocument* document = mBemerkungen->document();
    // Taken before the cut, which may remove the line the caret stands in.
    const int caret = mBemerkungen->textCursor().position();
    if (document->blockCount() >= m_visibleLines) {
        // Each removal fires textChanged again; the flag stops the handler from entering itself in
        // the middle of the loop.
        m_refreshing = true;
        // The last line goes with the line break before it, until one line fewer than shown is
        // left.
        while (document->blockCount() >= m_visibleLines && document->blockCount() > 1) {
            // The step back from the start of the last block puts the cursor before the line
            // break, so the selection takes the break too. Without it the block count would not
            // fall and the loop would not end. With a limit of 7, nine pasted lines are cut in
            // three passes to six.
            QTextCursor cut(document->lastBlock());
            cut.movePosition(QTextCursor::StartOfBlock);
            cut.movePosition(QTextCursor::PreviousCharacter);
            cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cut.removeSelectedText();
        }
        m_refreshing = false;
    }
    QTextCursor back(document);
    // characterCount includes the closing paragraph mark, so the last valid position is one less:
    // \"abc\" counts 4 and allows positions up to 3. A caret from the removed part lands at the
    // end of the text.
    back.setPosition(std::min(caret, document->characterCount() - 1));
    mBemerkungen->setTextCursor(back);

    // The text is put together from the blocks to get CR LF between lines and none after the last:
    // the blocks \"a\" and \"b\" become \"a\\r\\nb\".
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines << block.text();
    const QString text = lines.join(QStringLiteral("\r\n"));
    if (m_productData) {
        m_productData->SetBemerkungen(text);
        BemerkungenChanged(m_productData);
    } else if (m_projectData) {
        m_projectData->SetBemerkungen(text);
        BemerkungenChanged(m_projectData);
    }
}

} // namespace kp7
