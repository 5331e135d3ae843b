#pragma once

namespace norva::test
{

// Throws std::runtime_error when the application runs on another platform than an X display
// (Qt's offscreen one when the test was started without DISPLAY): a test that shows a window and
// draws with OpenGL fails at once with that message instead of on a window that never renders.
void requireDisplay();

} // namespace norva::test
