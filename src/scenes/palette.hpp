/*
 * Shared colours given as red, green and blue bytes, with a fourth byte for opacity where a colour
 * is see-through. Being inline constexpr, each is one object across all the sources that include
 * it and can be used in their own constants.
 */
#pragma once
// The colours of the game's screens: a warm studio with ink-blue text.

#include "platform/math.hpp"

namespace scenes::palette {

inline constexpr engine::Color kStudioWall = engine::Color::FromBytes(243, 233, 220);
inline constexpr engine::Color kInk = engine::Color::FromBytes(24, 47, 61);
inline constexpr engine::Color kInkSoft = engine::Color::FromBytes(84, 104, 118);
inline constexpr engine::Color kPanel = engine::Color::FromBytes(255, 255, 255, 235);
// The same bytes as kInk at 40 of 255, about 16% opaque; change the two together.
inline constexpr engine::Color kPanelShade = engine::Color::FromBytes(24, 47, 61, 40);
inline constexpr engine::Color kGold = engine::Color::FromBytes(242, 178, 42);
inline constexpr engine::Color kGem = engine::Color::FromBytes(56, 189, 226);
inline constexpr engine::Color kAccent = engine::Color::FromBytes(232, 93, 74);
inline constexpr engine::Color kGreen = engine::Color::FromBytes(46, 178, 70);
inline constexpr engine::Color kBarBack = engine::Color::FromBytes(224, 214, 200);
inline constexpr engine::Color kLoaderTop = engine::Color::FromBytes(40, 62, 96);

}  // namespace scenes::palette
