#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace kp7 {

/// A small borderless hint window without modality: a header with a state beside it, a
/// description and a footer that may be a link. It hides itself one second after the mouse has
/// left it (the mouse over it stops the countdown), when it loses activation and when its link is
/// clicked; hiding clears its four texts. The link starts LinkCommand with LinkParameter as its
/// one argument, never through a shell.
class TdlgK40HInt : public QWidget {
public:
    explicit TdlgK40HInt(QWidget* owner = nullptr);
    ~TdlgK40HInt() override;

    const QString& Header() const { return FHeader; }
    void SetHeader(const QString& text) { FHeader = text; }
    const QString& State() const { return FState; }
    void SetState(const QString& text) { FState = text; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& text) { FDescription = text; }
    const QString& Footer() const { return FFooter; }
    void SetFooter(const QString& text) { FFooter = text; }
    const QString& LinkCommand() const { return FLinkCommand; }
    void SetLinkCommand(const QString& text) { FLinkCommand = text; }
    const QString& LinkParameter() const { return FLinkParameter; }
    void SetLinkParameter(const QString& text) { FLinkParameter = text; }

    /// Fills the labels, starts the countdown and shows the window with its top left at (X, Y).
    void Execute(int X, int Y);

    // -- the window's handlers
    /// The countdown ran out: stop it and hide.
    void Timer1Timer();
    /// Stops the countdown and hides; with a LinkCommand, starts it with the link parameter
    /// ("&#x22;" and "&#x26;" read back as '"' and '&') as its one argument, without waiting.
    void lFooterLinkClick();

    QWidget* pHeader = nullptr;
    QLabel* lHeader = nullptr;
    QLabel* lState = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* lDescription = nullptr;
    QLabel* lFooter = nullptr;
    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString FHeader;
    QString FState;
    QString FDescription;
    QString FFooter;
    QString FLinkCommand;
    QString FLinkParameter;
};

} // namespace kp7
