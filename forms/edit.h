#pragma once

#include <QCursor>
#include <QFont>
#include <QLineEdit>
#include <QPointer>

#include <map>
#include <string>
#include <vector>

// A single-line edit box. It shows its whole text: a text that does not fit
// the room it has at the box's own font is drawn in the largest smaller pixel
// size at which it fits (same family and style, at least MinPixelSize), and
// in the own font again once it fits. The room is the box less the controls
// that lie in front of it; while the user types, the caret after the text
// needs room too. A text that does not fit even at MinPixelSize is drawn in
// that size, and the box gives the whole text as its tooltip.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int MinPixelSize = 9;

    explicit TEdit(QWidget* parent = nullptr);

    std::string Text() const;
    void SetText(const std::string& text);
    virtual void Clear();

    // `control`, a sibling lying in front of the box, hides that part of it.
    void LieUnder(QWidget* control);

    // For a box that shows what the program writes into it and takes typing
    // too: while it is being typed in, or is empty but not by the program's
    // writing, it shows a frame and the text cursor, so that a user finds
    // where to type; else it keeps the look and cursor it has now.
    void InviteTyping();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();
    bool Fits(const QFont& font) const;
    QRectF Ink(const QFont& font) const;
    bool InRoom(const QRectF& area) const;
    QRect Contents() const;
    bool Inviting() const;
    void ShowInvitation();

    QFont own_;  // the font the box was given; font() may be a smaller size of it
    std::vector<QPointer<QWidget>> inFront_;
    bool fitting_ = false;
    bool inviting_ = false;    // see InviteTyping
    bool written_ = false;     // the text is the program's, not the user's
    QCursor given_;            // the cursor while the box does not invite typing
    mutable QString inkText_;  // the text whose ink inks_ holds, at each font tried
    mutable std::map<QFont, QRectF> inks_;
};
