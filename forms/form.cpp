#include "form.h"

#include "application.h"
#include "canvas.h"
#include "contrast.h"
#include "edit.h"
#include "exception.h"
#include "label.h"
#include "on_screen.h"
#include "x11.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// A background and the text colour the palette pairs with it.
struct Backdrop {
    QPalette::ColorRole background;
    QPalette::ColorRole text;
};

// The system colours under their VCL names, as roles of Qt's palette.
const std::pair<const char*, Backdrop> SystemColours[] = {
    {"clBtnFace", {QPalette::Button, QPalette::ButtonText}},
    {"clWindow", {QPalette::Base, QPalette::Text}},
    {"clInfoBk", {QPalette::ToolTipBase, QPalette::ToolTipText}},
    {"clHighlightText", {QPalette::HighlightedText, QPalette::Highlight}},
};

Backdrop SystemColour(const QString& name)
{
    for (const auto& [colourName, backdrop] : SystemColours)
        if (name == QLatin1String(colourName)) return backdrop;
    throw Exception("Неизвестный цвет " + name.toStdString());
}

// The role in which a control draws its text.
QPalette::ColorRole TextRole(const QWidget* control)
{
    if (qobject_cast<const QLineEdit*>(control)) return QPalette::Text;
    if (qobject_cast<const QAbstractButton*>(control)) return QPalette::ButtonText;
    return QPalette::WindowText;
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(const QString& componentName, const std::string& name)
{
    const std::string own = componentName.toStdString();
    return std::equal(own.begin(), own.end(), name.begin(), name.end(),
                      [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

// Focus that comes back with the window or after a popup is no move between
// controls.
bool EntersControl(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// What lies behind a control's text: its stored colour, else its kind's own
// background; a label lies on the form's background.
Backdrop BackdropOf(const QWidget* widget, const QWidget* form)
{
    const QVariant colour = widget->property("Color");
    if (colour.isValid()) return SystemColour(colour.toString());
    if (qobject_cast<const QLineEdit*>(widget)) return {QPalette::Base, QPalette::Text};
    if (qobject_cast<const QAbstractButton*>(widget)) return {QPalette::Button, QPalette::ButtonText};
    if (widget != form) return BackdropOf(form, form);
    return {QPalette::Window, QPalette::WindowText};
}

// A focus move that should bring the control into view: one by keyboard or
// by the program. A click reaches a control that the user already sees.
bool RevealsControl(const QFocusEvent* event)
{
    return EntersControl(event) && event->reason() != Qt::MouseFocusReason;
}

// The least scroll position that shows [from, to) in a page of `page` pixels
// starting at `shown`, its start when it is longer than the page.
int Reveal(int shown, int page, int from, int to)
{
    if (to > shown + page) shown = to - page;
    if (from < shown) shown = from;
    return shown;
}

bool SetsFontHeight(const QEvent* event)
{
    return event->type() == QEvent::DynamicPropertyChange &&
           static_cast<const QDynamicPropertyChangeEvent*>(event)->propertyName() == "FontHeight";
}

// Screen readers announce a form as the application's window, not as a plain
// area inside one.
QAccessibleInterface* FormAccessible(const QString&, QObject* object)
{
    auto* form = qobject_cast<TForm*>(object);
    return form && form->isWindow() ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

// At a scale of 125 % or more the stored place may lie partly off a small
// screen: the window then moves onto the screen it starts on.
QRect Placed(const QRect& stored)
{
    const QScreen* screen = QGuiApplication::screenAt(stored.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? WholeOnScreen(stored, screen->availableGeometry()) : stored;
}

}  // namespace

TForm::TForm(const QMetaObject& handlers, void (*load)(QWidget* form))
    : canvas_(std::make_unique<TCanvas>(this)), Canvas(canvas_.get())
{
    [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(FormAccessible), true);
    // The native window first: the window manager, asked for the frame as
    // soon as the window exists, then answers while the controls are built.
    create();
    loading_ = true;
    load(this);
    loading_ = false;
    Canvas->Resize(size());
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child)) components_.push_back(widget);

    outer_ = Placed(QRect(property("Left").toInt(), property("Top").toInt(), width(), height()));
    move(outer_.topLeft());
    BindEvents(handlers, this);
    for (QWidget* component : components_) {
        BindEvents(handlers, component);
        // A label is sized to its text when its font changes; the description
        // may give it its text after its font.
        if (auto* label = qobject_cast<TLabel*>(component)) label->adjustSize();
    }
    // Where controls overlap, the later one lies in front; an edit box keeps
    // its text clear of the controls in front of it.
    for (auto box = components_.begin(); box != components_.end(); ++box)
        if (auto* edit = qobject_cast<TEdit*>(*box))
            for (auto front = std::next(box); front != components_.end(); ++front)
                if ((*front)->geometry().intersects(edit->geometry())) edit->LieUnder(*front);
    ApplyColours();

    // Created last, so that they lie in front of every control.
    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    vertical_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(20);  // a line, as in Qt's scroll areas: a wheel notch is three
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { ScrollTo(QPoint(horizontal_->value(), vertical_->value())); });
    }
}

TForm::~TForm() = default;

int TForm::ComponentCount() const
{
    return static_cast<int>(components_.size());
}

QWidget* TForm::Components(int index) const
{
    return components_.at(index);
}

QWidget* TForm::FindComponent(const std::string& name) const
{
    if (name.empty()) return nullptr;
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [&](const QWidget* c) { return SameName(c->objectName(), name); });
    return found != components_.end() ? *found : nullptr;
}

void TForm::MissingControl(const char* name)
{
    throw Exception(std::string("На форме нет элемента ") + name);
}

// The stored font height applies as soon as the description sets it, which
// it does before the control's text: a text is then laid out, and an edit box
// fitted, at its own font only, rather than first at the one it inherits.
void TForm::ApplyFontHeight(QWidget* widget)
{
    const QVariant height = widget->property("FontHeight");
    if (height.isValid()) {
        QFont font = widget->font();
        font.setPixelSize(-height.toInt());
        widget->setFont(font);
    }
}

// Every text is drawn in the form's clWindowText where that reads on what
// lies behind it, else in the colour the palette pairs with that background,
// else in black or white. The colours come from the form's palette, which
// the controls inherit and in which the form changes only its Window.
void TForm::ApplyColours()
{
    colouring_ = true;
    const QPalette source = palette();
    for (QWidget* widget : components_) ApplyColours(widget, source);
    ApplyColours(this, source);
    colouring_ = false;
}

void TForm::ApplyColours(QWidget* widget, const QPalette& source)
{
    const Backdrop backdrop = BackdropOf(widget, this);
    const QColor background = source.color(backdrop.background);
    QPalette own = widget->palette();
    if (widget->property("Color").isValid()) {
        // An edit box's background is the palette's Base, anything else's Window.
        own.setColor(qobject_cast<QLineEdit*>(widget) ? QPalette::Base : QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    // The form's own WindowText is the colour its controls start from.
    if (widget != this)
        own.setColor(TextRole(widget),
                     ReadableOn(background, source.color(QPalette::WindowText), source.color(backdrop.text)));
    widget->setPalette(own);
}

QColor TForm::LineColour() const
{
    const Backdrop backdrop = BackdropOf(this, this);
    return ReadableOn(palette().color(backdrop.background), Qt::black, palette().color(backdrop.text));
}

// The description names each event's handler (OnClick = "Button1Click") and
// the form looks the names up, rather than connecting in code or by Qt's
// on_<object>_<signal> names, on purpose: Designer then shows in one place
// which handler every event runs, as the classic form designers do; one
// handler can serve several events (Label1Click draws the grid on five), and
// events such as OnMouseEnter or OnResize have no signal to connect to. A name
// that the class lacks, or an event the form does not know, fails the form's
// construction rather than leave a control unbound.
void TForm::BindEvents(const QMetaObject& handlers, QWidget* widget)
{
    static const std::pair<const char*, Event> Events[] = {
        {"OnClick", Event::Click},           {"OnDblClick", Event::DblClick}, {"OnMouseEnter", Event::MouseEnter},
        {"OnMouseLeave", Event::MouseLeave}, {"OnEnter", Event::Enter},       {"OnResize", Event::Resize},
    };
    for (const QByteArray& property : widget->dynamicPropertyNames()) {
        const auto known = [&](const auto& entry) { return property == entry.first; };
        if (property.startsWith("On") && std::none_of(std::begin(Events), std::end(Events), known))
            throw Exception("Неизвестное событие " + property.toStdString());
    }
    for (const auto& [property, event] : Events) {
        const QVariant name = widget->property(property);
        if (!name.isValid()) continue;
        const QByteArray signature = name.toString().toLatin1() + "(QObject*)";
        const int index = handlers.indexOfSlot(signature);
        if (index < 0) throw Exception("У формы нет обработчика " + name.toString().toStdString());
        bindings_[{widget, event}] = handlers.method(index);

        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (event == Event::Click && button)
            connect(button, &QAbstractButton::clicked, this, [this, button] { Raise(button, Event::Click); });
    }
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::DynamicPropertyChange:
        if (SetsFontHeight(event)) ApplyFontHeight(control);
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = control;
        break;
    case QEvent::MouseButtonRelease: {
        // A click: pressed and released on the same control. Buttons have
        // their own click, which the keyboard can raise too.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = mouse->button() == Qt::LeftButton && pressed_ == control &&
                           control->rect().contains(mouse->position().toPoint());
        pressed_ = nullptr;
        if (click && !qobject_cast<QAbstractButton*>(control)) Raise(control, Event::Click);
        break;
    }
    case QEvent::MouseButtonDblClick:
        // Takes the place of the second press; its release is no click.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
        pressed_ = nullptr;
        Raise(control, Event::DblClick);
        break;
    case QEvent::Enter:
        Raise(control, Event::MouseEnter);
        break;
    case QEvent::Leave:
        Raise(control, Event::MouseLeave);
        break;
    case QEvent::FocusIn: {
        const auto* focus = static_cast<QFocusEvent*>(event);
        if (RevealsControl(focus)) ScrollIntoView(control);
        if (EntersControl(focus)) Raise(control, Event::Enter);
        break;
    }
    default:
        break;
    }
    return false;
}

void TForm::Raise(QWidget* control, Event event)
{
    const auto binding = bindings_.find({control, event});
    if (binding == bindings_.end()) return;
    const QMetaMethod handler = binding->second;
    Application->Dispatch([&] { handler.invoke(this, Qt::DirectConnection, Q_ARG(QObject*, control)); });
}

void TForm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    Canvas->Paint(painter, event->rect(), LineColour());
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Canvas->Resize(size());
    UpdateScrollBars();
    Raise(this, Event::Resize);
    FrameReported();
}

// Minimising and restoring leave the widget's size as it was, yet the window
// shrinks to its icon and back: for the form both change its size.
void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !colouring_) ApplyColours();
    if (event->type() != QEvent::WindowStateChange) return;
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    if (wasMinimized != isMinimized()) Raise(this, Event::Resize);
}

// The wheel scrolls the form wherever the pointer is: the controls pass it on.
// A turn along the one direction that cannot scroll scrolls the other.
void TForm::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    const bool across = std::abs(turn.x()) > std::abs(turn.y());
    QScrollBar* bar = across ? horizontal_ : vertical_;
    if (bar->isHidden()) bar = across ? vertical_ : horizontal_;
    QCoreApplication::sendEvent(bar, event);
}

bool TForm::event(QEvent* event)
{
    // The controls' stored properties are watched from their creation on.
    if (event->type() == QEvent::ChildAdded && loading_) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) child->installEventFilter(this);
    }
    if (SetsFontHeight(event)) ApplyFontHeight(this);
    // The frame is asked for as soon as the window exists, so that the window
    // manager has answered by the time the form is shown.
    if (event->type() == QEvent::WinIdChange && isWindow() && frame_ == Frame::Unknown && internalWinId())
        frameAsked_ = RequestFrameExtents(windowHandle());
    return QWidget::event(event);
}

// The stored size is the outer size, frame included. Before the window is
// mapped the frame is asked of the window manager where it answers; the frame
// it reports once the window is mapped settles the size, once.
void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (frame_ != Frame::Unknown || !isWindow()) return;
    QMargins frame = frameAsked_ ? FrameExtents(windowHandle()) : QMargins();
    if (frame.isNull()) frame = windowHandle()->frameMargins();
    FitFrame(frame);
    frame_ = Frame::Expected;
}

void TForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    FrameReported();
}

// A window manager reports the frame with the first move or resize after
// mapping; without one, or offscreen, there is none.
void TForm::FrameReported()
{
    if (frame_ != Frame::Expected) return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) return;
    frame_ = Frame::Known;
    if (frame != fitted_) FitFrame(frame);
}

void TForm::FitFrame(const QMargins& frame)
{
    fitted_ = frame;
    resize(outer_.size().shrunkBy(frame));
    windowHandle()->setFramePosition(outer_.topLeft());
}

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (Application->MainForm() == this) Application->Terminate();
}

// Scroll bars appear when the window is smaller than the area its controls
// cover; the controls then move, the canvas keeps its client coordinates.
void TForm::UpdateScrollBars()
{
    QPoint extent;
    for (const QWidget* component : components_) {
        const QRect area = component->geometry().translated(scrolled_);
        extent.rx() = std::max(extent.x(), area.x() + area.width());
        extent.ry() = std::max(extent.y(), area.y() + area.height());
    }
    const int thickness = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool across = extent.x() > width();
    bool down = extent.y() > height();
    if (across && !down) down = extent.y() > height() - thickness;
    if (down && !across) across = extent.x() > width() - thickness;
    const int visibleWidth = width() - (down ? thickness : 0);
    const int visibleHeight = height() - (across ? thickness : 0);

    horizontal_->setGeometry(0, visibleHeight, visibleWidth, thickness);
    horizontal_->setRange(0, across ? extent.x() - visibleWidth : 0);
    horizontal_->setPageStep(visibleWidth);
    horizontal_->setVisible(across);
    vertical_->setGeometry(visibleWidth, 0, thickness, visibleHeight);
    vertical_->setRange(0, down ? extent.y() - visibleHeight : 0);
    vertical_->setPageStep(visibleHeight);
    vertical_->setVisible(down);
}

void TForm::ScrollTo(const QPoint& position)
{
    const QPoint step = position - scrolled_;
    for (QWidget* component : components_) component->move(component->pos() - step);
    scrolled_ = position;
}

void TForm::ScrollIntoView(const QWidget* control)
{
    const QRect area = control->geometry().translated(scrolled_);
    horizontal_->setValue(Reveal(horizontal_->value(), horizontal_->pageStep(), area.left(), area.right() + 1));
    vertical_->setValue(Reveal(vertical_->value(), vertical_->pageStep(), area.top(), area.bottom() + 1));
}
