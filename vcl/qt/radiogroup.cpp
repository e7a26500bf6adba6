// The radio group's peer: a QGroupBox with a column of radio buttons that leave every click to
// the control, which decides the selection and hands it back.
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

#include "vcl/qt/peers.h"
#include "vcl/radiogroup.h"

namespace {

class RadioItem final : public TReportsFocus<QRadioButton> {
public:
    RadioItem(TRadioGroup& group, int item, const QString& text, QWidget* parent)
        : TReportsFocus(group, item, text, parent),
          group_(group),
          item_(item)
    {
    }

protected:
    // The whole row is clickable, not only the circle and the text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // A click, or Space, on an item not selected: the control selects it, and shows it through its
    // peer. On the selected item it is the group clearing it for another, which stands as Qt does it.
    void nextCheckState() override
    {
        if (isChecked())
            QRadioButton::nextCheckState();
        else
            group_.ItemClicked(item_);
    }

    // Every arrow key selects the next or previous item of the group, round the end.
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        const bool next = key == Qt::Key_Down || key == Qt::Key_Right;
        if (!next && key != Qt::Key_Up && key != Qt::Key_Left) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        const int target = group_.ItemAfter(item_, next);
        group()->button(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        group()->button(target)->click();
    }

private:
    TRadioGroup& group_;
    int item_;
};

class TQtRadioGroupPeer final : public TQtWinPeer<TRadioGroupPeer> {
public:
    explicit TQtRadioGroupPeer(TRadioGroup& group) : TQtWinPeer(new QGroupBox), group_(group), buttons_(&Widget())
    {
        buttons_.setExclusive(true);
        // Paths that set Qt's state directly, such as assistive technology's toggle action.
        QObject::connect(&buttons_, &QButtonGroup::idToggled, [this](int item, bool checked) {
            if (!showing_ && checked)
                group_.SetItemIndex(item);
        });
    }

    std::vector<QWidget*> FocusWidgets() const override
    {
        std::vector<QWidget*> widgets;
        for (QAbstractButton* button : buttons_.buttons())
            widgets.push_back(button);
        return widgets;
    }

    void SetText(const std::string& text) override { Box().setTitle(ToQString(text)); }

    void SetFont(const TFont& font) override
    {
        TQtWinPeer::SetFont(font); // the items take the group's font from their parent widget
        ArrangeButtons();
    }

    void SetBounds(int left, int top, int width, int height) override
    {
        TQtWinPeer::SetBounds(left, top, width, height);
        ArrangeButtons();
    }

    void SetItems(const std::vector<std::string>& items) override
    {
        for (QAbstractButton* button : buttons_.buttons())
            delete button;
        for (size_t i = 0; i < items.size(); ++i) {
            auto* button = new RadioItem(group_, static_cast<int>(i), ToQString(items[i]), &Widget());
            button->setObjectName(ToQString(group_.Name() + "_" + std::to_string(i)));
            buttons_.addButton(button, static_cast<int>(i));
            button->show();
        }
        ArrangeButtons();
    }

    void SetItemIndex(int index) override
    {
        showing_ = true;
        if (index >= 0) {
            buttons_.button(index)->setChecked(true);
        } else if (QAbstractButton* checked = buttons_.checkedButton()) {
            // An exclusive group cannot be emptied by unchecking its button.
            buttons_.setExclusive(false);
            checked->setChecked(false);
            buttons_.setExclusive(true);
        }
        showing_ = false;
    }

    void SetItemTabStop(int item, bool tabStop) override
    {
        buttons_.button(item)->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }

private:
    QGroupBox& Box() const { return static_cast<QGroupBox&>(Widget()); }

    void ArrangeButtons()
    {
        const QList<QAbstractButton*> buttons = buttons_.buttons();
        if (buttons.isEmpty())
            return;
        // One column inside the frame, under the caption, the rows sharing its height evenly; the
        // circles stand 6 pixels in from the frame, and a row keeps 2 pixels clear of its right edge.
        const QRect inside = Widget().contentsRect();
        const int rowHeight = std::max(1, static_cast<int>(inside.height() / buttons.size()));
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setGeometry(inside.left() + 6, inside.top() + i * rowHeight, std::max(1, inside.width() - 8),
                                    rowHeight);
    }

    TRadioGroup& group_;
    QButtonGroup buttons_;
    bool showing_ = false;
};

} // namespace

std::unique_ptr<TRadioGroupPeer> MakeQtPeer(TRadioGroup& group)
{
    return std::make_unique<TQtRadioGroupPeer>(group);
}
