#pragma once

#include <QLineEdit>

// The county entry: a line edit whose natural width is a given number of
// average characters of its font, rather than QLineEdit's built-in guess.
class CountyEntry : public QLineEdit
{
public:
    CountyEntry(int width_in_chars, QWidget *parent);

    QSize sizeHint() const override;

private:
    int width_in_chars;
};
