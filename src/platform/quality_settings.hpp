#pragma once
// Render quality the game asks for. The desktop window is made with 4x
// multisampling before any scene runs, so there the value only records the
// request; a backend that makes its surface later reads it.

namespace engine::QualitySettings {

int antiAliasing();
// 0, 2, 4 or 8 samples; other values are rounded down to one of them.
void SetAntiAliasing(int samples);

}  // namespace engine::QualitySettings
