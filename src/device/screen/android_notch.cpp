/*
 * Shifts relative to the current position, so a second Start would shift again.
 */
#include "device/screen/android_notch.hpp"

#include "platform/transform.hpp"

void AndroidNotch::Start() { transform().SetPosition(transform().position() + engine::Vec3(0, -_height, 0)); }
