#pragma once

#include "kp7/frame/stutzen/TfrmK40VerStutzenList.h"

class QGroupBox;
class QSplitter;
class QTabBar;

namespace nlib {
class TNLVerticalGrid;
}

namespace kp7 {

/// The program's nozzle grid of a manifold: a hint painted into an empty list on how to make
/// nozzles, and a details box that stays hidden.
class TfrmKP7VerStutzenList : public TfrmK40VerStutzenList {
public:
    static inline const QString cHintText =
        QStringLiteral("Erstellen Sie neue Stutzen mit\r\ndem Schalter 'Einfügen' (im Menüband Bereich "
                       "'Stutzenliste')\r\noder per Tastatur mit der Taste 'Einfg'.");

    explicit TfrmKP7VerStutzenList(QWidget* owner = nullptr, const QString& name = {});

    void updMain() override;
    void updData() override;
    void updTree() override;

    /// Whether the list is empty enough for the hint: no row in the extra list, at most the
    /// end-distance nozzle in a row, never in the automatic list.
    bool IsHintShown() const;
    /// The hint's top edge: 75 in the rows, 50 in the extra list.
    int HintTop() const;
    QWidget* Hint() const { return FHint; }
    QGroupBox* gbDetails;
    QSplitter* Splitter;

private:
    void UpdateHint();
    QWidget* FHint;
};

} // namespace kp7
