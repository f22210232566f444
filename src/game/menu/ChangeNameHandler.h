#pragma once

#include <string>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The nickname panel. The first name is free; later ones cost gems, more each time within one run.
class ChangeNameHandler : public Manager<ChangeNameHandler> {
public:
    Ref<Object> namePanel, cancelButton, videoButton, header;
    Ref<ui::TextField> nameInput;
    Ref<ui::Text> nameText, costsText;

    void OpenPanel();
    void Purchase();
    void ReqVideo();
    /// Opens or closes the panel, as far as the tutorial allows.
    void Active(bool open);
    void CancelButton(bool shown);
    /// Whether a rewarded video is ready.
    void InitieButtons(bool ready);
    void IniteName(const std::string& name);

private:
    bool CheckName() const;
    void Do(const std::string& name, int price);

    bool videoReady_ = false;
};

} // namespace ruvo
