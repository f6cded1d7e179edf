/*
 * Works out which part of a rectangle an image covers, with y pointing up. FillPolygon cuts a
 * straight fill down to a shorter rectangle and leaves partial radial fills to RadialFill, which
 * walks the outline with EdgePoint. SlicedCells splits the rectangle and the sprite by the same
 * borders and pairs up the resulting cells.
 */
#include "platform/sdl/image_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from the rectangle's centre at this angle leaves it.
Vec2 EdgePoint(const Rect& rect, float angle) {
    const Vec2 half = rect.size * 0.5f;
    const Vec2 direction(std::cos(angle), std::sin(angle));
    // These are the distances along the ray to the vertical and the horizontal sides, and the
    // nearer one is where it leaves. A ray almost parallel to a side gets a huge distance, so the
    // other side wins.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return rect.center() + direction * std::min(tx, ty);
}

std::vector<Vec2> RadialFill(const Rect& rect, int origin, bool clockwise, float amount) {
    // Origins: bottom, right, top, left.
    const float startAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};
    const float start = startAngles[std::clamp(origin, 0, 3)];
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 2 * kPi;
    const Vec2 half = rect.size * 0.5f;
    // Progress along the sweep of every point where the outline turns: the start, the corners inside, the end.
    std::vector<float> steps{0, sweep};
    for (const Vec2 corner : {Vec2(half.x, half.y), Vec2(-half.x, half.y), Vec2(-half.x, -half.y), Vec2(half.x, -half.y)}) {
        // Progress is the angle travelled from the start in the fill's direction, brought into 0
        // to 2 pi. For a square filled clockwise from the top by 0.5, the top right corner comes
        // at pi/4 and the bottom right at 3 pi/4, both within the sweep of pi. The left corners
        // come at 5 pi/4 and 7 pi/4 and stay out, which leaves the right half.
        float progress = (std::atan2(corner.y, corner.x) - start) * direction;
        progress = std::fmod(progress, 2 * kPi);
        if (progress < 0) progress += 2 * kPi;
        // A corner exactly at the start or the end is already in the list, so the strict
        // comparison avoids a repeated point.
        if (progress > 0 && progress < sweep) steps.push_back(progress);
    }
    std::sort(steps.begin(), steps.end());
    std::vector<Vec2> polygon{rect.center()};
    for (const float progress : steps) polygon.push_back(EdgePoint(rect, start + direction * progress));
    return polygon;
}

}  // namespace

std::vector<Vec2> FillPolygon(const Rect& rect, FillMethod method, int origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return {};
    if (method == FillMethod::Radial360) {
        if (amount < 1) return RadialFill(rect, origin, clockwise, amount);
        // A full circle covers the whole rectangle, which a horizontal fill of 1 gives as four
        // plain corners.
        method = FillMethod::Horizontal;
    }
    Rect shown = rect;
    if (method == FillMethod::Horizontal) {
        shown.size.x *= amount;
        // The far edge stays put: a rectangle from 0 to 200 filled by 0.25 from the right shows
        // 150 to 200.
        if (origin == kFillRight) shown.min.x = rect.max().x - shown.size.x;
    } else {
        shown.size.y *= amount;
        if (origin == kFillTop) shown.min.y = rect.max().y - shown.size.y;
    }
    return {shown.min, {shown.min.x, shown.max().y}, shown.max(), {shown.max().x, shown.min.y}};
}

std::vector<SlicedCell> SlicedCells(const Rect& rect, Vec2 spriteSize, Vec4 border) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return {};
    // Left/right and bottom/top borders scaled down together when they do not fit.
    const float fitX = border.x + border.z > rect.size.x && border.x + border.z > 0 ? rect.size.x / (border.x + border.z) : 1;
    const float fitY = border.y + border.w > rect.size.y && border.y + border.w > 0 ? rect.size.y / (border.y + border.w) : 1;
    // Borders of 30 and 30 on a width of 40 shrink by 2/3 to 20 each, so the cuts lie at 0, 20, 20
    // and 40. The middle column is then empty and is skipped below. The sprite cuts use the
    // unshrunk borders, so the corners are squeezed, not cropped.
    const float xs[4] = {rect.min.x, rect.min.x + border.x * fitX, rect.max().x - border.z * fitX, rect.max().x};
    const float ys[4] = {rect.min.y, rect.min.y + border.y * fitY, rect.max().y - border.w * fitY, rect.max().y};
    const float us[4] = {0, border.x / spriteSize.x, 1 - border.z / spriteSize.x, 1};
    const float vs[4] = {0, border.y / spriteSize.y, 1 - border.w / spriteSize.y, 1};
    std::vector<SlicedCell> cells;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect local{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
            if (local.size.x <= 0 || local.size.y <= 0) continue;
            cells.push_back({local, {{us[column], vs[row]}, {us[column + 1] - us[column], vs[row + 1] - vs[row]}}});
        }
    }
    return cells;
}

}  // namespace engine::sdl
