#pragma once

#include <QLineEdit>

#include <string>

// A single-line edit box.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    std::string Text() const;
    void SetText(const std::string& text);
    virtual void Clear();
};
