#pragma once
// When the store was found damaged at start and a backup took its place, the
// painting screen tells the player once: a small window naming the backup's
// date, closed with OK or Escape.

#include "platform/component.hpp"

namespace scenes {

class SaveRestoredNotice : public engine::Behaviour<SaveRestoredNotice> {
public:
    void Start() override;
};

}  // namespace scenes
