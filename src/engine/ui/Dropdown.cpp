/*
 * Keeps a chosen index within a list of options and opens a temporary canvas to pick from. Click
 * builds that canvas and has `buildList` fill it; Pick closes it and passes the choice to
 * SetValue.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Lists.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace ruvo::ui {
namespace {

constexpr float kListGap = 8;

} // namespace

// With no options the value is 0.
int Dropdown::Limited(int value) const { return Clamp(value, 0, Max(Count(options_) - 1, 0)); }

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    value_ = Limited(value_);
    SetText(caption, At(options_, value_));
}

void Dropdown::RemoveOption(int index) {
    if (!InRange(options_, index)) return;
    std::vector<std::string> options = options_;
    options.erase(options.begin() + index);
    SetOptions(std::move(options));
}

void Dropdown::SetValue(int value) {
    value = Limited(value);
    SetText(caption, At(options_, value));
    // The new value is stored before the signal fires, so listeners already read it from Value.
    if (std::exchange(value_, value) != value) onChanged(value);
}

void Dropdown::Pick(int value) {
    Close();
    SetValue(value);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    // The list is on a canvas of its own at the top of the scene, so it would not vanish along
    // with the dropdown.
    if (open_) open_->Destroy();
}

void Dropdown::Click() {
    Button::Click();
    if (!buildList) return;
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    // Of equal orders the later canvas is on top, so the list covers the canvas it came from.
    open_ = MakeCanvas(Owner().name + "Options", canvas ? canvas->order : 0);
    AddRect(*open_, Owner().name + "Dismiss").Add<Button>().onClick.Add(this, [this] { Close(); });

    const Box box = RectOf(*this).CanvasBox();
    Object& list = AddRect(*open_, "List", TopLeft(box.x, box.Bottom() + kListGap, box.width, kFit));
    list.Add<Layout>(Layout::Kind::Column);
    buildList(*this, list);
    Rect& rect = RectOf(list);
    const float height = rect.Size().y;
    // The height depends on the options, so this waits until they are built. On a 1080 high
    // canvas, a 60 high dropdown at 900 puts a 300 high list at 968; that overflows, so it moves
    // to 900 - 8 - 300 = 592.
    if (rect.place.position.y + height > CanvasSize().y) rect.place.position.y = Max(box.y - kListGap - height, 0.0f);
}

void Dropdown::Close() {
    if (!open_) return;
    open_->SetActive(false);
    open_->Destroy();
}

} // namespace ruvo::ui
