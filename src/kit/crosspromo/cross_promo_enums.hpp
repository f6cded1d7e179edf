#pragma once
// The cross-promotion player's status.

#include <cstdint>

namespace Brindlewerk::CrossPromo::Core {

struct CrossPromoEnums {
    enum class CrossPromoStatus : std::int32_t { Offline = 0, Loading = 1, Playing = 2 };
};

}  // namespace Brindlewerk::CrossPromo::Core
