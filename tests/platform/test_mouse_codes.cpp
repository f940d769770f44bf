#include <gtest/gtest.h>

#include "platform/mouse_codes.h"

// Every picture hands its handlers these codes; a button the old toolkit had
// no code for must not pass for the left one or the middle one.
TEST(MouseCodes, ButtonsAndModifiersInTheOldCodes) {
    struct Case {
        Qt::MouseButton button;
        int code;
    };
    const Case buttons[] = {{Qt::LeftButton, 1}, {Qt::RightButton, 2}, {Qt::MiddleButton, 4},
                            {Qt::BackButton, 0}, {Qt::ForwardButton, 0}, {Qt::NoButton, 0}};
    for (const Case& c : buttons) EXPECT_EQ(MouseButtonCode(c.button), c.code) << c.button;

    EXPECT_EQ(MouseButtonsCode(Qt::NoButton), 0);
    EXPECT_EQ(MouseButtonsCode(Qt::LeftButton | Qt::MiddleButton), 5);
    EXPECT_EQ(MouseButtonsCode(Qt::RightButton | Qt::BackButton), 2);

    struct Shift {
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Shift shifts[] = {{Qt::NoModifier, 0},
                            {Qt::ShiftModifier, 1},
                            {Qt::ControlModifier, 2},
                            {Qt::AltModifier, 4},
                            {Qt::ShiftModifier | Qt::AltModifier, 5},
                            {Qt::MetaModifier | Qt::KeypadModifier, 0}};
    for (const Shift& s : shifts) EXPECT_EQ(ShiftCode(s.modifiers), s.code) << s.modifiers.toInt();
}
