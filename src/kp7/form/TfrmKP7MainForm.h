#pragma once

#include "kp7/form/TfrmK40MainForm.h"

class QMenu;
class QPainter;
class QRect;
class QStyleOptionViewItem;

namespace kp7 {

/// What a card of the project tree shows: the caption, the designation as value (empty: the
/// caption is shown as a request) and the name on the second line.
struct TKP7TreeCard {
    QString Caption;
    QString Value;
    QString Name;
    bool Valid = false;
};

/// The application layer's main form: the project tree's nodes drawn as two-line cards
/// ("Projektbezeichnung" and "Verteilerbezeichnung" with the designation, or the request to
/// enter one), renaming in the tree into the designation, the program's logo on the welcome
/// page, the parts database's revision in the status bar and the window title.
class TfrmKP7MainForm : public TfrmK40MainForm {
public:
    explicit TfrmKP7MainForm(QWidget* parent = nullptr);
    ~TfrmKP7MainForm() override;

    /// "KORplan 7.0" and our notice.
    static QString TitleText();

    void updPageIndex() override;
    void updStatusBar() override;

    /// The card of a node; not valid for a node that is neither a project's document nor a
    /// module's.
    static TKP7TreeCard CardOf(const QTreeWidgetItem* node);
    /// Draws a node's cell as its card (header look for an unselected document node).
    void tlProjectCustomDrawDataCell(QPainter& painter, const QStyleOptionViewItem& option, const QTreeWidgetItem* node);
    /// The edited text becomes the designation of the project or the module.
    void tlProjectEdited(QTreeWidgetItem* node, const QString& text);
    /// "Umbenennen": in-place editing of the focused node, its designation proposed.
    void Umbenennen1Click();

    void pWellcomeResize() override;

    QMenu* pmProject = nullptr;
    QLabel* iApplLogo = nullptr;
    QLabel* cxImage1 = nullptr;

};

} // namespace kp7
