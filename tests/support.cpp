#include "support.h"

#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

QStringList Strings(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part)
{
    // QScrollBar's own initStyleOption is protected, so the option is filled by hand; the style
    // works out the part's place from these values.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

bool ShowAndActivate(TForm& form)
{
    form.Show();
    QtWidget(form).activateWindow();
    return QTest::qWaitForWindowActive(&QtWidget(form));
}
