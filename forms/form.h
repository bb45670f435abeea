#pragma once

#include <QMargins>
#include <QMetaMethod>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QScrollBar;
class TCanvas;

// The base of a program's windows. The constructor builds the controls from
// the form's stored description (a Qt Designer form), lists them as the
// form's components in their order there, applies the stored properties that
// Qt lacks and binds the stored events to the derived class's handlers.
//
// Stored properties that the form reads (dynamic properties in Designer):
//   Left, Top       the window's screen position (the form only); where the
//                   window would not be whole on the screen there, it moves
//                   the least that makes it so, cut to the screen if larger
//   FontHeight      character height in pixels, negative: -43 is 43 pixels
//   Color           background as a system colour: clBtnFace, clWindow,
//                   clInfoBk, clHighlightText
//   OnClick, OnDblClick, OnMouseEnter, OnMouseLeave, OnEnter, OnResize
//                   the name of the handler, a slot `void Name(QObject* Sender)`
//                   of the derived class
//
// Texts are drawn in the palette's WindowText, and the canvas's lines in
// black, where these read on the background behind them; elsewhere in a
// colour that does (see ReadableOn), again whenever the palette changes.
class TForm : public QWidget {
    Q_OBJECT
    // Declared before the public Canvas, which is initialised from it.
    std::unique_ptr<TCanvas> canvas_;

public:
    // `handlers` is the derived class's meta-object, where the handlers named
    // in the description are looked up; `load` builds the controls from the
    // description (a uic-generated setupUi). Throws Exception when the
    // description names a handler, a colour or an event that does not exist.
    TForm(const QMetaObject& handlers, void (*load)(QWidget* form));
    ~TForm() override;

    TCanvas* const Canvas;

    int ComponentCount() const;
    QWidget* Components(int index) const;
    // The first component whose name equals `name`, ASCII letters compared
    // without regard to case; null when none does.
    QWidget* FindComponent(const std::string& name) const;

protected:
    // The control of that exact name and class, for the derived class's fields.
    template <class T>
    T* Control(const char* name) const
    {
        T* control = findChild<T*>(name, Qt::FindDirectChildrenOnly);
        if (!control) MissingControl(name);
        return control;
    }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Event { Click, DblClick, MouseEnter, MouseLeave, Enter, Resize };

    [[noreturn]] static void MissingControl(const char* name);
    void ApplyFontHeight(QWidget* widget);
    void ApplyColours();
    void ApplyColours(QWidget* widget, const QPalette& source);
    QColor LineColour() const;
    void BindEvents(const QMetaObject& handlers, QWidget* widget);
    void Raise(QWidget* control, Event event);

    void UpdateScrollBars();
    void ScrollTo(const QPoint& position);
    // Scrolls the least that shows the whole control.
    void ScrollIntoView(const QWidget* control);

    // Sizes the client area so that with `frame` the window has its stored size.
    void FitFrame(const QMargins& frame);
    void FrameReported();

    std::vector<QWidget*> components_;
    std::map<std::pair<const QWidget*, Event>, QMetaMethod> bindings_;
    const QWidget* pressed_ = nullptr;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QPoint scrolled_;
    bool colouring_ = false;
    bool loading_ = false;  // while the description builds the controls
    QRect outer_;           // the position and size, frame included
    // Unknown until shown; Expected while the window manager has yet to
    // report the frame around the mapped window; Known once it has.
    enum class Frame { Unknown, Expected, Known } frame_ = Frame::Unknown;
    QMargins fitted_;          // the frame that the client size allows for
    bool frameAsked_ = false;  // of the window manager, before the window is mapped
};
