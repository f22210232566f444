#pragma once

#include "game/menu/customize/ColorTab.h"

namespace ruvo {

/// The body colour's tab. It also keeps what all tabs share: the body's material with its layers, the colour list's
/// marker and the pictures of the cards.
class ColorHandler : public Manager<ColorHandler>, public ColorTab {
public:
    MaterialPtr bodyMaterial;
    std::vector<Ref<ColorItem>> colorItem; ///< by palette index
    Ref<Object> selectedObject;
    std::vector<ui::Sprite> card_sp;            ///< by card type
    std::vector<Ref<ui::Image>> bodyColorIcons; ///< by car id
    std::vector<TexturePtr> AO_texture;         ///< by car id

    ColorHandler();

    void ResetCar(int carId) override;
    ui::Sprite GetCardSprite(int cardType) const { return At(card_sp, cardType); }
    void SetSelectedObjectPos(int id);

    /// Null takes a layer off. A pattern's colour shows only while there is a pattern.
    void SetPatern(TexturePtr pattern);
    void SetPaternColor(int id);
    void SetDecal(TexturePtr decal);
    void SetDecalColor(int id);
    /// "AO" is the ambient occlusion of that car's body.
    void SetCarAO(int id);

    /// Tints every car's icon in the carousel, or the driven car's alone.
    void InitializeBodyImageColor();
    void SetBodyImageColor();

    void OnStart() override;
    void OnDestroy() override;

private:
    void Preview() override;
    void TintIcon(int carId);

    bool nullPattern_ = true;
};

/// A slider, 0..100, for the gloss of the paint. It is not saved.
class MattHandler : public Component {
public:
    MaterialPtr mat;
    Ref<ui::Slider> slider;

    /// Sets the slider from the paint.
    void Initialize();
    /// Sets the paint from the slider.
    void Do();

    void OnEnable() override { Initialize(); }
};

} // namespace ruvo
