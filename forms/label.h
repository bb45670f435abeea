#pragma once

#include <QLabel>

#include <string>

// A one-line text on the form's background. It is sized to its text: its
// top-left corner stays, and it grows or shrinks with its caption and font.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

    void SetCaption(const std::string& caption);

protected:
    void changeEvent(QEvent* event) override;
};
