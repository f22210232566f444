#pragma once

#include "engine/core/Manager.h"
#include "engine/render/Handles.h"
#include "game/menu/customize/ItemTab.h"

namespace ruvo {

/// The pattern, a layer of the paint.
class PaternHandler : public Manager<PaternHandler>, public ItemTab {
public:
    std::vector<TexturePtr> paterns; ///< by item id

    PaternHandler();

private:
    void Preview() override;
    void Commit(DH& dh, bool con, int coins) override;
    void CommitCards(DH& dh, int type, int rarity, int amount) override;
};

/// The decal, a second layer. It has no price, and comes only with a video.
class DecalHandler : public Manager<DecalHandler>, public ItemTab {
public:
    std::vector<TexturePtr> paterns; ///< by item id

    DecalHandler();

private:
    void Preview() override;
    void Commit(DH& dh, bool con, int coins) override;
};

/// The rims.
class RingColor : public Manager<RingColor>, public ItemTab {
public:
    MaterialPtr mat;

    RingColor();

private:
    void Preview() override;
    void Commit(DH& dh, bool con, int coins) override;
    void CommitCards(DH& dh, int type, int rarity, int amount) override;
};

/// The brake calipers.
class BrakeColor : public Manager<BrakeColor>, public ItemTab {
public:
    MaterialPtr mat;

    BrakeColor();

private:
    void Preview() override;
    void Commit(DH& dh, bool con, int coins) override;
    void CommitCards(DH& dh, int type, int rarity, int amount) override;
};

/// The spoiler.
class SpoilerHandler : public Manager<SpoilerHandler>, public ItemTab {
public:
    SpoilerHandler();

private:
    void Preview() override;
    void Commit(DH& dh, bool con, int coins) override;
    void CommitCards(DH& dh, int type, int rarity, int amount) override;
};

/// Seats, dashboard and roll cage; they take no colour.
class InteriorHandler : public Manager<InteriorHandler>, public ItemTab {
public:
    InteriorHandler();

    void ReqVideo() override {}

private:
    void Preview() override;
    void Commit(DH& dh, bool con, int coins) override;
    void CommitCards(DH& dh, int type, int rarity, int amount) override;
};

/// The steering wheel; it takes no colour.
class C_SteerignHandler : public Manager<C_SteerignHandler>, public ItemTab {
public:
    C_SteerignHandler();

    void ReqVideo() override {}

private:
    void Preview() override;
    void Commit(DH& dh, bool con, int coins) override;
    void CommitCards(DH& dh, int type, int rarity, int amount) override;
};

} // namespace ruvo
