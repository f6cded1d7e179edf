#pragma once
// Fills its object's label from a dictionary key when it starts and again
// whenever the language changes.

#include <string>

#include "platform/component.hpp"
#include "platform/event.hpp"

namespace engine {
class Label;
class RichLabel;
}  // namespace engine

class TranslateMe : public engine::Behaviour<TranslateMe> {
public:
    TranslateMe() = default;
    TranslateMe(std::string key, std::string format = "{0}") : _key(std::move(key)), _format(std::move(format)) {}

    std::string _key;
    std::string _format = "{0}";
    bool _tmproLabel = false;
    bool _changeFont = true;

    void Start() override;
    void OnDestroy() override;
    void Translate();

private:
    engine::Ref<engine::Label> _myLabel;
    engine::Ref<engine::RichLabel> _tmLabel;
    engine::Event<>::Id _subscription = 0;
};
