#include "edit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// QLineEdit keeps this distance between its contents' edges and the text.
constexpr int TextIndent = 2;

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), own_(font())
{
    connect(this, &QLineEdit::textChanged, this, &TEdit::Fit);
    connect(this, &QLineEdit::textEdited, this, [this] {
        written_ = false;
        ShowInvitation();
    });
    // Only a box nobody types in cares where its cursor stands.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (!hasFocus()) Fit();
    });
}

std::string TEdit::Text() const
{
    return text().toStdString();
}

// Like a Windows edit box, a text too long for the box shows its start.
void TEdit::SetText(const std::string& text)
{
    written_ = true;
    setText(QString::fromStdString(text));
    setCursorPosition(0);
    ShowInvitation();
}

void TEdit::Clear()
{
    written_ = false;
    clear();
    ShowInvitation();
}

void TEdit::InviteTyping()
{
    inviting_ = true;
    given_ = cursor();
    ShowInvitation();
}

bool TEdit::Inviting() const
{
    return inviting_ && (hasFocus() || (text().isEmpty() && !written_));
}

void TEdit::ShowInvitation()
{
    if (!inviting_) return;
    setCursor(Inviting() ? QCursor(Qt::IBeamCursor) : given_);
    update();
}

// The frame is drawn over the box's edge, in the colour of its text, which
// reads on its background; the text keeps its place and size, clear of the
// edge while typed (the caret keeps room after it).
void TEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!Inviting()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TEdit::LieUnder(QWidget* control)
{
    inFront_.emplace_back(control);
    Fit();
}

void TEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() != QEvent::FontChange || fitting_) return;
    own_ = font();
    Fit();
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    Fit();
    ShowInvitation();
}

// Leaving the box for another control shows the text from its start again,
// as a command's text is shown, so a text that needed room for the caret gets
// its own size back; a window that only loses activation keeps its caret.
void TEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) setCursorPosition(0);
    Fit();
    ShowInvitation();
}

void TEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    Fit();
}

void TEdit::Fit()
{
    QFont font = own_;
    bool fits = Fits(font);
    for (int size = QFontInfo(own_).pixelSize() - 1; !fits && size >= MinPixelSize; --size) {
        font.setPixelSize(size);
        fits = Fits(font);
    }
    if (font != this->font()) {
        fitting_ = true;
        setFont(font);
        fitting_ = false;
    }
    setToolTip(fits ? QString() : text());
}

// Where QLineEdit draws a text that it does not scroll: on a line as high as
// the font, centred in the contents, from TextIndent in at the left. The ink
// must lie in the box's room, and so must the caret after the last character,
// unless nobody types in the box and it shows the text from its start. That
// caret must also stay TextIndent clear of the right, or QLineEdit scrolls.
bool TEdit::Fits(const QFont& font) const
{
    const QRect contents = Contents();
    const QFontMetrics metrics(font);
    const int height = std::max(metrics.boundingRect(text()).height(), metrics.height());
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    const int left = contents.x() + TextIndent;

    const QRectF ink = Ink(font);
    if (!ink.isEmpty() && !InRoom(QRectF(left + ink.left(), top, ink.width(), height))) return false;
    if (!hasFocus() && cursorPosition() == 0) return true;
    const int caret = left + qRound(QFontMetricsF(font).horizontalAdvance(text()));
    return caret < contents.right() + 1 - TextIndent && InRoom(QRectF(caret, top, 1, height));
}

// The outline's bounds, the costliest part of fitting, are kept for each font
// that the text has been tried at: the box is fitted again on every change of
// its size, focus, caret or of the controls in front, mostly with the same
// text and font.
QRectF TEdit::Ink(const QFont& font) const
{
    if (text() != inkText_) {
        inkText_ = text();
        inks_.clear();
    }
    const auto known = inks_.find(font);
    if (known != inks_.end()) return known->second;
    QPainterPath outline;
    outline.addText(0, 0, font, inkText_);
    return inks_[font] = outline.boundingRect();
}

// Inside the contents and clear of the controls in front of the box.
bool TEdit::InRoom(const QRectF& area) const
{
    if (!QRectF(Contents()).contains(area)) return false;
    for (const QWidget* control : inFront_)
        if (control && !control->isHidden() && area.intersects(control->geometry().translated(-pos()))) return false;
    return true;
}

QRect TEdit::Contents() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
}
