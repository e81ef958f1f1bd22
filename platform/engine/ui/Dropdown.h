#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Selectable.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {

class Image;
class Sprite;
class Text;

// A choice of one option: the caption shows the chosen option, a click opens the list of all
// options over everything else (a press beside the list closes it), and a click on an option
// chooses it. Every change of the value, by a choice or by code, raises onValueChanged.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Ref<Text> captionText;
    Ref<Image> captionImage;
    std::vector<OptionData> options;
    Event<int> onValueChanged;
    // Height of one row of the open list, in canvas units.
    float itemHeight = 40.0f;

    int value() const { return value_; }
    // Clamped to the options (0 without options); raises onValueChanged on a change.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Shows the chosen option in the caption (after the options changed).
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    void Show();
    void Hide();
    bool isShown() const { return list_.IsAlive(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    Dropdown() = default;
    // An open list belongs to its own dropdown.
    Dropdown(const Dropdown& other);

private:
    void Set(int value, bool notify);

    int value_ = 0;
    Ref<GameObject> list_;
};

} // namespace Engine::UI
