#include "app/noimagepluginstyle.h"

#include <QGroupBox>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

#include <optional>

namespace {

// Stands for one of the style's own icons and asks the style for it on first use.
class LazyStandardIconEngine : public QIconEngine
{
public:
    LazyStandardIconEngine(const QStyle *style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    QIconEngine *clone() const override { return new LazyStandardIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (!m_icon)
            m_icon = m_style->standardIcon(m_which);
        return *m_icon;
    }

    const QStyle *m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon NoImagePluginStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                       const QWidget *widget) const
{
    // The arrow does not depend on the widget asking, which may be gone when it is drawn.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new LazyStandardIconEngine(baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void NoImagePluginStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                       QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameGroupBox &&
        baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) == 0) {
        drawFusionGroupBoxFrame(option, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// As Fusion draws it, from the same picture; Fusion itself reads that picture with the
// format left to guess, which asks every image format plugin first.
void NoImagePluginStyle::drawFusionGroupBoxFrame(const QStyleOption *option, QPainter *painter,
                                                 const QWidget *widget) const
{
    if (m_groupBoxFrame.isNull()) {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
            "png");
        reader.setAutoDetectImageFormat(false);
        m_groupBoxFrame = QPixmap::fromImage(reader.read());
    }
    // Fusion's space above the frame: the title's height, or a little without a title.
    constexpr int FusionGroupBoxTopMargin = 3;
    int topMargin = FusionGroupBoxTopMargin;
    const auto *groupBox = qobject_cast<const QGroupBox *>(widget);
    if (!groupBox || groupBox->isCheckable() || !groupBox->title().isEmpty())
        topMargin += qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                          option->fontMetrics.height());
    qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), QMargins(6, 6, 6, 6),
                      m_groupBoxFrame);
}
