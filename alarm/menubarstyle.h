#pragma once

#include <QProxyStyle>

// The desktop's style less one picture. A menu bar asks for its overflow arrow as it is made,
// and reading that picture makes Qt load every image-format plugin (SVG, JPEG, GIF, ICO) before
// the first paint, some 1.5 MB. The clock's two menu commands never overflow its fixed-width
// menu bar, so the arrow is never shown.
class MenuBarStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override
    {
        if (standardIcon == SP_ToolBarHorizontalExtensionButton
            || standardIcon == SP_ToolBarVerticalExtensionButton)
            return QIcon();
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
};
