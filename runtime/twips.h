#pragma once

// Window geometry is laid out in twips, 1/1440 inch: 15 twips make one pixel at 96 dpi. Qt's
// device-independent pixels are 96-dpi pixels, so on a scaled desktop the windows scale with it.
constexpr int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

// Font sizes in points stay points: Qt converts them for the screen.
