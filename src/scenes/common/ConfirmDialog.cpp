/*
 * Builds the dialog that asks before an action, with the answers cancel, OK and ten at once. `CA`
 * gets the panel, texts and buttons to work with, and each button calls back into it.
 */
#include "game/menu/CA.h"
#include "scenes/common/LastingScreens.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

/// A button whose label may have a gem or a coin in front of it.
ui::Button& AddAnswer(Object& row, std::string name, ObjectList& icons, kit::Action onClick) {
    // The coin takes the gem's place and is moved to the front of the row; otherwise it would
    // stand behind the label. The list's order, gem then coin, is what its users index by.
    ui::Button& button = kit::PriceButton(row, std::move(name), Item(310), art::GemPicture(), "", std::move(onClick));
    Object& gem = kit::PictureOf(button).Owner();
    Object& coin = kit::Picture(*gem.Parent(), art::CoinPicture(), RectOf(gem).place).Owner();
    coin.SetSiblingIndex(0);
    icons = {gem, coin};
    return button;
}

} // namespace

void BuildConfirmDialog(Object& parent) {
    // `CA` sits beside the panel, not on it, so hiding the panel leaves the component active.
    auto& confirm = parent.AddChild("ConfirmAlert").Add<CA>();
    const auto dialog = kit::MakeDialog(
        &parent, "Confirm",
        {.title = {"CONFIRM", "تایید"}, .icon = "help-circle", .size = {1100, 540}, .layer = kit::Layer::kConfirm});
    confirm.panel = dialog.root;
    confirm.descriptionTxt = kit::Label(dialog.body, "", Fill(20, 0, 20, 0), kit::kBody.Sized(38));
    confirm.cancelBtn =
        kit::OnBackKey(kit::Button(dialog.buttons, "ConfirmCancel", Item(310),
                                   {{"CANCEL", "انصراف"}, "close", kit::ButtonKind::Secondary}, kit::Call(&CA::Cancel)))
            .Owner();
    confirm.okButtonTxt = kit::LabelOf(AddAnswer(dialog.buttons, "ConfirmOk", confirm.icons, kit::Call(&CA::Okay)));

    ui::Button& bulk = AddAnswer(dialog.buttons, "ConfirmTen", confirm.x10_icons, kit::Call(&CA::Okay10));
    kit::Tag(bulk.Owner(), "x10", TopRight(-12, -22, 88, 40), kit::kGold);
    confirm.x10Btn = bulk.Owner();
    confirm.x10ButtonTxt = kit::LabelOf(bulk);
}

} // namespace ruvo::scenes
