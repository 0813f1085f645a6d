#pragma once

#include "nlib/ui/TNLCustomFrame.h"

#include <QColor>

#include <cstdint>

class QTreeWidget;
class QTreeWidgetItem;

namespace k40 {
class Tk40Project;
}

namespace nlib {
class TNLFormattedLabel;
class TNLMessage;
class TNLMessageList;
} // namespace nlib

namespace kp7 {

/// The project's "Prüfung" view: validates the project once more, lists the messages of the
/// project data and of every module in groups, and says in its headline whether the project is
/// ready for an enquiry or an order. A click on a message asks the main form to show its place.
class TfrmFinalInspectionView : public nlib::TNLCustomFrame {
public:
    /// The columns of the message list: only the caption is shown.
    enum Column { tlcCaption = 0, tlcMessage = 1, tlcState = 2 };
    /// The design text of the headline, shown until the first refresh.
    static QString DesignHint();
    /// The list's background (sBackground).
    static QColor BackgroundColor() { return QColor(248, 248, 248); }

    explicit TfrmFinalInspectionView(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmFinalInspectionView() override;

    /// Shows the object when it is a project, else nothing.
    void SetData(nlib::TObject* data) override;
    k40::Tk40Project* Project() const { return FProject; }

    /// The inherited refresh, then the messages and the headline.
    void updMain() override;
    /// Validates the project and lists its messages and every module's, grouped.
    void updMessages();
    /// The groups of the project's and the modules' lists as they stand, after the rows
    /// (without validating again); the sums start from 0.
    void FillGroups();
    /// The headline from the sums of the last fill; the list is hidden when there is nothing to see.
    /// Without a project the headline stays as it is.
    void updHint();

    /// A group row for the list when it holds an info, a warning or an error (strict errors
    /// count as errors), with every message of the list as its child rows.
    void AddGroup(const QString& caption, nlib::TNLMessageList* list);

    /// The row's height: 48 for a group, 64 or the measured text + 34 for a message.
    int tlMessageGetNodeHeight(const QTreeWidgetItem* node) const;
    /// Groups never close.
    void tlMessageCollapsing(QTreeWidgetItem* node, bool& allow);
    /// The hand cursor over a message row, the default one elsewhere.
    void tlMessageMouseMove(const QPoint& position);
    /// A message row asks once for the place of its message; a group row does nothing.
    void tlMessageClick();

    int32_t ErrorCountSum() const { return FErrorCountSum; }
    int32_t WarningCountSum() const { return FWarningCountSum; }
    int32_t InfoCountSum() const { return FInfoCountSum; }

    /// The message a row shows; none for a group row.
    static nlib::TNLMessage* NodeMessage(const QTreeWidgetItem* node);
    /// The message list a group row stands for; none for a message row.
    static nlib::TNLMessageList* NodeMessageList(const QTreeWidgetItem* node);

    nlib::TNLFormattedLabel* lHInt = nullptr;
    QTreeWidget* tlMessage = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The list is still the project's or one of its modules' and holds the message.
    bool IsListedNow(const nlib::TNLMessageList* list, const nlib::TNLMessage* message) const;

    k40::Tk40Project* FProject = nullptr;
    int32_t FErrorCountSum = 0;
    int32_t FWarningCountSum = 0;
    int32_t FInfoCountSum = 0;
};

} // namespace kp7
