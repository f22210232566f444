#pragma once

#include "engine/ui/Button.h"

namespace ruvo::ui {

class Text;

/// A button that shows one of its options and, when tapped, a list of all of them.
class Dropdown final : public Button {
public:
    /// Also when code sets a different value.
    Signal<int> onChanged;
    Ref<Text> caption;
    /// Furnishes the open list, a column under the dropdown that is as wide as it is. Each option's control calls
    /// `Pick`.
    std::function<void(Dropdown&, Object& list)> buildList;

    const std::vector<std::string>& Options() const { return options_; }
    /// Changing the options keeps the value in range without firing `onChanged`.
    void SetOptions(std::vector<std::string> options);
    void RemoveOption(int index);

    int Value() const { return value_; }
    /// Kept within the options.
    void SetValue(int value);
    /// Closes the list and sets the value.
    void Pick(int value);

    void OnDisable() override;

private:
    void Click() override;
    void Close();
    int Limited(int value) const;

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Object> open_;
};

} // namespace ruvo::ui
