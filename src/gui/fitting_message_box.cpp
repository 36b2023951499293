#include "gui/fitting_message_box.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>

namespace kelvorin::gui {

// Qt sizes the box as it shows; the box then takes its own size.
void MessageBoxFittingItsText::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    widthForTitle_ = width();  // Qt's own width holds the title
    FitText();
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved)) {
        adjustPosition(parentWidget());  // placed again at its own size
        setAttribute(Qt::WA_Moved, false);
    }
}

bool MessageBoxFittingItsText::event(QEvent* event)
{
    if (event->type() != QEvent::LayoutRequest || !isVisible()) return QMessageBox::event(event);
    // Qt's box would size itself again, stopping at its own limit and
    // wrapping within words; this one takes its own size at once.
    const bool handled = QDialog::event(event);
    FitText();
    return handled;
}

QLabel* MessageBoxFittingItsText::Label() const
{
    return findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

int MessageBoxFittingItsText::LayoutWidth()
{
    layout()->activate();
    return layout()->totalMinimumSize().width();
}

void MessageBoxFittingItsText::FitText()
{
    QLabel* label = Label();
    if (label == nullptr || layout() == nullptr) return;
    label->setWordWrap(true);
    const int longestWord = label->minimumSizeHint().width();  // a wrapping label's own minimum
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    label->setMinimumWidth(widest + metrics.averageCharWidth());
    const QScreen* shownOn = screen();
    const int limit = shownOn == nullptr ? 800 : shownOn->availableGeometry().width() * 3 / 4;
    int boxWidth = LayoutWidth();
    if (boxWidth > limit) {
        // The label gives up what the box holds beyond three quarters, but
        // not its longest word.
        label->setMinimumWidth(std::max(longestWord, label->minimumWidth() - (boxWidth - limit)));
        boxWidth = LayoutWidth();
    }
    boxWidth = std::max(boxWidth, widthForTitle_);
    setFixedSize(boxWidth, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(boxWidth)
                                                         : layout()->totalMinimumSize().height());
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);  // the steps above are its layout
}

}  // namespace kelvorin::gui
