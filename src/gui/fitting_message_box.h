#pragma once

#include <QMessageBox>

class QLabel;

namespace kelvorin::gui {

// A desktop message box grows to its widest line before it wraps one. Qt's
// box sizes itself as it shows: it wraps from about 500 pixels, which breaks
// listings such as the steel database's between a depth and its weights,
// and on a wide screen it stops at about 1,000 pixels and cuts a longer
// line. This box takes its widest line, up to three quarters of the screen,
// and wraps a longer one between words, so every word shows.
class MessageBoxFittingItsText final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    QLabel* Label() const;
    int LayoutWidth();
    void FitText();

    int widthForTitle_ = 0;  // Qt's own width as it shows
};

}  // namespace kelvorin::gui
