#pragma once

#include <QPixmap>
#include <QProxyStyle>

// The application's style, keeping Qt's image format plugins out of start-up: reading a
// picture file by its contents loads every plugin (Qt Svg, libjpeg...), which the windows
// never need. The menu bars' extension arrow is decoded only when first drawn, and
// Fusion's group box frame is read as the PNG it is.
class NoImagePluginStyle : public QProxyStyle
{
    Q_OBJECT
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

private:
    void drawFusionGroupBoxFrame(const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const;

    mutable QPixmap m_groupBoxFrame;
};
